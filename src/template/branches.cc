#include "template/branches.h"

#include "template/scan_text.h"

namespace Vorn::Template_Internal {
namespace {

// note [claims]: there is no parse of the branches. Every unescaped '?' met inside them claims
// one ';', whether it opens a nested conditional or belongs to a filtered path, and the
// separator and terminator are the first ':' and ';' that no such '?' has claimed.

std::optional<std::size_t> Find_Separator(std::string_view Text, std::size_t Question) {
  std::size_t separator = Find_Unescaped(Text, Question + 1, ':');
  if (separator == kNoPosition) return std::nullopt;
  std::size_t from = Question + 1;
  for (;;) {
    const std::size_t nested = Find_Unescaped(Text, from, '?');
    if (nested == kNoPosition || nested > separator) return separator;
    const std::size_t claimed = Find_Unescaped(Text, nested + 1, ';');
    if (claimed == kNoPosition) return std::nullopt;
    separator = Find_Unescaped(Text, claimed + 1, ':');
    if (separator == kNoPosition) return std::nullopt;
    from = claimed + 1;
  }
}

std::optional<std::size_t> Find_Terminator(std::string_view Text, std::size_t Separator) {
  std::size_t terminator = Find_Unescaped(Text, Separator + 1, ';');
  if (terminator == kNoPosition) return std::nullopt;
  std::size_t from = Separator + 1;
  for (;;) {
    const std::size_t nested = Find_Unescaped(Text, from, '?');
    if (nested == kNoPosition || nested > terminator) return terminator;
    terminator = Find_Unescaped(Text, terminator + 1, ';');
    if (terminator == kNoPosition) return std::nullopt;
    // The byte right after that '?' is passed over: a '?' standing there claims nothing.
    from = nested + 2;
  }
}

}  // namespace

std::optional<Branches> Find_Branches(std::string_view Text, std::size_t Question) {
  // See note [claims].
  const std::optional<std::size_t> separator = Find_Separator(Text, Question);
  if (!separator) return std::nullopt;
  const std::optional<std::size_t> terminator = Find_Terminator(Text, *separator);
  if (!terminator) return std::nullopt;
  return Branches{*separator, *terminator};
}

}  // namespace Vorn::Template_Internal
