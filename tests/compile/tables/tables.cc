// The facts about classes that the checks of several tables need, from the class table.
#include <deque>

#include "table_probe.h"

namespace Vorn::Table_Probe {
namespace {

// The class table's columns.
constexpr std::size_t kParent = 1;
constexpr std::size_t kGtkmm = 2;
constexpr std::size_t kConstruct = 4;

// The first class, breadth first from Name through its subclasses in the order of their
// names, that Wanted accepts; "" when none does.
template <class Accept>
std::string First_Down(const Tables& Given, const std::string& Name, Accept Wanted) {
  std::deque<std::string> queue{Name};
  while (!queue.empty()) {
    const std::string current = queue.front();
    queue.pop_front();
    const std::vector<std::string>* row = Given.Class_Row(current);
    if (row && Wanted(*row)) return current;
    for (const std::vector<std::string>& child : Given.Class.All) {
      if (child[kParent] == current) queue.push_back(child[0]);
    }
  }
  return "";
}

}  // namespace

const std::vector<std::string>* Tables::Class_Row(const std::string& Name) const {
  const auto found = Class.By_Key.find(Name);
  return found == Class.By_Key.end() ? nullptr : &Class.All[found->second];
}

std::string Tables::Gtkmm(const std::string& Name) const {
  const std::vector<std::string>* row = Class_Row(Name);
  return row ? (*row)[kGtkmm] : "";
}

std::string Tables::Nearest_Gtkmm(const std::string& Name) const {
  const std::string found = First_Down(
      *this, Name, [](const std::vector<std::string>& Row) { return !Row[kGtkmm].empty(); });
  return found.empty() ? "" : Gtkmm(found);
}

std::string Tables::Buildable(const std::string& Name) const {
  const std::string found = First_Down(*this, Name, [](const std::vector<std::string>& Row) {
    return !Row[kGtkmm].empty() && Row[kConstruct] == "default";
  });
  return found.empty() ? "" : Gtkmm(found);
}

std::string Tables::Cxx_Of_Type(const std::string& Type) const {
  // The type and cxx columns of both tables.
  for (const Rows* rows : {&Property, &Packing}) {
    for (const std::vector<std::string>& row : rows->All) {
      if (row[3] == Type && !row[4].empty()) return row[4];
    }
  }
  return "";
}

}  // namespace Vorn::Table_Probe
