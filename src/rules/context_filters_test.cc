// The filters of the template language over what the rule document gives them: its tables,
// the names of the name pass and the module.
#include "rules/rule_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rules/declarations.h"
#include "rules/names.h"
#include "rules/table.h"
#include "template/expand.h"
#include "template/compiled.h"
#include "tests/test_util.h"

namespace Vorn {
namespace {

using Test::Find_Element;
using Test::Parsed_Xml;

// A window and two dialogs whose ids, handlers and values need every filter: ids that are no
// C++ names, a reserved word, duplicates within a class and between classes, texts with
// quotes, backslashes, fold openers, the home sequence, the placeholder and characters beyond
// ISO-8859-1.
const char* const kTree = R"(<?xml version="1.0"?>
<glade-interface>
  <widget class="GtkWindow" id="window1">
    <property name="title">Diga "oi" \ tchau</property>
    <property name="border-width">5</property>
    <property name="xalign">0.10000000149</property>
    <property name="width">0x10</property>
    <property name="adjustment"> 0 -20	12.5 nonsense 1e-3 0x</property>
    <property name="label">a+(b)~/c`|´ d??e
f	gé€</property>
    <property name="accent">gé</property>
    <property name="padded">	 Nome: </property>
    <property name="invisible_char">●</property>
    <property name="star">*</property>
    <property name="quote">'</property>
    <property name="modal">yes</property>
    <property name="pixbuf">pixmaps/my icon.png</property>
    <property name="tricky">it's $HOME</property>
    <property name="items">One
Two

Four
</property>
    <property name="window_position">center</property>
    <property name="events">GDK_BUTTON_PRESS_MASK | GDK_KEY_PRESS_MASK</property>
    <property name="gravity">GDK_GRAVITY_NORTH | nonsense</property>
    <signal name="clicked" handler="on-click"/>
    <signal name="destroy_event" handler="on-click"/>
    <signal name="delete_event" handler="on_quit"/>
    <child>
      <widget class="GtkVBox" id="dialog-vbox1">
        <child><widget class="GtkButton" id="add"><signal name="clicked" handler="on_quit"/></widget></child>
        <child><widget class="GtkButton" id="2nd"><signal name="clicked" handler="add"/></widget></child>
        <child><widget class="GtkLabel" id="class"/></child>
        <child><widget class="GtkLabel" id="dialog_vbox1"/></child>
        <child><widget class="GtkLabel" id="dup"/></child>
        <child><widget class="GtkLabel" id="dup"/></child>
        <child><widget class="GtkEntry" id="Vorn__code"/></child>
        <child><widget class="GtkLabel" id="window1"/></child>
        <child><widget class="Custom" id="custom1"><property name="creation_function">make-it</property></widget></child>
        <child><widget class="Custom" id="custom2"><property name="creation_function">on_quit</property></widget></child>
        <child><widget class="Custom" id="custom3"><property name="creation_function">make-it</property></widget></child>
      </widget>
    </child>
  </widget>
  <widget class="GtkDialog" id="window1">
    <property name="icon">my icon.xpm</property>
    <signal name="response" handler="on_quit"/>
  </widget>
  <widget class="GtkDialog" id="my-dialog">
    <property name="icon">pixmaps/my icon.png</property>
  </widget>
  <widget class="GnomeOther" id="gnome">
    <property name="title">T</property>
    <property name="border_width">2</property>
    <child><widget class="GnomeLoop" id="loop"/></child>
  </widget>
</glade-interface>
)";

// Tables and the name pass's setting as a rule document declares them.
const char* const kDeclarations = R"(<vorn-glade>
<names strip="Vorn__" signature="%signal.params name" result="%signal.ret name" pictures="pixbuf icon" methods="creation_function" reserved="add Window G_*"/>
<table name="class" columns="key parent gtkmm">
GtkWidget		Widget
GtkContainer	GtkWidget	Container
GtkBin	GtkContainer	Bin
GtkWindow	GtkBin	Window
GtkDialog	GtkWindow	Dialog
GtkLoop	GtkLoop	Loop
</table>
<table name="property" columns="scope key type enumtype" scope="&lt;../class&gt;" inherit="class.parent">
GtkWidget	events	flags	GdkEventMask
GtkWidget	gravity	enum	GdkGravity
GtkContainer	border_width	int
GtkWindow	title	text
GtkWindow	window_position	enum	GtkWindowPosition
GtkLoop	x	int
</table>
<table name="enum" columns="scope key gtkmm" scope="&lt;%property.enumtype name&gt;" split="|" join=" | ">
GtkWindowPosition	GTK_WIN_POS_CENTER center	WIN_POS_CENTER
GdkEventMask	GDK_BUTTON_PRESS_MASK button-press-mask	Gdk::BUTTON_PRESS_MASK
GdkEventMask	GDK_KEY_PRESS_MASK key-press-mask	Gdk::KEY_PRESS_MASK
GdkGravity	GDK_GRAVITY_NORTH north	Gdk::GRAVITY_NORTH
</table>
<table name="signal" columns="scope key ret params" scope="&lt;../class&gt;" inherit="class.parent">
GtkWidget	delete_event	bool	GdkEventAny*
GtkWidget	destroy_event	bool
GtkWidget	clicked	void
GtkDialog	response	void	int
</table>
<table name="replaced" columns="key by kept" subclasses="class.parent">
GnomeThing	GtkDialog	its title
GnomeOther	GnomeThing
GnomeLoop	GnomeLoop
</table>
<table name="kept" columns="scope key kind" scope="&lt;../class&gt;" inherit="class.parent">
GnomeThing	title	own
</table>
</vorn-glade>
)";

// A conversion's context over kTree, made as the walk makes it.
struct Context_Fixture {
  // Root is initialised from Tree, and members are initialised in the order of their declaration,
  // so Tree must stay above Root.
  Parsed_Xml Tree{kTree};
  Parsed_Xml Rules{kDeclarations};
  xmlNodePtr Root = Tree.Root();
  Rule_Context Context;

  // The order matters: the signature and result settings of the names element are themselves
  // lookups in the signal table, so the tables must be in the context before the elements are
  // named.
  Context_Fixture() {
    Declarations declared = Read_Declarations(Rules.Root());
    // Only the Tables member is moved from; declared.Names is still whole for the next call.
    Context.Take_Tables(std::move(declared.Tables));
    Context.Name_Elements(Root, declared.Names);
    Context.Module = "my-window";
    // The name holds what the finishing pass acts on: written out as it is, the backslash goes and
    // +(c) becomes C, which gives dir/abC.glade. The rows on $file compare that with the %plain
    // filter.
    Context.Source = "dir/a\\b+(c).glade";
  }

  // Three widgets of kTree have the id window1: this toplevel, a label inside it and the first
  // dialog. The rows rely on the search giving the first in the document, so no widget of that id
  // may be put before it.
  xmlNodePtr Window() const { return Find_Element(Root, "widget", "id", "window1"); }
  xmlNodePtr Widget(const char* Id) const { return Find_Element(Root, "widget", "id", Id); }
  xmlNodePtr Property(const char* Name) const {
    return Find_Element(Window(), "property", "name", Name);
  }
  // The second and third toplevels.
  xmlNodePtr Second_Dialog() const { return Widget("my-dialog"); }
  // The first dialog shares its id with the window, so a search by id cannot reach it. It is found
  // from the dialog behind it instead, stepping back over the text nodes that the line breaks
  // between the elements make.
  xmlNodePtr First_Dialog() const {
    xmlNodePtr node = Second_Dialog()->prev;
    while (node && node->type != XML_ELEMENT_NODE) node = node->prev;
    return node;
  }
  // Both labels have the id dup, each in a child element of its own. The search by id gives the
  // first label; from its parent this goes on to the next child element and searches in there.
  // Null when no element follows, so the two labels must stay neighbours in kTree.
  xmlNodePtr Second_Dup() const {
    xmlNodePtr child = Widget("dup")->parent->next;
    while (child && child->type != XML_ELEMENT_NODE) child = child->next;
    return child ? Find_Element(child, "widget", "id", "dup") : nullptr;
  }
};

using Node_Of = std::function<xmlNodePtr(const Context_Fixture&)>;

// A row holds a function that finds its node, not the node, because the helpers below build rows
// without a fixture at hand; Check_Templates calls it with the fixture of the test. The two
// expected texts differ where the text still carries backslashes for the finishing pass: a
// literal's \" stands as \\" in compiled and as \" in made.
struct Template_Row {
  const char* name;
  Node_Of node;
  const char* input;
  std::string compiled;  // PrepareOutput in template mode
  std::string made;      // MakeOutput
};

// Each row in both modes of expansion: the plain scan and a compiled text.
void Check_Templates(const Context_Fixture& Fixture, const Template_Row* Rows, std::size_t Count) {
  for (std::size_t i = 0; i < Count; ++i) {
    const Template_Row& row = Rows[i];
    SCOPED_TRACE(row.name);
    xmlNodePtr node = row.node(Fixture);
    // A row whose node is missing ends this helper, so the rows behind it are not checked; the
    // calling test itself goes on.
    ASSERT_NE(node, nullptr);
    // The false asks for a template's text; the Conditions test passes true to have the input read
    // as a condition.
    EXPECT_EQ(PrepareOutput(row.input, node, Fixture.Root, false, &Fixture.Context), row.compiled);
    EXPECT_EQ(MakeOutput(row.input, node, Fixture.Root, &Fixture.Context), row.made);
    // Null stands where the shared search index would go, so these rows check compiled texts
    // without kept searches. Compare_With_Plain_Expansion covers the ones with an index.
    const Compiled_Template compiled(row.input, nullptr, &Fixture.Context);
    EXPECT_EQ(compiled.Expand(node, Fixture.Root), row.compiled);
    EXPECT_EQ(compiled.Make(node, Fixture.Root), row.made);
  }
}

// The lambda keeps the pointer, not a copy of the text, so Id must outlive the row; the rows pass
// string literals, which last as long as the program. The same holds for the helpers down to
// Gnome_Property.
Node_Of Widget(const char* Id) {
  return [Id](const Context_Fixture& F) { return F.Widget(Id); };
}
Node_Of Property(const char* Name) {
  return [Name](const Context_Fixture& F) { return F.Property(Name); };
}
// The search goes through all that the widget holds, not just its own signals: for window1 the
// buttons inside have clicked signals too. The window's own is meant, and it stands before its
// children in kTree.
Node_Of Signal_Of(const char* Id, const char* Signal) {
  return [Id, Signal](const Context_Fixture& F) {
    return Find_Element(F.Widget(Id), "signal", "name", Signal);
  };
}
Node_Of Creation_Of(const char* Id) {
  return [Id](const Context_Fixture& F) {
    return Find_Element(F.Widget(Id), "property", "name", "creation_function");
  };
}
// Property looks inside the window alone, which has a title of its own; the properties of the
// gnome toplevel need their own way in.
Node_Of Gnome_Property(const char* Name) {
  return [Name](const Context_Fixture& F) {
    return Find_Element(F.Widget("gnome"), "property", "name", Name);
  };
}
// Nodes that several rows share or that no id leads to. They are functions like the others, so
// each test finds them in its own fixture.
const Node_Of kWindow = [](const Context_Fixture& F) { return F.Window(); };
const Node_Of kFirstDialog = [](const Context_Fixture& F) { return F.First_Dialog(); };
const Node_Of kSecondDialog = [](const Context_Fixture& F) { return F.Second_Dialog(); };
const Node_Of kSecondDup = [](const Context_Fixture& F) { return F.Second_Dup(); };

// Toplevel is captured by value, so the new function owns its copy and does not depend on the
// argument it was built from.
Node_Of Icon_Of(const Node_Of& Toplevel) {
  return [Toplevel](const Context_Fixture& F) {
    return Find_Element(Toplevel(F), "property", "name", "icon");
  };
}

// Names are given per class, and ids that are valid names go first: the label dialog_vbox1 keeps
// its name although the box dialog-vbox1 stands before it, and the box becomes dialog_vbox1_2. A
// mapped name that is taken gets a number in turn: the handler add is reserved and becomes add_,
// which the widget add already has, so it ends as add__2.
TEST(Filters, NamesOfElementsHandlersAndTheModule) {
  const Context_Fixture fixture;
  // Handlers depend on the signal table. The clicked and destroy_event signals both call on-click
  // without parameters, but one gives void and the other bool, so they are two methods, on_click
  // and on_click_2. The two signals that call on_quit differ in their parameters, so that is one
  // overloaded name. The picture count is 2 because three properties name two files: pixmaps/my
  // icon.png twice and my icon.xpm once.
  const Template_Row rows[] = {
      {"a valid id keeps its name", kWindow, "<%name id>", "window1", "window1"},
      {"a dash becomes an underscore, after the valid id that wants the same name",
       Widget("dialog-vbox1"), "<%name id>", "dialog_vbox1_2", "dialog_vbox1_2"},
      {"the valid id keeps it", Widget("dialog_vbox1"), "<%name id>", "dialog_vbox1",
       "dialog_vbox1"},
      {"a reserved word of the rules", Widget("add"), "<%name id>", "add_", "add_"},
      {"a leading digit", Widget("2nd"), "<%name id>", "id_2nd", "id_2nd"},
      {"a keyword", Widget("class"), "<%name id>", "class_", "class_"},
      {"the first of two widgets of one id", Widget("dup"), "<%name id>", "dup", "dup"},
      {"the second", kSecondDup, "<%name id>", "dup_2", "dup_2"},
      {"a component loses its prefix", Widget("Vorn__code"), "<%name id>", "code", "code"},
      {"a member may not bear its class's name", Widget("dialog-vbox1"),
       "<%name 8child/widget/id>", "window1_2", "window1_2"},
      {"the class of the toplevel from inside it", Widget("add"), "<%name ^/id>", "window1",
       "window1"},
      {"a second toplevel of the same id", kFirstDialog, "<%name id>", "window1_2", "window1_2"},
      {"a toplevel whose id is no name", kSecondDialog, "<%name id>", "my_dialog", "my_dialog"},
      {"a handler that is no name", Signal_Of("window1", "clicked"), "<%name handler>", "on_click",
       "on_click"},
      {"a handler named like a reserved word", Signal_Of("2nd", "clicked"), "<%name handler>",
       "add__2", "add__2"},
      {"a handler given two signatures in its class", Signal_Of("add", "clicked"),
       "<%overloaded handler>", "yes", "yes"},
      {"a handler given one", Signal_Of("window1", "clicked"), "<%overloaded handler>", "no",
       "no"},
      {"a handler's signal of the same parameters and another result names another method",
       Signal_Of("window1", "destroy_event"), "<%name handler>", "on_click_2", "on_click_2"},
      {"the same handler in another class is another method", kFirstDialog,
       "<%overloaded signal/handler>", "no", "no"},
      {"a creation function's method", Creation_Of("custom1"), "<%name ./>", "make_it", "make_it"},
      {"one function is one method", Creation_Of("custom3"), "<%name ./>", "make_it", "make_it"},
      {"a handler keeps its name before a function of the same", Creation_Of("custom2"),
       "<%name ./>", "on_quit_2", "on_quit_2"},
      {"a property that names no method is a value", Creation_Of("custom1"), "<%name name>",
       "creation_function", "creation_function"},
      {"a value that is no element's name", Property("border-width"), "<%name name>",
       "border_width", "border_width"},
      {"the module", kWindow, "<$module>", "my-window", "my-window"},
      {"the module as a name", kWindow, "#ifndef <%name $module>_h", "#ifndef my_window_h",
       "#ifndef my_window_h"},
      {"the picture files the module names, each once", kWindow, "<$pictures>", "2", "2"},
      {"an unknown special value", kWindow, "<$nothing>", "?", "?"},
      {"a widget named by its id in the same class", Property("title"),
       "<%widget ../child/widget/1child/widget/id>", "add_", "add_"},
      {"of two widgets of one id, the last", Property("title"), "<%widget ../child/widget/5child/widget/id>",
       "dup_2", "dup_2"},
      {"no widget of that id in this class", kFirstDialog, "<%widget @>", "?", "?"},
      {"a widget's member is reached through its name", Widget("add"), "<%member id>show();",
       "add_.show();", "add_.show();"},
      {"the toplevel's own members plainly", Property("title"), "<%member ../id>show();", "show();",
       "show();"},
      {"a widget reached by its id, through its member", Property("title"),
       "<%reach ../child/widget/1child/widget/id>show();", "add_.show();", "add_.show();"},
      {"the toplevel reached by its id plainly", Property("title"), "<%reach ../id>show();",
       "show();", "show();"},
      {"no widget of that id in this class to reach", kFirstDialog, "<%reach @>", "?", "?"},
      {"name characters only", Property("border-width"), "<%cname name>", "border_width",
       "border_width"},
      {"name characters keep a leading digit", Widget("2nd"), "<%cname id>", "2nd", "2nd"},
      {"the module as a macro name", kWindow, "#ifndef <%macro $module>_h", "#ifndef my_window_h",
       "#ifndef my_window_h"},
      {"a macro name keeps a reserved word", Widget("class"), "<%macro id>", "class", "class"},
      {"a macro name never begins with a digit", Widget("2nd"), "<%macro id>", "id_2nd",
       "id_2nd"},
      {"a picture's inline data are named after its stem", Property("pixbuf"), "Pb_<%picture ./>",
       "Pb_my_icon", "Pb_my_icon"},
      {"another file of that stem, later in the file, gets a number", Icon_Of(kFirstDialog),
       "Pb_<%picture ./>", "Pb_my_icon_2", "Pb_my_icon_2"},
      {"the same file is the same name wherever it is", Icon_Of(kSecondDialog), "Pb_<%picture ./>",
       "Pb_my_icon", "Pb_my_icon"},
      {"a file that no picture property holds is named after its stem",
       Property("title"), "<%picture ./>", "Diga__oi____tchau", "Diga__oi____tchau"},
  };
  Check_Templates(fixture, rows, std::size(rows));
}

// What messages name: the file, an element's line, a value once at its first element.
TEST(Filters, WhereAndWhetherFirst) {
  const Context_Fixture fixture;
  // Whether a value is the first is asked over the whole document, not per class: the dialog's id
  // window1 was met before, inside the window, so it answers no. For $file, %plain puts a
  // backslash before the existing one and before +( in the prepared text, and the finishing pass
  // takes both away again, which leaves the name as it was.
  const Template_Row rows[] = {
      {"the line of a widget", kWindow, "<%line id>", "3", "3"},
      {"the line of a property, through its text", Property("border-width"), "<%line ./>", "5",
       "5"},
      {"nothing found has no line", kWindow, "<%line nothing>", "?", "?"},
      {"the first label", Widget("class"), "<%first class>", "yes", "yes"},
      {"a later label", Widget("dup"), "<%first class>", "no", "no"},
      {"the first dialog after a window", kFirstDialog, "<%first class>", "yes", "yes"},
      {"an id that a label inside the window took first", kFirstDialog, "<%first id>", "no", "no"},
      {"a text, first at its property", Property("modal"), "<%first ./>", "yes", "yes"},
      {"a text found through a follow-up", kWindow, "<%first property/name=\"star\"?./;>", "yes",
       "yes"},
      {"the first of its name", kFirstDialog, "<%first @>", "no", "no"},
      {"an attribute it does not carry", kWindow, "<%first nothing>", "?", "?"},
      {"the file as it was named goes through the finishing pass", kWindow, "<$file>",
       "dir/a\\b+(c).glade", "dir/abC.glade"},
      {"the file as it is", kWindow, "<%plain $file>", "dir/a\\\\b\\+(c).glade",
       "dir/a\\b+(c).glade"},
  };
  Check_Templates(fixture, rows, std::size(rows));
}

// The rows follow a value through two layers of escaping. A single quote becomes '\'' as a C++
// character; the prepared text doubles the backslash to '\\'', and the finishing pass brings it
// back to one. Filters that give plain words, such as %int, have the same text in both columns.
TEST(Filters, ValuesAsCode) {
  const Context_Fixture fixture;
  // Some rows by their numbers: in pixmaps/my icon.png the ninth character is the m, so %[9,'.']
  // gives my icon, up to the dot. Put after %cname it finds no dot left, as that has become an
  // underscore, and runs to the end: my_icon_png. In %doubles the words nonsense and 0x each count
  // as 0, so the number of arguments stays that of the words. The third toplevel has position
  // 00000003 but index 2, since positions count from 1.
  const Template_Row rows[] = {
      {"quotes and a backslash", Property("title"), "\"<%literal ./>\"",
       "\"Diga \\\\\"oi\\\\\" \\\\\\\\ tchau\"", "\"Diga \\\"oi\\\" \\\\ tchau\""},
      {"fold openers, home, placeholder, trigraph, line break, tab, UTF-8", Property("label"),
       "<%literal ./>",
       "a\\+(b)\\\\~/c`|\\\\302\\\\264 d?\\\\?e\\\\nf\\\\tg\\\\303\\\\251\\\\342\\\\202\\\\254",
       "a+(b)\\~/c`|\\302\\264 d?\\?e\\nf\\tg\\303\\251\\342\\202\\254"},
      {"a text beyond ISO-8859-1 has no ISO-8859-1 literal", Property("label"), "<%text ./>", "?",
       "?"},
      {"a literal keeps the spaces and tabs at a text's ends, as libglade shows them",
       Property("padded"), "\"<%literal ./>\"", "\"\\\\t Nome: \"", "\"\\t Nome: \""},
      {"so does the text macro's", Property("padded"), "<%text ./>", "\\\\t Nome: ", "\\t Nome: "},
      {"the value itself loses the tab and the space behind", Property("padded"), "[<./>]", "[ Nome:]", "[ Nome:]"},
      {"as it does for a filter between", Property("padded"), "<%literal %[1,.] ./>", " Nome:",
       " Nome:"},
      {"an attribute's value as the file holds it", Property("padded"), "<%literal name>", "padded",
       "padded"},
      {"an ISO-8859-1 text keeps its letters", Property("accent"), "<%text ./>", "g\xC3\xA9",
       "g\xC3\xA9"},
      {"a character beyond ASCII is its code point", Property("invisible_char"), "<%char ./>",
       "9679", "9679"},
      {"a printable character", Property("star"), "<%char ./>", "'*'", "'*'"},
      {"a quote character", Property("quote"), "<%char ./>", "'\\\\''", "'\\''"},
      {"a hexadecimal integer", Property("width"), "<%int ./>", "16", "16"},
      {"a decimal integer", Property("border-width"), "<%int ./>", "5", "5"},
      {"an unsigned integer", Property("border-width"), "<%uint ./>", "5", "5"},
      {"a floating value as written", Property("xalign"), "<%double ./>", "0.10000000149",
       "0.10000000149"},
      {"no number at all", Property("title"), "<%double ./>", "0", "0"},
      {"a boolean written yes", Property("modal"), "<%bool ./>", "true", "true"},
      {"a boolean that reads as 0", Property("title"), "<%bool ./>", "false", "false"},
      {"a file's stem", Property("pixbuf"), "<%stem ./>", "my icon", "my icon"},
      {"a stem as a name", Property("pixbuf"), "Pb_<%cname %stem ./>", "Pb_my_icon", "Pb_my_icon"},
      {"a recipe word that needs quotes", Property("pixbuf"), "<%shell ./>",
       "$$'pixmaps/my icon.png'", "$$'pixmaps/my icon.png'"},
      {"a recipe word with a quote and a dollar", Property("tricky"), "<%shell ./>",
       "$$'it\\\\'s $$HOME'", "$$'it\\'s $$HOME'"},
      {"a plain recipe word", Property("border-width"), "<%shell name>", "border-width",
       "border-width"},
      {"numbers as arguments", Property("adjustment"), "Adjustment(<%doubles ./>)",
       "Adjustment(0, -20, 12.5, 0, 1e-3, 0)", "Adjustment(0, -20, 12.5, 0, 1e-3, 0)"},
      {"lines as literals, an empty one kept, none after the last line feed", Property("items"),
       "{<%lines ./>}", "{\"One\", \"Two\", \"\", \"Four\"}", "{\"One\", \"Two\", \"\", \"Four\"}"},
      {"the position of a toplevel", kSecondDialog, "<%position ^/>", "00000003", "00000003"},
      {"the position of a property among properties", Property("title"), "<%position ./>",
       "00000001", "00000001"},
      {"the index of a toplevel, from 0", kSecondDialog, "<%index ^/>", "2", "2"},
      {"not found stays not found", kWindow, "<%literal nothing>", "?", "?"},
      {"an unknown filter", kWindow, "<%nothing id>", "?", "?"},
      {"a lone percent sign", kWindow, "<% id>", "?", "?"},
      {"filters apply from the path outward", Property("pixbuf"), "<%literal %stem ./>",
       "my icon", "my icon"},
      {"a selection before a filter", Property("pixbuf"), "<%cname %[9,'.'] ./>", "my_icon",
       "my_icon"},
      {"a selection after a filter", Property("pixbuf"), "<%[9,'.'] %cname ./>", "my_icon_png",
       "my_icon_png"},
      {"a selection with blanks is no filter", Property("pixbuf"), "<%[9, '.'] ./>", "?", "?"},
      {"a selection without its comma ends nothing but gives nothing", Property("pixbuf"),
       "<%[9] ./>x", "?x", "?x"},
      {"a word without a blank behind it is the path", kWindow, "<%name>", "?", "?"},
      {"blanks around the filters", kWindow, "< %name  id>", "window1", "window1"},
  };
  Check_Templates(fixture, rows, std::size(rows));
}

