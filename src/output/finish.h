// The passes over a finished text: the module placeholder and the home prefix.
#ifndef VORN_OUTPUT_FINISH_H
#define VORN_OUTPUT_FINISH_H

#include <optional>
#include <string>
#include <string_view>

namespace Vorn {

// Stands for the module base name in generated and existing text: grave accent, vertical bar
// and acute accent in UTF-8. A backslash in front of it keeps it as it is.
inline constexpr std::string_view kModulePlaceholder = "\x60\x7C\xC2\xB4";
// Expanded by the home pass; its "~" becomes the value of HOME.
inline constexpr std::string_view kHomePrefix = "~/";

// Placeholder pass: every placeholder becomes Base; a backslash in front is removed instead.
std::string Replace_Placeholders(std::string Text, const std::string& Base);

// Home pass: the "~" of every "~/" becomes Home; a backslash in front is removed instead.
std::string Expand_Home(std::string Text, const std::optional<std::string>& Home);

// The placeholder pass and then the home pass.
std::string Finish_Text(std::string Text, const std::string& Base,
                        const std::optional<std::string>& Home);

}  // namespace Vorn

#endif
