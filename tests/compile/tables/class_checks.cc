// The class table: its header declares its gtkmm class, its construct claim holds, its gtype
// function gives the class with its parent, and gtkmm builds exactly that GTK type.
#include <fstream>
#include <iterator>
#include <regex>

#include "table_probe.h"

namespace Vorn::Table_Probe {
namespace {

std::string Header_Text(const Tables& Given, const std::string& Header) {
  for (const std::string& folder : Given.Include_Folders) {
    std::ifstream file(folder + "/" + Header);
    if (file) return std::string(std::istreambuf_iterator<char>(file), {});
  }
  return "";
}

// A definition, not a declaration: "class HScale : public Scale", "class GTKMM_API Object ...".
bool Declares(const std::string& Text, const std::string& Class) {
  const std::regex definition("(^|\\n)class\\s+(\\w+_API\\s+)?" + Class + "\\s*(:|\\{|\\n)");
  return std::regex_search(Text, definition);
}

void Check_Header(const Tables& Given, const std::vector<std::string>& Row, const std::string& Name,
                  Probe_File& File) {
  const std::string& gtkmm = Row[2];
  const std::string& header = Row[3];
  if (gtkmm.empty() != header.empty()) {
    File.Refute(Name, "a gtkmm class and its header come together");
    return;
  }
  if (header.empty()) return;
  File.Include(Name, header);
  const std::string text = Header_Text(Given, header);
  if (!text.empty() && !Declares(text, gtkmm)) {
    File.Refute(Name, header + " does not declare class " + gtkmm);
  }
}

// The run-time checks of one row's construct claim, on the GType t.
std::string Construct_Checks(const std::vector<std::string>& Row, const std::string& Name,
                             std::size_t Number, Probe_File& File) {
  const std::string row = Quoted(Name);
  const std::string gtkmm = Row[2].empty() ? "" : "Gtk::" + Row[2];
  const std::string& construct = Row[4];
  const std::string abstract = "G_TYPE_IS_ABSTRACT(t)";
  std::string checks;
  if (construct == "abstract") {
    checks = "Vorn_Probe::Check(" + abstract + ", " + row + ", \"GTK can build it\"); ";
  } else if (construct == "default" || construct == "special" || construct == "glade") {
    checks = "Vorn_Probe::Check(!" + abstract + ", " + row + ", \"it is abstract\"); ";
  } else {
    File.Refute(Name, "its construct is none of default, special and abstract");
    return "";
  }
  if (construct == "glade" && !gtkmm.empty()) File.Refute(Name, "GTK, not gtkmm, builds it");
  if (gtkmm.empty()) return checks;
  checks += "Vorn_Probe::Check(" + gtkmm + "::get_base_type() == t, " + row + ", " +
            Quoted(gtkmm + " wraps another GTK type") + "); ";
  if (construct == "default") {
    File.Line(Name, "[[maybe_unused]] void construct_" + std::to_string(Number) + "() { " + gtkmm +
                        " x; }");
    checks += "{ const std::string built = Vorn_Probe::Gtk_Type_Of(G_OBJECT_TYPE((new " + gtkmm +
              ")->gobj())); Vorn_Probe::Check(built == g_type_name(t), " + row + ", \"" + gtkmm +
              " builds a \" + built); } ";
  } else if (construct == "special") {
    File.Line(Name, "static_assert(!std::is_default_constructible<" + gtkmm + ">::value, " +
                        Quoted("\"" + gtkmm + " x;\" compiles: its construct is default") + ");");
    checks +=
        "{ const std::string wrapper = Vorn_Probe::Wrapper_Of(t); Vorn_Probe::Check(wrapper == " +
        Quoted(gtkmm) + ", " + row + ", \"gtkmm wraps it as \" + wrapper); } ";
  }
  return checks;
}

// The columns window and is: what the class is a kind of, as its GType says.
std::string Kind_Checks(const std::vector<std::string>& Row, const std::string& Name) {
  const std::string row = Quoted(Name);
  const std::string window = Row.size() > 6 ? Row[6] : "";
  const std::string role = Row.size() > 8 ? Row[8] : "";
  std::string checks = "Vorn_Probe::Check(g_type_is_a(t, GTK_TYPE_WINDOW) == " +
                       std::string(window == "yes" ? "TRUE" : "FALSE") + ", " + row +
                       ", \"its column window says otherwise\"); ";
  // The nearest of these ancestors names the role; a class under none of them is a widget.
  const char* const kRoles[][2] = {{"window", "GTK_TYPE_WINDOW"},
                                   {"toolitem", "GTK_TYPE_TOOL_ITEM"},
                                   {"menuitem", "GTK_TYPE_MENU_ITEM"},
                                   {"menu", "GTK_TYPE_MENU"}};
  std::string any = "FALSE";
  for (const auto& [word, type] : kRoles) {
    const std::string is_a = std::string("g_type_is_a(t, ") + type + ")";
    if (role == word) {
      checks += "Vorn_Probe::Check(" + is_a + ", " + row + ", \"it is no " + word + "\"); ";
    }
    any += " || " + is_a;
  }
  if (role == "widget") {
    checks += "Vorn_Probe::Check(!(" + any + "), " + row + ", \"it is more than a widget\"); ";
  }
  return checks;
}

// The column focus: whether a new instance takes the focus, as GTK builds it for libglade and,
// for a default construct, as gtkmm builds it for the module. Empty for an abstract class and
// for an object that is no widget.
std::string Focus_Checks(const std::vector<std::string>& Row, const std::string& Name,
                         Probe_File& File) {
  const std::string focus = Row.size() > 9 ? Row[9] : "";
  if (Row[4] == "abstract") {
    if (!focus.empty()) File.Refute(Name, "an abstract class has no focus of its own");
    return "";
  }
  const std::string row = Quoted(Name);
  if (focus.empty()) {
    return "Vorn_Probe::Check(!g_type_is_a(t, GTK_TYPE_WIDGET), " + row +
           ", \"a widget without its column focus\"); ";
  }
  if (focus != "yes" && focus != "no") {
    File.Refute(Name, "its focus is neither yes nor no");
    return "";
  }
  const std::string wanted = focus == "yes" ? "TRUE" : "FALSE";
  const std::string built =
      "GtkWidget* w = GTK_WIDGET(g_object_new(t, NULL)); g_object_ref_sink(w); "
      "const gboolean f = gtk_widget_get_can_focus(w); gtk_widget_destroy(w); g_object_unref(w); ";
  std::string checks = "{ " + built + "Vorn_Probe::Check(f == " + wanted + ", " + row +
                       ", \"a new one's can_focus is not its column focus\"); } ";
  if (Row[4] == "default" && !Row[2].empty()) {
    checks += "{ Gtk::" + Row[2] + "* x = new Gtk::" + Row[2] +
              "; Vorn_Probe::Check(x->get_can_focus() == " + (focus == "yes" ? "true" : "false") +
              ", " + row +
              ", \"gtkmm's new one's can_focus is not its column focus\"); delete x; } ";
  }
  return checks;
}

// A row of construct "glade" names a child that libglade asks GTK for under a name of Glade's
// own (an old toolbar's "button"): its parent column names the GTK class that GTK builds.
const std::vector<std::string>* Built_Row(const Tables& Given, const std::vector<std::string>& Row) {
  if (Row[4] != "glade") return &Row;
  for (const std::vector<std::string>& other : Given.Class.All) {
    if (other[0] == Row[1]) return &other;
  }
  return nullptr;
}

}  // namespace

void Check_Classes(const Tables& Given, Probe_File& File) {
  for (std::size_t number = 0; number < Given.Class.All.size(); ++number) {
    const std::vector<std::string>& row = Given.Class.All[number];
    const std::string name = Row_Name("class", row, false);
    Check_Header(Given, row, name, File);
    const std::string construct = Construct_Checks(row, name, number, File) +
                                  Kind_Checks(row, name) + Focus_Checks(row, name, File);
    const std::vector<std::string>* built = Built_Row(Given, row);
    if (!built) {
      File.Refute(name, "no row of the class table names the class that GTK builds for it");
      continue;
    }
    File.Run(name, "{ const GType t = Vorn_Probe::Check_Class(" + Quoted(name) + ", " +
                       Quoted(row[5]) + ", " + Quoted((*built)[0]) + ", " + Quoted((*built)[1]) +
                       "); if (t) { " + construct + "} }");
  }
}

}  // namespace Vorn::Table_Probe