// A lookup has three outcomes that must stay apart: a cell with text, an empty cell, which gives
// an empty text, and no row, column or table, which gives a question mark. GtkWidget has a row
// without a parent, so its parent is empty and not a question mark.
TEST(Filters, TableLookUps) {
  const Context_Fixture fixture;
  // Scoped lookups climb the parent column: border_width is asked for GtkWindow, passes GtkBin and
  // is found at GtkContainer. A class that the replaced table names goes by its substitute, step
  // by step: GnomeOther leads to GnomeThing, that to GtkDialog, whose gtkmm cell is Dialog. For a
  // split value one part without a row spoils the whole, so GDK_GRAVITY_NORTH | nonsense gives a
  // question mark although its first part has a row.
  const Template_Row rows[] = {
      {"a plain table", kWindow, "<%class.gtkmm class>", "Window", "Window"},
      {"a parent", Widget("add"), "<%class.parent ../../../../class>", "GtkBin", "GtkBin"},
      {"an empty cell", Property("events"), "<%class.parent %property.scope name>", "", ""},
      {"no such row", Widget("add"), "<%class.gtkmm class>", "?", "?"},
      {"no such column", kWindow, "<%class.header class>", "?", "?"},
      {"no such table", kWindow, "<%nothing.gtkmm class>", "?", "?"},
      {"a scoped row of the class itself", Property("title"), "<%property.type name>", "text",
       "text"},
      {"inherited two levels up", Property("border-width"), "<%property.type %cname name>", "int",
       "int"},
      {"inherited from the root class", Property("events"), "<%property.type name>", "flags",
       "flags"},
      {"not in any class", Property("pixbuf"), "<%property.type name>", "?", "?"},
      {"the scope where the row stands", Property("events"), "<%property.scope name>",
       "GtkWidget", "GtkWidget"},
      {"a scope written after @", Signal_Of("add", "clicked"), "<%signal.ret@^/class name>",
       "void", "void"},
      {"a scope written after @=", Property("title"), "<%enum.gtkmm@=GdkEventMask ../property/name=\"events\"?./;>",
       "Gdk::BUTTON_PRESS_MASK | Gdk::KEY_PRESS_MASK", "Gdk::BUTTON_PRESS_MASK | Gdk::KEY_PRESS_MASK"},
      {"a scope after @= that holds no such row", Property("events"), "<%enum.gtkmm@=GdkGravity ./>",
       "?", "?"},
      {"a literal scope for a signal", Signal_Of("add", "clicked"),
       "<%signal.ret@=GtkDialog name>", "void", "void"},
      {"a scope path that finds nothing", Signal_Of("add", "clicked"),
       "<%signal.ret@nothing name>", "?", "?"},
      {"a scope given by another table, through a nick", Property("window_position"),
       "<%enum.gtkmm ./>", "WIN_POS_CENTER", "WIN_POS_CENTER"},
      {"a split value joined", Property("events"), "<%enum.gtkmm ./>",
       "Gdk::BUTTON_PRESS_MASK | Gdk::KEY_PRESS_MASK", "Gdk::BUTTON_PRESS_MASK | Gdk::KEY_PRESS_MASK"},
      {"a part of a split value that no row holds", Property("gravity"), "<%enum.gtkmm ./>", "?",
       "?"},
      {"a subclass that another table names is the row of its class", Widget("gnome"),
       "<%class.gtkmm class>", "Dialog", "Dialog"},
      {"whose parent is that class", Widget("gnome"), "<%class.parent class>", "GnomeThing",
       "GnomeThing"},
      {"and whose key is its own", Widget("gnome"), "<%class.key class>", "GnomeOther",
       "GnomeOther"},
      {"a subclass's property inherited from its class", Gnome_Property("border_width"),
       "<%property.type name>", "int", "int"},
      {"a subclass's own row comes first", Gnome_Property("title"), "<%kept.kind name>", "own",
       "own"},
      {"the table's own cells", Widget("gnome"), "<%replaced.by %class.parent class>", "GtkDialog",
       "GtkDialog"},
      {"a subclass of itself finds nothing", Widget("loop"), "<%class.gtkmm class>", "?", "?"},
  };
  Check_Templates(fixture, rows, std::size(rows));
}

