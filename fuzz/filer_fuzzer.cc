// The filing of block texts into sections (exclusive and "before" joins), checked against a
// plain rendering of the merge rule that searches each section afresh.
// Input: a run of filings, each one control byte and a text ended by NUL. The control byte
// picks the kind (bit 0), the key (bits 1-2: one of three, or none), "exclusive" (bit 3),
// "before" (bit 4) and how many times the text is repeated (bits 5-7: 1 to 128 times), so that
// sections grow long enough for the filer's filter to take part.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "walk/block_filer.h"

namespace {

using Blocks = std::vector<Vorn::Blocks_Structure>;

struct Filing {
  Vorn::Block_Name Name;
  std::string Text;
};

std::vector<Filing> Read_Filings(const std::uint8_t* Data, std::size_t Size) {
  static const char* const kKinds[] = {"h", "cc"};
  static const char* const kKeys[] = {"", "01", "50", "callbacks"};
  std::vector<Filing> filings;
  std::size_t at = 0;
  while (at < Size) {
    const std::uint8_t control = Data[at++];
    std::string piece;
    while (at < Size && Data[at] != '\0') piece.push_back(static_cast<char>(Data[at++]));
    ++at;
    Filing filing;
    filing.Name.Kind = kKinds[control & 1];
    filing.Name.Key = kKeys[(control >> 1) & 3];
    filing.Name.Third = (control & 8) ? "exclusive" : "noexcluse";
    filing.Name.Fourth = (control & 16) ? "before" : "";
    for (int times = 1 << ((control >> 5) & 7); times > 0; --times) filing.Text += piece;
    filings.push_back(std::move(filing));
  }
  return filings;
}

void Plain_File(Blocks& List, const Filing& Filing) {
  for (Vorn::Blocks_Structure& entry : List) {
    if (Filing.Name.Key.empty() || entry.Extension != Filing.Name.Kind ||
        entry.Order != Filing.Name.Key) {
      continue;
    }
    if (Filing.Name.Third == "exclusive" && entry.Text.find(Filing.Text) != std::string::npos) {
      return;
    }
    entry.Text =
        Filing.Name.Fourth == "before" ? Filing.Text + entry.Text : entry.Text + Filing.Text;
    return;
  }
  List.push_back({Filing.Name.Kind, Filing.Name.Key.empty() ? Vorn::kDefaultKey : Filing.Name.Key,
                  Filing.Text});
}

bool Same(const Blocks& Left, const Blocks& Right) {
  if (Left.size() != Right.size()) return false;
  for (std::size_t i = 0; i < Left.size(); ++i) {
    if (Left[i].Extension != Right[i].Extension || Left[i].Order != Right[i].Order ||
        Left[i].Text != Right[i].Text) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::vector<Filing> filings = Read_Filings(Data, Size);
  // The filer also takes up a list that already holds a section.
  Blocks filed = {{"h", "50", "already there\n"}};
  Blocks plain = filed;
  {
    Vorn::Block_Filer filer(filed);
    for (const Filing& filing : filings) filer.File(filing.Name, filing.Text);
  }
  for (const Filing& filing : filings) Plain_File(plain, filing);
  if (!Same(filed, plain)) {
    std::fprintf(stderr, "the filer's sections differ from the plain merge rule's\n");
    __builtin_trap();
  }
  return 0;
}
