// How a value becomes a C++ name, without a scope.
#ifndef VORN_TEMPLATE_CPP_NAMING_H
#define VORN_TEMPLATE_CPP_NAMING_H

#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

// A value as a C++ name without the numbers of a scope (note [names] in src/rules/names.h):
// each character that cannot stand in a name becomes '_'; a name that would begin with a digit,
// with "__" or with '_' and a capital letter, or with a reserved prefix, gets "id_" in front;
// a reserved word gets '_' behind; an empty one is "id".
class Cpp_Naming {
 public:
  Cpp_Naming() = default;
  // Words, or prefixes when they end in '*', reserved besides the words of C++.
  explicit Cpp_Naming(const std::vector<std::string>& Reserved);
  bool Is_Reserved(std::string_view Name) const;
  std::string Standalone(std::string_view Value) const;

 private:
  // Sorted, and the prefixes without their '*': every name is tested against them, some twice.
  std::vector<std::string> Reserved_Words;
  std::vector<std::string> Reserved_Prefixes;
};

namespace Template_Internal {
// Each character that cannot stand in a C++ name as '_'.
std::string As_Name_Characters(std::string_view Value);
// The stem of a picture file as a C++ name, which its inline data are named after.
std::string As_Picture_Stem(std::string_view File);
}  // namespace Template_Internal
using Template_Internal::As_Name_Characters;
using Template_Internal::As_Picture_Stem;

}  // namespace Vorn

#endif