// Walks Node, the siblings after it and all below them, in document order, and adds to what
// Elements already holds. Text nodes are passed over, and attributes are not met, as libxml2 keeps
// them outside the children.
void Collect_Elements(xmlNodePtr Node, std::vector<xmlNodePtr>& Elements) {
  for (; Node; Node = Node->next) {
    if (Node->type == XML_ELEMENT_NODE) Elements.push_back(Node);
    Collect_Elements(Node->children, Elements);
  }
}

// The tables of kDeclarations linked to a shared search index, as the walk links them.
struct Shared_Search_Fixture {
  Parsed_Xml Rules{kDeclarations};
  // Declared before Context, whose tables are given its address: members are destroyed in reverse
  // order, so the index outlives the tables linked to it.
  Search_Index Searches;
  Rule_Context Context;

  // Root is the tree of the plain fixture, not a second parse of it, because both contexts are
  // asked about the very same nodes. The tables go in before the naming, as in Context_Fixture.
  explicit Shared_Search_Fixture(xmlNodePtr Root) {
    Declarations declared = Read_Declarations(Rules.Root());
    Context.Take_Tables(std::move(declared.Tables), &Searches);
    Context.Name_Elements(Root, declared.Names);
    // Must equal the plain fixture's module, since one of the compared texts expands $module.
    // Source is left unset, so a text with $file could not be compared here.
    Context.Module = "my-window";
  }
};

