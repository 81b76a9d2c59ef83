/*
 * Runs the rewriting of GtkBuilder trees into the Glade-2 shape on small documents held as
 * strings, and compares the outcome as exact text. One table pairs an input with the tree it must
 * become, another pairs an input with the diagnostic line it must be refused with, and a further
 * test expects a tree that is Glade-2 already to come back unchanged. Builder_To_Glade edits the
 * tree it is given, so a tree is parsed afresh for each case and written out only after the call.
 * Class kinds come from a small function here, so no rule document has to be loaded.
 */
#include "builder/builder.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <memory>
#include <string>

#include "driver/diagnostics.h"

namespace Vorn {
namespace {

// Lets unique_ptr own a libxml2 tree. xmlFreeDoc frees the document together with the nodes still
// linked into it, so a node pointer taken from a tree, such as its root, must not outlive the
// Document. A node that has been unlinked is no longer reached from here and needs its own
// xmlFreeNode.
struct Document_Free {
  void operator()(xmlDocPtr Document) const { xmlFreeDoc(Document); }
};
using Document = std::unique_ptr<xmlDoc, Document_Free>;

// Windows, widgets and objects as the rule document's class table would say; the rest are
// classes it does not know.
Class_Kind Test_Kind(std::string_view Class) {
  // The exact names are compared before the "Gtk" prefix further down. GtkWindow starts with that
  // prefix too, and would count as a plain widget if the order were turned round.
  if (Class == "GtkWindow" || Class == "GtkDialog") return Class_Kind::kWindow;
  // A class the rows use as a non-widget object has to be listed here by name. GtkEntryCompletion
  // is not in the list, so the row that holds one gets kWidget for it through the prefix.
  if (Class == "GtkAdjustment" || Class == "GtkListStore" || Class == "GtkSizeGroup" ||
      Class == "GtkAccelGroup" || Class == "GtkUIManager" || Class == "GtkActionGroup" ||
      Class == "GtkAction") {
    // The row with the adjustment "a" leans on this kind: "a" is copied into both windows that
    // name it, while the adjustment "unused", which nothing names, is gone from the expected tree.
    return Class_Kind::kObject;
  }
  // substr with position 0 cannot throw, even for an empty class: a name shorter than three
  // characters gives a shorter view, which compares unequal and falls through to kUnknown.
  if (Class.substr(0, 3) == "Gtk") return Class_Kind::kWidget;
  // AtkObject, the class of the accessible in the accessibility row, ends up here, as its name
  // starts with "Atk".
  return Class_Kind::kUnknown;
}

// Gives an empty pointer when the text is not well-formed, which the table tests check before they
// go on. XML_PARSE_NOBLANKS leaves out blank text between elements, so inputs may contain line
// breaks that matter only for line numbers, and the expected trees can be written without white
// space.
Document Parse(const std::string& Text) {
  // "test.ui" is only the name libxml2 gives the document; no file is opened. The diagnostics take
  // their file name from the argument of Builder_To_Glade instead, which is why the refusals can
  // speak of w.ui.
  return Document(xmlReadMemory(Text.data(), static_cast<int>(Text.size()), "test.ui", nullptr,
                                XML_PARSE_NOBLANKS));
}

// The root element written out on one line, as the tests compare it.
std::string Written(xmlDocPtr Tree) {
  xmlBufferPtr buffer = xmlBufferCreate();
  // Starting at the root element keeps the XML declaration out of the text. The two zeros are the
  // indentation level and the format flag: with formatting off, libxml2 adds no line breaks or
  // indentation of its own, so the result can be compared byte for byte.
  xmlNodeDump(buffer, Tree, xmlDocGetRootElement(Tree), 0, 0);
  // The buffer owns its content, so the text is copied into a string before the buffer is freed.
  std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
  xmlBufferFree(buffer);
  return text;
}

// One conversion: Name is shown when the row fails, Builder is parsed, and Glade is the whole
// expected root element. The comparison is textual, so the order of attributes counts: xmlSetProp
// keeps the place of an attribute that exists and appends a new one, as with description on an
// atkaction.
struct Shape_Row {
  const char* Name;
  const char* Builder;
  const char* Glade;
};

// In the first row "default-width" becomes "default_width", translatable="True" becomes "yes",
// after="no" disappears and swapped="yes" stays. In the row on property order, "b" survives
// because a signal does not end the properties, but "late" follows a child and is dropped. The
// list store of that row is missing from the expected tree because no other object names it. A new
// row should be written as libxml2 prints it, with empty elements as <x/> and quotes inside an
// attribute as &quot;.
const Shape_Row kShapes[] = {
    {"objects become widgets, names take '_', booleans are yes or nothing",
     R"(<interface><object class="GtkWindow" id="w"><property name="default-width" translatable="True">1</property>)"
     R"(<signal name="delete-event" handler="h" after="no" swapped="yes"/></object></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkWindow" id="w"><property name="default_width" translatable="yes">1</property>)"
     R"(<signal name="delete_event" handler="h" swapped="yes"/></widget></glade-interface>)"},
    {"a text's context is GtkBuilder's own, even one named yes; its comments stay",
     R"(<interface><object class="GtkWindow" id="w"><property name="title" translatable="yes" context="yes" comments="c">a|b</property>)"
     R"(<child><object class="GtkEntry" id="e"><accessibility><action action_name="activate" translatable="yes" context="x">Go</action>)"
     R"(</accessibility></object></child></object></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkWindow" id="w"><property name="title" translatable="yes" comments="c">a|b</property>)"
     R"(<child><widget class="GtkEntry" id="e"><accessibility><atkaction action_name="activate" translatable="yes" description="Go">Go</atkaction>)"
     R"(</accessibility></widget></child></widget></glade-interface>)"},
    {"properties stand in the order GtkBuilder 2.24 sets them, the file's, up to the first child "
     "or custom part",
     R"(<interface><object class="GtkWindow" id="w"><property name="a">1</property><signal name="s" handler="h"/><property name="b">2</property>)"
     R"(<child><object class="GtkLabel" id="l"/></child><property name="late">3</property></object>)"
     R"(<object class="GtkListStore" id="m"><property name="p">1</property><columns/><property name="late">2</property></object></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkWindow" id="w"><property name="a">1</property><signal name="s" handler="h"/><property name="b">2</property>)"
     R"(<child><widget class="GtkLabel" id="l"/></child></widget></glade-interface>)"},
    {"a tab and a label are children of a packing type",
     R"(<interface><object class="GtkWindow" id="w"><child><object class="GtkNotebook" id="n">)"
     R"(<child><object class="GtkLabel" id="page"/></child><child type="tab"><object class="GtkLabel" id="tab"/>)"
     R"(<packing><property name="tab-fill">False</property></packing></child></object></child>)"
     R"(<child type="label"><object class="GtkLabel" id="f"/></child><child type="other"/></object></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkWindow" id="w"><child><widget class="GtkNotebook" id="n">)"
     R"(<child><widget class="GtkLabel" id="page"/></child><child><widget class="GtkLabel" id="tab"/>)"
     R"(<packing><property name="type">tab</property><property name="tab_fill">False</property></packing></child></widget></child>)"
     R"(<child><widget class="GtkLabel" id="f"/><packing><property name="type">label_item</property></packing></child>)"
     R"(<child type="other"/></widget></glade-interface>)"},
    {"the accessible and its relations and actions are Glade-2's accessibility, a relation's type "
     "as ATK names it",
     R"(<interface><object class="GtkWindow" id="w"><child><object class="GtkEntry" id="e">)"
     R"(<accessibility><relation type="labelled-by" target="l"/><action action_name="click" translatable="True">Press</action></accessibility>)"
     R"(<child internal-child="accessible"><object class="AtkObject" id="e-atkobject">)"
     R"(<property name="AtkObject::accessible-name" translatable="yes">Name</property></object></child>)"
     R"(</object></child></object></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkWindow" id="w"><child><widget class="GtkEntry" id="e">)"
     R"(<accessibility><atkrelation type="labelled-by" target="l"/><atkaction action_name="click" translatable="yes" description="Press">Press</atkaction>)"
     R"(<atkproperty name="AtkObject::accessible_name" translatable="yes">Name</atkproperty></accessibility>)"
     R"(</widget></child></widget></glade-interface>)"},
    {"an object another toplevel names is built inside it, a copy for each; one no class uses is "
     "left out",
     R"(<interface><object class="GtkAdjustment" id="a"><property name="upper">10</property></object>)"
     R"(<object class="GtkWindow" id="w1"><child><object class="GtkSpinButton" id="s"><property name="adjustment">a</property></object></child></object>)"
     R"(<object class="GtkWindow" id="w2"><property name="transient-for">w1</property><child><object class="GtkHScale" id="h">)"
     R"(<property name="adjustment">a</property></object></child></object>)"
     R"(<object class="GtkAdjustment" id="unused"/></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkWindow" id="w1"><widget class="GtkAdjustment" id="a"><property name="upper">10</property></widget>)"
     R"(<child><widget class="GtkSpinButton" id="s"><property name="adjustment">a</property></widget></child></widget>)"
     R"(<widget class="GtkWindow" id="w2"><widget class="GtkAdjustment" id="a"><property name="upper">10</property></widget>)"
     R"(<property name="transient_for">w1</property><child><widget class="GtkHScale" id="h">)"
     R"(<property name="adjustment">a</property></widget></child></widget></glade-interface>)"},
    {"objects come in through the objects that name them, and a size group through its members",
     R"(<interface><object class="GtkListStore" id="m"/><object class="GtkEntryCompletion" id="c"><property name="model">m</property></object>)"
     R"(<object class="GtkSizeGroup" id="g"><widgets><widget name="e"/></widgets></object>)"
     R"(<object class="GtkAccelGroup" id="k"/><object class="GtkImage" id="i"/><object class="GtkMenu" id="popup"/>)"
     R"(<object class="GtkWindow" id="w"><accel-groups><group name="k"/></accel-groups><child><object class="GtkImageMenuItem" id="e">)"
     R"(<property name="image">i</property><property name="completion">c</property></object></child></object></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkMenu" id="popup"/><widget class="GtkWindow" id="w">)"
     R"(<widget class="GtkListStore" id="m"/><widget class="GtkEntryCompletion" id="c"><property name="model">m</property></widget>)"
     R"(<widget class="GtkSizeGroup" id="g"><widgets><member name="e"/></widgets></widget>)"
     R"(<widget class="GtkAccelGroup" id="k"/><widget class="GtkImage" id="i"/>)"
     R"(<accel-groups><group name="k"/></accel-groups><child><widget class="GtkImageMenuItem" id="e">)"
     R"(<property name="image">i</property><property name="completion">c</property></widget></child></widget></glade-interface>)"},
    {"a UI manager's definitions are text, its children are added where they end, and the widget "
     "it makes takes its skeleton",
     R"(<interface><object class="GtkUIManager" id="m"><child><object class="GtkActionGroup" id="g"><child><object class="GtkAction" id="a"/>)"
     R"(<accelerator key="n"/></child></object></child><ui> <menubar name="bar"> <menu action="a"><menuitem action="a" position="top"/>)"
     R"(<separator/></menu></menubar><toolbar><toolitem action="a"><menu action="a"/></toolitem><placeholder name="p&amp;q"/></toolbar>)"
     R"(<accelerator action="a"/><popup action="a"/></ui></object>)"
     R"(<object class="GtkWindow" id="w"><child><object class="GtkMenuBar" id="bar" constructor="m"/></child></object></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkWindow" id="w"><widget class="GtkUIManager" id="m"><child><widget class="GtkActionGroup" id="g">)"
     R"(<child><widget class="GtkAction" id="a"/><packing/><accelerator key="n"/></child></widget><packing/></child>)"
     R"(<ui definition="&lt;ui&gt;&lt;menubar name=&quot;bar&quot;&gt;&lt;menu action=&quot;a&quot;&gt;&lt;menuitem action=&quot;a&quot; position=&quot;top&quot;/&gt;)"
     R"(&lt;separator/&gt;&lt;/menu&gt;&lt;/menubar&gt;&lt;toolbar&gt;&lt;toolitem action=&quot;a&quot;&gt;&lt;menu action=&quot;a&quot;/&gt;&lt;/toolitem&gt;)"
     R"(&lt;placeholder name=&quot;p&amp;amp;q&quot;/&gt;&lt;/toolbar&gt;&lt;accelerator action=&quot;a&quot;/&gt;&lt;popup action=&quot;a&quot;/&gt;&lt;/ui&gt;"/>)"
     R"(<ensure-update/></widget><child><widget class="GtkMenuBar" id="bar" constructor="m" )"
     R"(ui-skeleton="&lt;ui&gt;&lt;menubar name=&quot;bar&quot;/&gt;&lt;toolbar name=&quot;toolbar&quot;/&gt;&lt;popup name=&quot;a&quot;/&gt;&lt;/ui&gt;"/>)"
     R"(</child></widget></glade-interface>)"},
    {"GTK 2 requirements go, a Glade-2 file stays as it is",
     R"(<interface><requires lib="gtk+" version="2.16"/><requires lib="other" version="9.0"/><object class="GtkWindow" id="w"/></interface>)",
     R"(<glade-interface builder="yes"><widget class="GtkWindow" id="w"/></glade-interface>)"},
};

