#include "rules/block_name.h"

namespace Vorn {

namespace {

const std::string kPartSeparator = "..";

// Takes Name's part that begins at From and ends before the next separator, and moves
// From behind that separator; the part runs to the end when no separator follows.
std::string Take_Part(const std::string& Name, std::size_t& From) {
  if (From >= Name.size()) {
    From = std::string::npos;
    return "";
  }
  std::size_t separator = Name.find(kPartSeparator, From);
  std::string part = Name.substr(From, separator - From);
  From = separator == std::string::npos ? separator : separator + kPartSeparator.size();
  return part;
}

}  // namespace

Block_Name Cut_Block_Name(const std::string& Name) {
  Block_Name parts;
  std::size_t from = 0;
  parts.Kind = Take_Part(Name, from);
  parts.Key = Take_Part(Name, from);
  parts.Third = Take_Part(Name, from);
  // The fourth part keeps every later separator.
  if (from < Name.size()) parts.Fourth = Name.substr(from);
  return parts;
}

}  // namespace Vorn