// Prepares Texts with the shared searches and asks them of every element of the plain
// fixture's tree, in random orders, a dozen times an element, some texts again within one
// element; the plain expansion, which keeps nothing, is the reference. Gives the number of
// answers that found something.
int Compare_With_Plain_Expansion(const Context_Fixture& Plain, Shared_Search_Fixture& Shared,
                                 const std::vector<std::string>& Texts, unsigned Seed) {
  // The texts are compiled once, before the first question, so that whatever is kept with them or
  // in the shared index lives through all rounds. Compiling inside the loop would take away much
  // of what is under test.
  std::vector<Compiled_Template> compiled;
  for (const std::string& text : Texts) {
    compiled.emplace_back(text.c_str(), &Shared.Searches, &Shared.Context);
  }
  std::vector<xmlNodePtr> elements;
  Collect_Elements(Plain.Root, elements);
  // The seed is fixed, so a failure comes back on the next run with the same library.
  std::mt19937 random(Seed);
  int found = 0;
  // kTree has 62 elements, so a call makes 40 * 62 * 12 = 29760 comparisons. Each round shuffles
  // anew, which changes the element asked about just before and so what may have been kept.
  for (int round = 0; round < 40; ++round) {
    std::shuffle(elements.begin(), elements.end(), random);
    for (xmlNodePtr element : elements) {
      // Announces the next element to the index before the first question about it. It must stand
      // outside the inner loop, or a text asked again within one element would count as asked of a
      // new one.
      Shared.Searches.Begin_Element();
      // With the ten texts of the first caller, twelve questions repeat at least two within each
      // element. The second caller has eighteen texts, so there the repeats are left to chance.
      for (int ask = 0; ask < 12; ++ask) {
        const std::size_t i = random() % Texts.size();
        SCOPED_TRACE(Texts[i]);
        // The reference is expanded afresh from the text with the plain context, which has no
        // index, so nothing kept from earlier questions can reach it.
        const std::string expected =
            MakeOutput(Texts[i].c_str(), element, Plain.Root, &Plain.Context);
        EXPECT_EQ(compiled[i].Make(element, Plain.Root), expected);
        // An empty answer counts as found; only the question mark stands for nothing found.
        if (expected != "?") ++found;
      }
    }
  }
  return found;
}

