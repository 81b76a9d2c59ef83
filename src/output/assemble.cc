#include <algorithm>
#include <map>

#include "output/output.h"

namespace Vorn {

std::vector<Kind_Blocks> Split_By_Kind(std::vector<Converter::Blocks_Structure>& Blocks) {
  std::vector<Kind_Blocks> kinds;
  std::map<std::string, std::size_t> index_of_kind;
  for (Converter::Blocks_Structure& block : Blocks) {
    auto [entry, is_new] = index_of_kind.emplace(block.Extension, kinds.size());
    if (is_new) kinds.push_back({block.Extension, {}});
    kinds[entry->second].Blocks.push_back(std::move(block));
  }
  Blocks.clear();
  return kinds;
}

std::string File_Suffix(const std::string& Kind) {
  if (Kind.empty() || Kind == ".") return "";
  if (Kind.front() == '.') return Kind;
  return "." + Kind;
}

std::string Module_Base_Name(const std::string& Module) {
  std::string::size_type slash = Module.rfind('/');
  return slash == std::string::npos ? Module : Module.substr(slash + 1);
}

std::string Assemble_Sections(std::vector<Converter::Blocks_Structure> Blocks) {
  std::stable_sort(
      Blocks.begin(), Blocks.end(),
      [](const Converter::Blocks_Structure& Left, const Converter::Blocks_Structure& Right) {
        return Key_Comes_Before(Left.Order, Right.Order);
      });
  std::string text;
  for (const Converter::Blocks_Structure& block : Blocks) text += block.Text;
  return text;
}

namespace {

bool Has_Callbacks_Section(const std::vector<Converter::Blocks_Structure>& Blocks) {
  return std::any_of(Blocks.begin(), Blocks.end(), [](const Converter::Blocks_Structure& Block) {
    return Block.Order == kCallbacksKey;
  });
}

}  // namespace

// note [disk form]: the old text comes back from an ISO-8859-1 file, so it only ever holds
// characters up to U+00FF. Everything that goes into the new text (the blocks, the base name,
// HOME) is put into that same form first, so the new text compares equal to the file that an
// unchanged run wrote before, and the merge's search lines match what that run wrote.
std::string File_Text(const std::vector<Converter::Blocks_Structure>& Blocks,
                      const std::string& Old, const std::string& Base,
                      const std::optional<std::string>& Home) {
  const std::string base = Escape_For_Latin1(Base);
  std::optional<std::string> home;
  if (Home) home = Escape_For_Latin1(*Home);
  // A kind with a "callbacks" section is a callbacks file: all its sections, in key order, are
  // merged into the old text in this one turn, so none is dropped and none overwrites the merge.
  std::string sections = Escape_For_Latin1(Assemble_Sections(Blocks));
  std::string text =
      Has_Callbacks_Section(Blocks) ? Merge_Callbacks(sections, Old, base) : std::move(sections);
  return Finish_Text(text, base, home);
}

}  // namespace Vorn
