// Path queries into the Glade tree, and the trimming of the values they find.
#ifndef VORN_PATHS_PATHS_H
#define VORN_PATHS_PATHS_H

#include <libxml/tree.h>

#include <string>
#include <string_view>

namespace Vorn {

// What a path that cannot be resolved hands back; a source value "?" looks the same.
inline constexpr const char* kNotFound = "?";

// Resolves Path from Node; Value carries the match pattern in and the trimmed value
// (or kNotFound) out. Name labels what was found. Then_Path is resolved from the node
// where the final step matched.
bool PropSearch(std::string Path, xmlNodePtr Node, xmlNodePtr Root, std::string& Name,
                std::string& Value, std::string Then_Path);

// The Value that PropSearch hands back for the same inputs, as a view into the tree (or of
// kNotFound, or empty) that lives as long as the tree does: nothing is copied.
std::string_view Find_Value(std::string_view Path, xmlNodePtr Node, xmlNodePtr Root,
                            std::string_view Pattern, std::string_view Then_Path);

// Trims a value found in the tree: 0x01..0x1F at the front, 0x01..0x20 at the back.
std::string Remove_Ctrl_Chars(const char* Text);
// The same trim as a view into Text.
std::string_view Trim_Ctrl_Chars(std::string_view Text);

}  // namespace Vorn

#endif