// See note [lookup memory]: tables linked to a shared search index, as the walk links them,
// keep rows and scopes between lookups. Lookups without that memory are the reference, with
// texts that reach one table through another (the enum's scope is a property lookup).
TEST(Filters, LookUpsWithMemoryGiveWhatLookUpsWithoutGive) {
  const Context_Fixture plain;
  // No Walk_Scope is opened here, unlike in the next test, so this one is about the rows and
  // scopes that the tables keep.
  Shared_Search_Fixture remembering(plain.Root);
  // The texts mix scopes taken from the parent, from a path after @ and from a fixed word after
  // @=, so one table is asked in different scopes for the same element. The %cname in the second
  // lets border-width find the border_width row.
  const std::vector<std::string> texts = {"<%property.type name>",
                                          "<%property.scope %cname name>",
                                          "<%enum.gtkmm ./>",
                                          "<%enum.gtkmm@=GdkEventMask ./>",
                                          "<%signal.ret name>",
                                          "<%signal.params@^/class name>",
                                          "<%class.gtkmm class>",
                                          "<%class.parent ../class>",
                                          "<%property.type ../property/name>",
                                          "<%enum.gtkmm ../property/>"};
  // Many elements have no name or parent class to look up, and two question marks agree without
  // proving much. The bound makes sure that enough of the 29760 comparisons were about real
  // answers.
  EXPECT_GT(Compare_With_Plain_Expansion(plain, remembering, texts, 1616), 1000);
}

