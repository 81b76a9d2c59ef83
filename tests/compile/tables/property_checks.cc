// The property and packing tables: GTK has each property as the row says, its cxx type sets
// it with exactly its GType, and gtkmm's proxy is as the row says.
#include <map>

#include "table_probe.h"

namespace Vorn::Table_Probe {
namespace {

// The columns of both tables.
constexpr std::size_t kKey = 1;
constexpr std::size_t kKind = 2;
constexpr std::size_t kType = 3;
constexpr std::size_t kCxx = 4;
constexpr std::size_t kProxy = 5;
// The flags cell is empty or "construct". Param_Checks tests a row's length before reading it, so
// a row that ends at an earlier column counts as having no flags.
constexpr std::size_t kFlags = 6;

// A property of each C++ type is set for real, on a widget built as generated code builds it:
// the first of each type that can be, of the few tried in turn.
class Round_Trips {
 public:
  void Offer(const Tables& Given, const std::vector<std::string>& Row, const std::string& Name,
             Probe_File& File) {
    const std::vector<std::string>* scope = Given.Class_Row(Row[0]);
    const std::string& cxx = Row[kCxx];
    // The row's own class must have a gtkmm class and default construction, because the statement
    // declares that class as a plain local; no subclass stands in for it here. Rows turned away at
    // this point use up none of their type's tries.
    if (cxx.empty() || !Settable(Row[kKind]) || !Row[kFlags].empty() || !scope ||
        (*scope)[4] != "default" || (*scope)[2].empty()) {
      return;
    }
    // The size is read before the insertion, so types are numbered from 0 in the order they are
    // first met: the third distinct type gets 2 and the flag round_trip_2. For a type already
    // known, emplace leaves the entry as it is.
    const auto [found, first] = Types.emplace(cxx, Type{Types.size(), 0});
    const std::string done = "round_trip_" + std::to_string(found->second.Number);
    // The flag is declared once for each type, ahead of the first statement that tests it.
    if (first) File.Run(Name, "[[maybe_unused]] bool " + done + " = false;");
    // The count goes up before the comparison, so offers one to four write a statement and the
    // fifth returns.
    if (++found->second.Tries > kTries) return;
    // The test of the flag happens when the probe runs: once one widget's round trip succeeds, the
    // type's later tries build no widget.
    File.Run(Name, "if (!" + done + ") { Gtk::" + (*scope)[2] + " w; " + done +
                       " = Vorn_Probe::Check_Round_Trip<" + cxx + ">(" + Quoted(Name) + ", w, " +
                       Quoted(Gtk_Name(Row[kKey])) + "); }");
  }

 private:
  // How many properties of one type are tried.
  static constexpr std::size_t kTries = 4;

  // Kinds whose current value can be set again as it is, whatever the widget.
  static bool Settable(const std::string& Kind) {
    return Kind != "object" && Kind != "pointer" && Kind != "param";
  }

