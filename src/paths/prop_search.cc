#include "paths/paths.h"

namespace Vorn {

// Placeholder until the path queries land.
bool PropSearch(std::string, xmlNodePtr, xmlNodePtr, std::string&, std::string& Value,
                std::string) {
  Value = kNotFound;
  return false;
}

std::string Remove_Ctrl_Chars(const char* Text) { return Text ? Text : ""; }

}  // namespace Vorn