// See note [filtered memory]: within a walk a filtered answer is kept while its search finds
// the same thing, across elements. Every kind of filter that reads the node found, its label
// or the untrimmed text, or that looks a table up in that node's scope, from searches that
// many elements share (the toplevel, a parent) and that each element answers differently.
TEST(Filters, FilteredAnswersKeptThroughAWalkGiveWhatAnswersAfreshGive) {
  const Context_Fixture plain;
  Shared_Search_Fixture walked(plain.Root);
  // The scope lasts until the end of the test and so spans every element and round. It needs its
  // name: an unnamed object would be destroyed at the end of this line. Declared after walked, it
  // also ends before the index it refers to.
  const Walk_Scope walking(walked.Searches);
  // Searches such as ^/class find the same node for many elements, so an answer kept from one
  // element may serve the next; those with ./ or id change from element to element, so a kept
  // answer must be dropped. The last text depends on no element at all.
  const std::vector<std::string> texts = {"<%class.gtkmm ^/class>",
                                          "<%class.parent ../class>",
                                          "<%class.gtkmm ../../class>",
                                          "<%name ../id>",
                                          "<%name id>",
                                          "<%name ^/id>",
                                          "<%name handler>",
                                          "<%overloaded handler>",
                                          "<%widget ../id>",
                                          "<%position ./>",
                                          "<%index ../>",
                                          "<%literal ./>",
                                          "<%text ../property/>",
                                          "<%cname %[1,3] @>",
                                          "<%property.type name>",
                                          "<%enum.gtkmm ./>",
                                          "<%signal.ret@^/class name>",
                                          "<%name $module>"};
  // The same lower bound as above, with another seed and so another order of questions.
  EXPECT_GT(Compare_With_Plain_Expansion(plain, walked, texts, 2929), 1000);
}