// Runs the whole chain of steps for a row rather than one step alone, so a row may show the effect
// of several of them at once.
TEST(Builder, BringsTheTreeIntoGladeShape) {
  for (const Shape_Row& row : kShapes) {
    SCOPED_TRACE(row.Name);
    Document tree = Parse(row.Builder);
    // ASSERT leaves the test function, so a row that does not parse also keeps the rows after it
    // from running; a mere mismatch of the text below does not.
    ASSERT_TRUE(tree);
    // An Error converts to true when it holds a diagnostic. The call has to succeed before the
    // trees are compared, since a refused tree has not been through the rewriting steps.
    ASSERT_FALSE(Builder_To_Glade(tree.get(), "test.ui", Test_Kind));
    EXPECT_EQ(Written(tree.get()), row.Glade);
  }
}

// The property is named "a-b" on purpose: had the rewriting run, the name would read "a_b" and the
// root would carry builder="yes". Equal text therefore shows that the tree was not touched.
TEST(Builder, LeavesAGladeFileAlone) {
  const char* glade =
      R"(<glade-interface><widget class="GtkWindow" id="w"><property name="a-b">1</property></widget></glade-interface>)";
  Document tree = Parse(glade);
  EXPECT_FALSE(Is_Builder_Interface(xmlDocGetRootElement(tree.get())));
  // For a root that is no GtkBuilder interface the call returns before its first check, and that
  // counts as success, not as a refusal.
  ASSERT_FALSE(Builder_To_Glade(tree.get(), "test.glade", Test_Kind));
  EXPECT_EQ(Written(tree.get()), glade);
}