  struct Type {
    std::size_t Number;
    std::size_t Tries;
  };
  std::map<std::string, Type> Types;
};

void Check_Proxy(const std::vector<std::string>& Row, const std::string& Name,
                 const std::string& Owner, std::size_t Number, Probe_File& File) {
  const std::string& proxy = Row[kProxy];
  const std::string& cxx = Row[kCxx];
  // Without an owner or a C++ type there is nothing to name in the generated code, so such a row
  // passes only if it claims no proxy.
  if (Owner.empty() || cxx.empty()) {
    if (!proxy.empty()) File.Refute(Name, "a proxy needs a gtkmm class and a cxx type");
    return;
  }
  const std::string member = "property_" + Row[kKey];
  const std::string trait = "Has_" + member + "<Gtk::" + Owner + ">";
  const std::string kind = "Vorn_Probe::Proxy_Kind<" + trait + ">()";
  const std::string function = "[[maybe_unused]] void proxy_" + std::to_string(Number);
  // The trait named above is asked for here; names are kept in a set, so rows that share a key ask
  // for it once.
  File.Member(member);
  // Both kinds must accept an assignment, and the expected kind text tells them apart. The
  // function is never called: compiling its body is the check, and Number keeps its name distinct.
  if (proxy == "rw" || proxy == "wo") {
    File.Line(Name, "static_assert(Vorn_Probe::Same_Text(" + kind + ", \"" + proxy + "\"), " +
                        Quoted("Gtk::" + Owner + " has no " + proxy + " proxy") + "); " + function +
                        "(Gtk::" + Owner + "& w, Vorn_Probe::In<" + cxx + "> v) { w." + member +
                        "() = v; }");
  } else if (proxy == "ro") {
    // A read-only proxy is checked from both sides: writing the C++ type must not compile, and
    // reading into it must.
    File.Line(Name, "static_assert(Vorn_Probe::Same_Text(" + kind + ", \"ro\"), " +
                        Quoted("Gtk::" + Owner + " has no read-only proxy") + "); " +
                        "static_assert(!Vorn_Probe::Writable<" + trait + "::Type, " + cxx +
                        ">::value, \"a write compiles\"); " + function + "(Gtk::" + Owner +
                        "& w) { Vorn_Probe::In<" + cxx + "> x = w." + member +
                        "().get_value(); (void)x; }");
  } else if (proxy.empty()) {
    // An empty cell does not claim that gtkmm has no proxy at all, only that none holds exactly
    // this C++ type.
    File.Line(Name, "static_assert(!Vorn_Probe::Holds_Exactly<" + trait + ", " + cxx + ">(), " +
                        Quoted("Gtk::" + Owner + " has a proxy that holds " + cxx) + ");");
  } else {
    File.Refute(Name, "its proxy is none of rw, ro, wo and nothing");
  }
}

// Serves both tables: Child selects a packing property, whose caller passes no owner. The result
// is one run-time statement, while a bad flags cell is refuted in File directly.
std::string Param_Checks(const std::vector<std::string>& Row, const std::string& Name,
                         const std::string& Owner, bool Child, Probe_File& File) {
  const std::string row = Quoted(Name);
  const std::string flags = Row.size() > kFlags ? Row[kFlags] : "";
  if (!flags.empty() && flags != "construct") File.Refute(Name, "its flags are not construct");
  std::string checks = "[[maybe_unused]] GParamSpec* param = Vorn_Probe::Check_Property(" + row +
                       ", " + Quoted(Row[0]) + ", " + Quoted(Gtk_Name(Row[kKey])) + ", " +
                       (Child ? "true" : "false") + ", " + Quoted(Row[kKind]) + ", " +
                       Quoted(Row[kType]) + ", " + (flags == "construct" ? "true" : "false") +
                       "); ";
  if (!Row[kCxx].empty()) {
    checks += "Vorn_Probe::Check_Value_Type<" + Row[kCxx] + ">(" + row + ", param, " +
              Quoted("Glib::Value<" + Row[kCxx] + ">") + "); ";
  }
  // The type the proxy itself holds is compared with the GParamSpec too, apart from the row's cxx
  // type.
  if (!Child && !Row[kProxy].empty() && !Owner.empty()) {
    checks += "Vorn_Probe::Check_Value_Type<Vorn_Probe::Proxy_Of<Has_property_" + Row[kKey] +
              "<Gtk::" + Owner + ">::Type>::Held>(" + row + ", param, \"the proxy's value\"); ";
  }
  // The braces give each row its own scope, so every row can call its variable param.
  return "{ " + checks + "}";
}

}  // namespace

void Check_Properties(const Tables& Given, std::size_t First, std::size_t Last, Probe_File& File) {
  Round_Trips round_trips;
  // Last is exclusive and the table's size caps it: with 150 rows, a range of 100 to 200 covers
  // 100 to 149. The number is the row's place in the whole table, so generated names do not depend
  // on where the range starts.
  for (std::size_t number = First; number < Last && number < Given.Property.All.size(); ++number) {
    const std::vector<std::string>& row = Given.Property.All[number];
    const std::string name = Row_Name("property", row, true);
    const std::string owner = Given.Nearest_Gtkmm(row[0]);
    if (!row[kCxx].empty()) {
      // With no gtkmm class on the row's class or below it, the setter takes Glib::ObjectBase, so
      // the value type is still checked by compiling.
      File.Line(name, "[[maybe_unused]] void set_" + std::to_string(number) + "(" +
                          (owner.empty() ? "Glib::ObjectBase" : "Gtk::" + owner) +
                          "& w, Vorn_Probe::In<" + row[kCxx] + "> v) { w.set_property(" +
                          Quoted(Gtk_Name(row[kKey])) + ", v); }");
    }
    Check_Proxy(row, name, owner, number, File);
    File.Run(name, Param_Checks(row, name, owner, false, File));
    round_trips.Offer(Given, row, name, File);
  }
}

void Check_Packing(const Tables& Given, Probe_File& File) {
  for (std::size_t number = 0; number < Given.Packing.All.size(); ++number) {
    const std::vector<std::string>& row = Given.Packing.All[number];
    const std::string name = Row_Name("packing", row, true);
    if (!row[kCxx].empty()) {
      // A packing property has no proxy or setter on the widget, so the C++ type is checked by
      // filling a Glib::Value of it.
      File.Line(name, "[[maybe_unused]] void packing_" + std::to_string(number) +
                          "(Vorn_Probe::In<" + row[kCxx] + "> v) { Glib::Value<" + row[kCxx] +
                          "> value; value.init("
                          "Glib::Value<" +
                          row[kCxx] + ">::value_type()); value.set(v); }");
    }
    File.Run(name, Param_Checks(row, name, "", true, File));
  }
}

}  // namespace Vorn::Table_Probe
