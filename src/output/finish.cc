#include "output/finish.h"

namespace Vorn {

namespace {

// The text with every Pattern replaced by Replacement, except that one preceded by a backslash
// (in the text as changed so far) loses that backslash and stays. The search goes on behind
// what was put in, so an inserted text is never searched again. A text without the pattern is
// handed back as it is, without a copy.
std::string Replace_Unescaped(std::string Text, std::string_view Pattern,
                              std::string_view Replacement, std::size_t Kept_After_Escape) {
  std::size_t at = Text.find(Pattern);
  if (at == std::string::npos) return Text;
  std::string result;
  result.reserve(Text.size());
  std::size_t from = 0;
  for (; at != std::string::npos; at = Text.find(Pattern, from)) {
    result.append(Text, from, at - from);
    if (!result.empty() && result.back() == '\\') {
      result.back() = Pattern[0];
      result.append(Pattern.substr(1));
      from = at + Pattern.size();
    } else {
      result.append(Replacement);
      from = at + Pattern.size() - Kept_After_Escape;
    }
  }
  result.append(Text, from, std::string::npos);
  return result;
}

}  // namespace

std::string Replace_Placeholders(std::string Text, const std::string& Base) {
  return Replace_Unescaped(std::move(Text), kModulePlaceholder, Base, 0);
}

// HOME not set: each "~/" is left as it is, while a backslash in front of one is still removed,
// so the file reads the same whatever HOME was except where an expansion was asked for.
std::string Expand_Home(std::string Text, const std::optional<std::string>& Home) {
  // Only the "~" is replaced; the "/" stays and the search goes on at it.
  return Replace_Unescaped(std::move(Text), kHomePrefix,
                           Home ? *Home : std::string(kHomePrefix.substr(0, 1)), 1);
}

std::string Finish_Text(std::string Text, const std::string& Base,
                        const std::optional<std::string>& Home) {
  return Expand_Home(Replace_Placeholders(std::move(Text), Base), Home);
}

}  // namespace Vorn
