// The trimming of the values that paths find.
#ifndef VORN_PATHS_TRIM_H
#define VORN_PATHS_TRIM_H

#include <string>
#include <string_view>

namespace Vorn {

// Trims a value found in the tree: 0x01..0x1F at the front, 0x01..0x20 at the back.
std::string Remove_Ctrl_Chars(const char* Text);
// The same trim as a view into Text.
std::string_view Trim_Ctrl_Chars(std::string_view Text);

}  // namespace Vorn

#endif
