// The enum table: GTK has each value with its nick and number, and the gtkmm name compiles as
// a value of the enum's C++ type with that number.
#include <sstream>

#include "table_probe.h"

namespace Vorn::Table_Probe {
namespace {

constexpr std::size_t kKey = 1;
constexpr std::size_t kValue = 2;
constexpr std::size_t kNumber = 3;
constexpr std::size_t kCxx = 4;

bool Is_Number(const std::string& Text) {
  return !Text.empty() && Text.find_first_not_of("-0123456789") == std::string::npos;
}

}  // namespace

void Check_Enums(const Tables& Given, Probe_File& File) {
  for (std::size_t number = 0; number < Given.Enum.All.size(); ++number) {
    const std::vector<std::string>& row = Given.Enum.All[number];
    std::istringstream words(row[kKey]);
    std::string c_name, nick, rest;
    words >> c_name >> nick >> rest;
    const std::string name = "enum " + row[0] + "." + c_name;
    if (nick.empty() || !rest.empty() || !Is_Number(row[kNumber])) {
      File.Refute(name, "its key is not \"C_NAME nick\" or its number no number");
      continue;
    }
    File.Run(name, "Vorn_Probe::Check_Enum_Value(" + Quoted(name) + ", " + Quoted(row[0]) + ", " +
                       Quoted(c_name) + ", " + Quoted(nick) + ", " + row[kNumber] + "LL);");
    if (row[kValue].empty()) continue;
    // The row's own C++ type, else the one a property or packing row of its type gives.
    const std::string cxx = row.size() > kCxx && !row[kCxx].empty() ? row[kCxx] : Given.Cxx_Of_Type(row[0]);
    if (cxx.empty()) {
      File.Refute(name, "a value of a type that no property or packing row gives a cxx");
      continue;
    }
    const std::string& value = row[kValue];
    File.Line(name, "[[maybe_unused]] const " + cxx + " enum_" + std::to_string(number) + " = " +
                        value + "; static_assert(static_cast<long long>(" + value + ") == " +
                        row[kNumber] + "LL, " + Quoted(value + " is not " + row[kNumber]) + ");");
  }
}

}  // namespace Vorn::Table_Probe
