// The internal table: gtkmm reaches each internal child as the row says, and on a built owner
// the child is there (of the row's type, when only the C field reaches it).
#include <regex>

#include "table_probe.h"

namespace Vorn::Table_Probe {
namespace {

constexpr std::size_t kKind = 2;
constexpr std::size_t kAccessor = 3;
constexpr std::size_t kType = 4;

}  // namespace

// Each row yields a function that only has to compile and, where the owner can be built, a check
// that runs. The row number in the function's name keeps the generated names apart.
void Check_Internal(const Tables& Given, Probe_File& File) {
  for (std::size_t number = 0; number < Given.Internal.All.size(); ++number) {
    const std::vector<std::string>& row = Given.Internal.All[number];
    const std::string name = Row_Name("internal", row, true);
    const std::string owner = Given.Gtkmm(row[0]);
    const std::string& kind = row[kKind];
    const std::string& accessor = row[kAccessor];
    const std::string child = "Gtk::" + row[kType];
    if (owner.empty()) {
      File.Refute(name, "an internal child of a class without a gtkmm class");
      continue;
    }
    // Taking the owner by reference lets the accessor compile even for a class that cannot be
    // default-constructed.
    const std::string function = "[[maybe_unused]] void internal_" + std::to_string(number) +
                                 "(Gtk::" + owner + "& owner) { ";
    std::string found;
    if (kind == "get") {
      File.Line(name, function + child + "& x = *owner." + accessor + "; (void)x; }");
      found = "owner." + accessor + " != nullptr";
    } else if (kind == "set") {
      // A setter gives nothing to read back, so found stays empty and the row is checked by
      // compiling alone.
      File.Line(name, function + "owner." + accessor + "(*Gtk::manage(new " + child + ")); }");
    } else if (kind == "c") {
      // Each % stands for the owner's C object: "GTK_DIALOG(%)->vbox" becomes
      // "GTK_DIALOG(owner.gobj())->vbox".
      const std::string expression =
          std::regex_replace(accessor, std::regex("%"), std::string("owner.gobj()"));
      File.Line(name, function + "GtkWidget* child = " + expression + "; (void)child; }");
      // With a type given, the cast yields null for a child of another class, so the check covers
      // both presence and type.
      found = row[kType].empty() ? expression + " != nullptr"
                                 : "dynamic_cast<" + child + "*>(Glib::wrap(" + expression + "))";
    } else {
      File.Refute(name, "its kind is none of get, set and c");
      continue;
    }
    const std::vector<std::string>* scope = Given.Class_Row(row[0]);
    // Only a class whose construct column says "default" can be declared as a plain local owner.
    if (found.empty() || !scope || (*scope)[4] != "default") continue;
    File.Run(name, "{ Gtk::" + owner + " owner; Vorn_Probe::Check(" + found + ", " + Quoted(name) +
                       ", \"a built owner has no such child\"); }");
  }
}

}  // namespace Vorn::Table_Probe
