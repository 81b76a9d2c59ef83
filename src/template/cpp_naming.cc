// The mapping of a value to a C++ name without a scope.
#include "template/cpp_naming.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace Vorn {
namespace {

// What an unusable name gets in front of it, and what a reserved word gets behind it.
constexpr const char* kFrontMark = "id_";
constexpr const char* kBackMark = "_";
// The name of a name that is empty.
constexpr const char* kEmptyName = "id";

bool Is_Letter(char Byte) {
  return (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') || Byte == '_';
}

bool Is_Upper(char Byte) { return Byte >= 'A' && Byte <= 'Z'; }

// The words of C++ (keywords and alternative tokens), which no name may be.
const std::unordered_set<std::string_view> kKeywords = {
    "alignas",   "alignof",      "and",          "and_eq",      "asm",       "auto",
    "bitand",    "bitor",        "bool",         "break",       "case",      "catch",
    "char",      "char8_t",      "char16_t",     "char32_t",    "class",     "compl",
    "concept",   "const",        "consteval",    "constexpr",   "constinit", "const_cast",
    "continue",  "co_await",     "co_return",    "co_yield",    "decltype",  "default",
    "delete",    "do",           "double",       "dynamic_cast", "else",     "enum",
    "explicit",  "export",       "extern",       "false",       "float",     "for",
    "friend",    "goto",         "if",           "inline",      "int",       "long",
    "mutable",   "namespace",    "new",          "noexcept",    "not",       "not_eq",
    "nullptr",   "operator",     "or",           "or_eq",       "private",   "protected",
    "public",    "register",     "reinterpret_cast", "requires", "return",   "short",
    "signed",    "sizeof",       "static",       "static_assert", "static_cast", "struct",
    "switch",    "template",     "this",         "thread_local", "throw",    "true",
    "try",       "typedef",      "typeid",       "typename",    "union",     "unsigned",
    "using",     "virtual",      "void",         "volatile",    "wchar_t",   "while",
    "xor",       "xor_eq"};

}  // namespace

Cpp_Naming::Cpp_Naming(const std::vector<std::string>& Reserved) {
  for (const std::string& word : Reserved) {
    if (!word.empty() && word.back() == '*') {
      Reserved_Prefixes.push_back(word.substr(0, word.size() - 1));
    } else {
      Reserved_Words.push_back(word);
    }
  }
  std::sort(Reserved_Words.begin(), Reserved_Words.end());
}

bool Cpp_Naming::Is_Reserved(std::string_view Name) const {
  if (kKeywords.count(Name) > 0) return true;
  if (Name.size() >= 2 && Name[0] == '_' && (Name[1] == '_' || Is_Upper(Name[1]))) return true;
  if (std::binary_search(Reserved_Words.begin(), Reserved_Words.end(), Name,
                         std::less<std::string_view>())) {
    return true;
  }
  for (const std::string& prefix : Reserved_Prefixes) {
    if (Name.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

std::string Cpp_Naming::Standalone(std::string_view Value) const {
  std::string name = As_Name_Characters(Value);
  if (name.empty()) return kEmptyName;
  if (!Is_Letter(name[0]) || (name.size() >= 2 && name[0] == '_' && (name[1] == '_' || Is_Upper(name[1])))) {
    return kFrontMark + name;
  }
  if (!Is_Reserved(name)) return name;
  // A reserved word gets a mark behind it; a reserved prefix is still there after that.
  std::string marked = name + kBackMark;
  return Is_Reserved(marked) ? kFrontMark + name : marked;
}

}  // namespace Vorn