// See note [scope lines]: a scoped table cuts the rows of a scope when a lookup first asks
// for it. The rows in the order of the text are the reference: the row of a scope and a key
// is the first whose scope cell is the scope and whose key cell holds the key, whichever
// scopes were asked before, and a row found stays where it is as later scopes are cut.
TEST(Tables, RowsOfAScopeAreTheFirstOfTheirKeyInTheText) {
  // The cells are parted by tabs, which must stay tabs. The lines of one scope are scattered, so
  // cutting a scope means gathering them from the whole text: A and x stand together twice, and
  // the first must win. Other lines have an empty scope, several keys in one cell, extra blanks
  // around keys, or no value.
  Parsed_Xml rules(R"(<table name="t" columns="scope key value" scope="&lt;../class&gt;">
A	x	a-x-1
B	x y	b-xy
A	y	a-y

A	x	a-x-2
one-cell line
	x	empty-scope
B	  z	b-z
C	w
A	 y  v	a-yv
B	x	b-x-2
</table>)");
  ASSERT_TRUE(rules);
  Table reference;
  // Read gives something that counts as false when the table was read, hence the negated
  // assertion.
  ASSERT_FALSE(Table::Read(rules.Root(), reference));
  const std::vector<std::vector<std::string_view>>& rows = reference.Every_Row();
  // Ten lines hold text, and the one with a single cell makes no row, which leaves nine. The
  // lookup below reads row[0] and row[1] without a check and relies on this.
  ASSERT_EQ(rows.size(), 9u);
  // A plain scan in the order of the text, which makes the first match win. It shares nothing with
  // the lookup by scope that it is compared with.
  auto first_row = [&rows](std::string_view Scope, std::string_view Key) {
    for (const std::vector<std::string_view>& row : rows) {
      if (row[0] != Scope) continue;
      std::string words(row[1]);
      // Cuts the key cell at its blanks. In " y  v" the first word is y at 1, the search goes on
      // from 2, passes two blanks and finds v at 4. Each pass ends at the next blank or at the end
      // of the cell, so the loop comes to an end.
      for (std::size_t at = 0; at < words.size();) {
        while (at < words.size() && words[at] == ' ') ++at;
        std::size_t end = words.find(' ', at);
        if (end == std::string::npos) end = words.size();
        // The test end > at keeps an empty key from matching what is left behind trailing blanks,
        // so asking for an empty key finds nothing. Keys are compared as whole words.
        if (end > at && std::string_view(words).substr(at, end - at) == Key) return &row;
        at = end;
      }
    }
    // The cast gives this return the same type as the one above; a bare nullptr has a type of its
    // own, and the lambda's return type could not be deduced.
    return static_cast<const std::vector<std::string_view>*>(nullptr);
  };
  std::vector<std::pair<std::string, std::string>> asked;
  // Six scopes by seven keys make 42 questions. Among them are a scope and a key that no row has,
  // the empty text for both, a scope with a tab in it, which looks like the start of a line but is
  // no cell, and a-x-1, which stands in a value cell and so must not be found as a key.
  for (const char* scope : {"A", "B", "C", "", "D", "A\tx"}) {
    for (const char* key : {"x", "y", "z", "v", "w", "", "a-x-1"}) asked.emplace_back(scope, key);
  }
  std::mt19937 random(77);
  for (int order = 0; order < 20; ++order) {
    std::shuffle(asked.begin(), asked.end(), random);
    // A new table for each order: in one that had been asked before, the scopes would already be
    // cut and the order would no longer matter.
    Table table;
    ASSERT_FALSE(Table::Read(rules.Root(), table));
    // Holds the address of each row found next to a copy of its cells as they were at that moment.
    std::vector<std::pair<const std::vector<std::string_view>*, std::vector<std::string_view>>> kept;
    for (const auto& [scope, key] : asked) {
      SCOPED_TRACE(scope + " / " + key);
      const std::vector<std::string_view>* expected = first_row(scope, key);
      const std::vector<std::string_view>* found = table.Row(scope, key);
      // Both must find a row or both must not; past this line either pointer stands for the other,
      // so one null check covers the two reads below.
      ASSERT_EQ(found == nullptr, expected == nullptr);
      if (!found) continue;
      EXPECT_EQ(*found, *expected);
      kept.emplace_back(found, *found);
    }
    // Runs after the last question, when every scope asked for has been cut. A table that moved or
    // rewrote its rows while cutting a later scope would fail here, although each answer was right
    // when it was given.
    for (const auto& [address, cells] : kept) EXPECT_EQ(*address, cells);
  }
}

