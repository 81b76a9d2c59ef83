// The callbacks merge with a fuzzed block and old text, checked against a plain rendering of
// the merge that walks the text from its start for every unit (slow, but obviously the rule),
// and, for texts without carriage returns, a file with "\r\n" line ends against its twin.
// Input: block NUL old text [NUL module base name, "Main" when absent].
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_window.h"
#include "output/merge.h"

namespace {

constexpr std::size_t kNone = std::string::npos;
const std::string kPlaceholder = "\x60\x7C\xC2\xB4";

// Every placeholder becomes Base; one with a backslash in front loses the backslash instead.
std::string Plain_Placeholders(std::string Text, const std::string& Base) {
  for (std::size_t at = Text.find(kPlaceholder); at != kNone; at = Text.find(kPlaceholder, at)) {
    if (at > 0 && Text[at - 1] == '\\') {
      Text.erase(at - 1, 1);
      at += kPlaceholder.size() - 1;
    } else {
      Text.replace(at, kPlaceholder.size(), Base);
      at += Base.size();
    }
  }
  return Text;
}

bool Plain_Blank(const std::string& Text, std::size_t At) {
  return Text[At] == '\n' || Text[At] == ' ' ||
         (Text[At] == '\r' && At + 1 < Text.size() && Text[At + 1] == '\n');
}

// The include line goes behind the run of lines at the top of Text that hold a '#' (or whose
// next line begins with one), walked from the start every time.
void Plain_Place_Include(std::string& Text, const std::string& Line) {
  std::size_t i = 0;
  std::size_t q = 0;
  while (true) {
    const std::size_t hash = Text.find('#', i);
    const std::size_t line_feed = Text.find('\n', i);
    if (line_feed == kNone) return (void)Text.insert(q, Line);
    i = line_feed + 1;
    if (hash == kNone || hash > i) return (void)Text.insert(q, Line);
    if (i == Text.size()) return (void)Text.append(Line);
    q = i;
    while (i < Text.size() && Plain_Blank(Text, i)) ++i;
    if (i >= Text.size()) return (void)Text.insert(q, Line);
  }
}

// Every line feed without a carriage return in front of it gets one.
std::string Plain_Crlf(const std::string& Text) {
  std::string result;
  for (std::size_t at = 0; at < Text.size(); ++at) {
    if (Text[at] == '\n' && (at == 0 || Text[at - 1] != '\r')) result += '\r';
    result += Text[at];
  }
  return result;
}

std::size_t Plain_Count(const std::string& Text, const std::string& Part) {
  std::size_t count = 0;
  for (std::size_t at = Text.find(Part); at != kNone; at = Text.find(Part, at + 1)) ++count;
  return count;
}

// Units take "\r\n" when more line ends of the old text are "\r\n" than "\n" alone.
std::string Plain_Merge(const std::string& Block, std::string Text, const std::string& Base) {
  const std::size_t crlf_ends = Plain_Count(Text, "\r\n");
  const bool crlf = crlf_ends > Plain_Count(Text, "\n") - crlf_ends;
  std::size_t p = 0;
  for (std::size_t line_feed = Block.find('\n', p); line_feed != kNone;
       line_feed = Block.find('\n', p)) {
    if (line_feed == p) {
      p = line_feed + 1;
      continue;
    }
    const bool include = Block[p] == '#';
    std::size_t end = line_feed;
    if (!include) {
      const std::size_t brace = Block.find("}\n", p);
      end = brace == kNone ? Block.size() - 1 : brace + 1;
    }
    std::string unit = Block.substr(p, end + 1 - p);
    if (crlf) unit = Plain_Crlf(unit);
    const std::string search = Plain_Placeholders(Block.substr(p, line_feed + 1 - p), Base);
    const std::string search_crlf = search.substr(0, search.size() - 1) + "\r\n";
    if (Text.find(search) == kNone && Text.find(search_crlf) == kNone) {
      if (include) {
        Plain_Place_Include(Text, unit);
      } else {
        Text += crlf ? "\r\n" : "\n";
        Text += unit;
      }
    }
    p = end + 1;
  }
  return Text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  std::vector<std::string> parts = Vorn::Fuzz::Split_At_Nul(Data, Size, 3);
  const std::string& block = parts[0];
  const std::string old = parts.size() > 1 ? parts[1] : "";
  const std::string base = parts.size() > 2 ? parts[2] : "Main";
  const std::string merged = Vorn::Merge_Callbacks(block, old, base);
  if (merged != Plain_Merge(block, old, base)) {
    std::fprintf(stderr, "the merge differs from the plain merge\n");
    __builtin_trap();
  }
  // Module names never hold a line break, so the twin of a base name is itself.
  const bool no_returns = (block + old + base).find('\r') == kNone;
  if (no_returns && base.find('\n') == kNone && old.find('\n') != kNone &&
      Vorn::Merge_Callbacks(block, Plain_Crlf(old), base) != Plain_Crlf(merged)) {
    std::fprintf(stderr, "a file with CRLF merges unlike its twin with LF\n");
    __builtin_trap();
  }
  return 0;
}
