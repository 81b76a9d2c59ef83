// The signal table: GTK has each signal on the row's class; a row with a proxy names gtkmm's
// proxy exactly (its type, a handler of its params connected to it, the signal it connects
// to); a row without one gives the C return type.
#include <regex>

#include "table_probe.h"

namespace Vorn::Table_Probe {
namespace {

constexpr std::size_t kKey = 1;
constexpr std::size_t kProxy = 2;
constexpr std::size_t kReturn = 3;
constexpr std::size_t kParams = 4;
constexpr std::size_t kTypes = 5;

// The types of a types cell: split at the commas outside template brackets.
std::vector<std::string> Types_Of(const std::string& Cell) {
  std::vector<std::string> types;
  std::string current;
  int depth = 0;
  for (char byte : Cell) {
    // Depth counts open template brackets, so "std::map<int, int>, bool" splits only at its second
    // comma and gives "std::map<int, int>" and "bool".
    if (byte == '<') ++depth;
    if (byte == '>') --depth;
    if (byte == ',' && depth == 0) {
      types.push_back(current);
      // Spaces are dropped only while a type is still empty, which removes the one after a
      // separating comma and keeps those within a type.
      current.clear();
    } else if (!(byte == ' ' && current.empty())) {
      current += byte;
    }
  }
  // An empty cell therefore gives no types, which stands for a signal without arguments.
  if (!current.empty()) types.push_back(current);
  return types;
}

void Check_Proxy(const Tables& Given, const std::vector<std::string>& Row, const std::string& Name,
                 std::size_t Number, Probe_File& File) {
  // The row's own class must have the gtkmm class; unlike the property checks, no subclass stands
  // in.
  const std::string owner = Given.Gtkmm(Row[0]);
  if (owner.empty()) {
    File.Refute(Name, "a proxy needs a gtkmm class");
    return;
  }
  const std::vector<std::string> types = Types_Of(Row[kTypes]);
  static const std::regex kEvent("GdkEvent\\w*\\*");
  // For the single type "GdkEventButton*" the star is cut off and the params must read
  // "GdkEventButton *event".
  if (types.size() == 1 && std::regex_match(types[0], kEvent) &&
      Row[kParams] != types[0].substr(0, types[0].size() - 1) + " *event") {
    File.Refute(Name, "an event handler's params are written \"GdkEventX *event\"");
  }
  const std::string& ret = Row[kReturn];
  const std::string handlers = "Handlers_" + std::to_string(Number);
  const std::string call = "std::declval<Gtk::" + owner + "&>()." + Row[kProxy] + "()";
  // The argument count is part of the class name: bool with the one type GdkEventButton* gives
  // Glib::SignalProxy1<bool, GdkEventButton*>.
  std::string proxy_type = "Glib::SignalProxy" + std::to_string(types.size()) + "<" + ret;
  for (const std::string& type : types) proxy_type += ", " + type;
  proxy_type += ">";
  // Returning ret() also compiles for void, so one form of handler serves every return type. The
  // static_assert compares the whole proxy type, since connecting alone would also accept types
  // that merely convert.
  File.Line(Name, "struct " + handlers + " : sigc::trackable { " + ret + " h(" + Row[kParams] +
                      ") { return " + ret + "(); } void connect(Gtk::" + owner +
                      "& object) { "
                      "object." +
                      Row[kProxy] + "().connect(sigc::mem_fun(*this, &" + handlers +
                      "::h)); } }; static_assert(std::is_same<decltype(" + call + "), " +
                      proxy_type + ">::value, " +
                      Quoted("Gtk::" + owner + "::" + Row[kProxy] + "() is no " + proxy_type) +
                      ");");
  // An instance tells which signal the proxy connects to.
  const std::string host = Given.Buildable(Row[0]);
  // Where neither the class nor a subclass can be built, the compile-time line is the only check
  // of the proxy.
  if (host.empty()) return;
  // The host may be a subclass, so the cast makes the call use the accessor of the row's own
  // class.
  File.Run(Name, "{ static Gtk::" + host + "* host = new Gtk::" + host +
                     "; Vorn_Probe::Check_Connects(" + Quoted(Name) +
                     ", static_cast<Gtk::" + owner + "&>(*host)." + Row[kProxy] + "(), " +
                     Quoted(Gtk_Name(Row[kKey])) + "); }");
}

}  // namespace

void Check_Signals(const Tables& Given, std::size_t First, std::size_t Last, Probe_File& File) {
  for (std::size_t number = First; number < Last && number < Given.Signal.All.size(); ++number) {
    const std::vector<std::string>& row = Given.Signal.All[number];
    const std::string name = Row_Name("signal", row, true);
    // This stays nullptr for a row with a proxy, whose return type is already checked as part of
    // the proxy's type.
    std::string returns = "nullptr";
    if (!row[kProxy].empty()) {
      Check_Proxy(Given, row, name, number, File);
    } else if (!row[kParams].empty() || !row[kTypes].empty()) {
      File.Refute(name, "a row without a proxy has no params or types");
    } else {
      returns = Quoted(row[kReturn]);
    }
    // Written for every row in the range, even one refuted above.
    File.Run(name, "Vorn_Probe::Check_Signal(" + Quoted(name) + ", " + Quoted(row[0]) + ", " +
                       Quoted(Gtk_Name(row[kKey])) + ", " + returns + ");");
  }
}

}  // namespace Vorn::Table_Probe