// In the class table GtkLoop is its own parent. The property x has a row at GtkLoop and is found
// before any climbing; y has none, so the lookup goes to the parent, meets GtkLoop again and must
// give up with a question mark instead of going round without end.
TEST(Filters, ParentsThatRunInACircleEndTheLookUp) {
  const Context_Fixture fixture;
  // The widget follows the root's tag without a blank between, so the root's first child is the
  // widget itself. A line break there would put a text node first. The context was made for
  // another tree, which does no harm here, as these lookups need just its tables.
  Parsed_Xml tree(R"(<glade-interface><widget class="GtkLoop" id="w">
    <property name="x">1</property><property name="y">1</property></widget></glade-interface>)");
  xmlNodePtr widget = tree.Root()->children;
  EXPECT_EQ(PrepareOutput("<%property.type name>", Find_Element(widget, "property", "name", "x"),
                          tree.Root(), false, &fixture.Context),
            "int");
  EXPECT_EQ(PrepareOutput("<%property.type name>", Find_Element(widget, "property", "name", "y"),
                          tree.Root(), false, &fixture.Context),
            "?");
}

// A condition is checked both ways, as text and compiled. The first gives an empty text when it
// holds and kConditionFalse when it does not; a third answer, Vorn, comes from comparing something
// not found with !=.
TEST(Filters, Conditions) {
  const Context_Fixture fixture;
  struct Row {
    const char* name;
    Node_Of node;
    const char* condition;
    std::string expected;
  };
  // The comparisons see the value after the filter: the widget add is named add_, so comparing
  // with add fails. A selection behind the path works on the filtered value too: Vorn__code
  // becomes code, whose characters 1 to 2 are co.
  const Row rows[] = {
      {"a name compared", Widget("add"), "<%name id>=\"add_\"", ""},
      {"a name that differs", Widget("add"), "<%name id>=\"add\"", kConditionFalse},
      {"a lookup compared", Property("title"), "<%property.type name>=\"text\"", ""},
      {"an unknown filter is not found", kWindow, "<%nothing id>!=\"*\"", "Vorn"},
      {"not found equals nothing", kWindow, "<%nothing id>=\"*\"", kConditionFalse},
      {"a selection of a filtered value", Widget("Vorn__code"), "<%name id>[1,2]=\"co\"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    xmlNodePtr node = row.node(fixture);
    EXPECT_EQ(PrepareOutput(row.condition, node, fixture.Root, true, &fixture.Context),
              row.expected);
    // Holds gives just yes or no, so every answer other than kConditionFalse counts as holding,
    // Vorn included.
    EXPECT_EQ(Compiled_Condition(row.condition, nullptr, &fixture.Context).Holds(node, fixture.Root),
              row.expected != kConditionFalse);
  }
}

// Without a context there are no given names, tables or special values. An id is still mapped to a
// valid name, but by itself: dialog-vbox1 becomes dialog_vbox1 here and dialog_vbox1_2 in the
// fixture's context, where a label already has that name. Filters that need nothing but the value,
// such as %literal, work as before.
TEST(Filters, WithoutAContextNamesAreMappedAlone) {
  const Context_Fixture fixture;
  const struct {
    const char* input;
    std::string expected;
  } rows[] = {{"<%name id>", "dialog_vbox1"},
              {"<%class.gtkmm class>", "?"},
              {"<$module>", "?"},
              {"<$pictures>", "?"},
              {"<%literal ../../id>", "window1"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(PrepareOutput(row.input, fixture.Widget("dialog-vbox1"), fixture.Root, false),
              row.expected);
    EXPECT_EQ(Compiled_Template(row.input).Expand(fixture.Widget("dialog-vbox1"), fixture.Root),
              row.expected);
  }
}

// The mapping of a single value, without a look at which names are taken, so equal values give
// equal results and no numbers are added.
TEST(Names, StandaloneMapping) {
  // A tree without widgets gives Compute no element to name, so the results below rest on the
  // setting and the rules for C++ names.
  Parsed_Xml empty("<glade-interface/>");
  Names_Setting setting;
  // A star at the end reserves every word that begins with what stands before it; the other
  // entries reserve just themselves.
  setting.Reserved = {"add", "G_*", "show"};
  Names names;
  names.Compute(empty.Root(), setting, nullptr);
  // A reserved word gets an underscore behind it, but a reserved beginning needs id_ in front, as
  // nothing added at the end would change it: G_OBJECT becomes id_G_OBJECT. The same goes for a
  // leading digit, a double underscore or an underscore before a capital. Each character that
  // cannot stand in a name becomes one underscore: the four between x and y in "x(); y" make four,
  // while the two bytes of the accented letter in the bot row make one.
  const struct {
    const char* value;
    const char* expected;
  } rows[] = {
      {"button1", "button1"},     {"dialog-vbox1", "dialog_vbox1"}, {"1st", "id_1st"},
      {"class", "class_"},        {"add", "add_"},                  {"_Upper", "id__Upper"},
      {"__x", "id___x"},          {"_lower", "_lower"},             {"", "id"},
      {"bot\xC3\xA3o", "bot_o"},  {"G_OBJECT", "id_G_OBJECT"},      {"x(); y", "x____y"},
      {"my__inner", "my__inner"}, {"\xFF", "_"},
      // Only whole words are reserved; a prefix reserves itself too.
      {"ad", "ad"},               {"adds", "adds"},                 {"G_", "id_G_"},
      {"G", "G"},                 {"show_", "show_"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(names.Standalone(row.value), row.expected);
  }
}

}  // namespace
}  // namespace Vorn