// One refused input. Error is the complete line as Diagnostic_Line writes it, with program name,
// file, line number, severity and the closing line break, so a change of wording in a message has
// to be made here too.
struct Refusal_Row {
  const char* Name;
  const char* Builder;
  const char* Error;
};

const Refusal_Row kRefusals[] = {
    {"a file for GTK 3", "<interface>\n<requires lib=\"gtk+\" version=\"3.0\"/>\n</interface>",
     "vorn-glade: w.ui:2: error: the file is for GTK 3.0; vorn-glade reads GtkBuilder files for "
     "GTK 2\n"},
    {"a later GTK 2 than 2.24", "<interface><requires lib=\"gtk+\" version=\"2.26\"/></interface>",
     "vorn-glade: w.ui:1: error: the file requires GTK 2.26, and GTK 2 ends with 2.24\n"},
    {"a version that is no version",
     "<interface><requires lib=\"gtk+\" version=\"2\"/></interface>",
     "vorn-glade: w.ui:1: error: <requires lib=\"gtk+\"> needs a version MAJOR.MINOR, not \"2\"\n"},
    {"an id used twice",
     "<interface>\n<object class=\"GtkWindow\" id=\"w\">\n<child>\n<object class=\"GtkLabel\" "
     "id=\"w\"/>\n</child>\n</object>\n</interface>",
     "vorn-glade: w.ui:4: error: the id \"w\" is used twice (first on line 2)\n"},
    {"an object without an id", "<interface>\n\n<object class=\"GtkWindow\"/></interface>",
     "vorn-glade: w.ui:3: error: the GtkWindow has no id\n"},
    {"an object without a class", "<interface><object id=\"w\"/></interface>",
     "vorn-glade: w.ui:1: error: an <object> without a class\n"},
    {"a UI definition's element out of its place",
     "<interface>\n<object class=\"GtkUIManager\" id=\"m\">\n<ui>\n<toolbar>\n<menuitem "
     "action=\"a\"/></toolbar></ui></object></interface>",
     "vorn-glade: w.ui:5: error: the UI definition has no place for <menuitem> in <toolbar>\n"},
    {"text in a UI definition",
     "<interface><object class=\"GtkUIManager\" "
     "id=\"m\"><ui><popup>x</popup></ui></object></interface>",
     "vorn-glade: w.ui:1: error: the UI definition holds text in <popup>\n"},
    {"a widget made by no object of the file",
     "<interface>\n<object class=\"GtkMenuBar\" id=\"b\" constructor=\"m\"/></interface>",
     "vorn-glade: w.ui:2: error: the GtkMenuBar b is made by \"m\", which is no object of the "
     "file\n"},
    {"a widget made by an object that is no UI manager",
     "<interface><object class=\"GtkAction\" id=\"m\"/><object class=\"GtkMenuBar\" id=\"b\" "
     "constructor=\"m\"/></interface>",
     "vorn-glade: w.ui:1: error: the GtkMenuBar b is made by \"m\", which is no GtkUIManager\n"},
    {"a widget made by a UI manager built after it",
     "<interface><object class=\"GtkWindow\" id=\"w\"><child><object class=\"GtkMenuBar\" "
     "id=\"b\" constructor=\"m\"/></child></object>\n<object class=\"GtkUIManager\" "
     "id=\"m\"><ui><menubar name=\"b\"/></ui></object></interface>",
     "vorn-glade: w.ui:1: error: the GtkMenuBar b is made by \"m\", which the file builds after "
     "it\n"},
    {"a widget its UI manager does not make",
     "<interface><object class=\"GtkUIManager\" id=\"m\"><ui><menubar name=\"other\"><menu "
     "action=\"b\"/></menubar></ui></object><object class=\"GtkMenuBar\" id=\"b\" "
     "constructor=\"m\"/></interface>",
     "vorn-glade: w.ui:1: error: the GtkUIManager m has no menubar, toolbar or popup \"b\" for "
     "the GtkMenuBar b\n"},
    {"a widget of another class than its UI manager makes",
     "<interface><object class=\"GtkUIManager\" id=\"m\"><ui><toolbar name=\"b\"/></ui>"
     "</object><object class=\"GtkMenuBar\" id=\"b\" constructor=\"m\"/></interface>",
     "vorn-glade: w.ui:1: error: the GtkMenuBar b is the <toolbar> of the GtkUIManager m, which "
     "makes a GtkToolbar\n"},
};

// Compares the full message and not just the fact of a refusal, so a row cannot pass because some
// other check turned its input down.
TEST(Builder, RefusesWhatGtkBuilderRefuses) {
  for (const Refusal_Row& row : kRefusals) {
    SCOPED_TRACE(row.Name);
    Document tree = Parse(row.Builder);
    ASSERT_TRUE(tree);
    const Error refused = Builder_To_Glade(tree.get(), "w.ui", Test_Kind);
    // The diagnostic is dereferenced next, which is undefined for an empty Error, so an input that
    // was wrongly accepted has to stop the test here.
    ASSERT_TRUE(refused);
    EXPECT_EQ(Diagnostic_Line(*refused), row.Error);
  }
}

}  // namespace
}  // namespace Vorn
