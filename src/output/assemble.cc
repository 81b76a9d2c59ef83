#include <algorithm>
#include <map>

#include "output/assemble.h"
#include "output/charset.h"
#include "output/file_text.h"
#include "output/finish.h"
#include "output/merge.h"

namespace Vorn {

std::vector<Kind_Blocks> Split_By_Kind(std::vector<Blocks_Structure>& Blocks) {
  std::vector<Kind_Blocks> kinds;
  std::map<std::string, std::size_t> index_of_kind;
  for (Blocks_Structure& block : Blocks) {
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

namespace {

// The blocks are put in order by reference, and the text is made once at its full size.
template <typename Block_List, typename Take>
std::string Assemble_In_Order(Block_List& Blocks, Take Take_Text) {
  std::vector<decltype(&*Blocks.begin())> ordered;
  ordered.reserve(Blocks.size());
  std::size_t size = 0;
  for (auto& block : Blocks) {
    ordered.push_back(&block);
    size += block.Text.size();
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto* Left, const auto* Right) {
    return Key_Comes_Before(Left->Order, Right->Order);
  });
  std::string text;
  text.reserve(size);
  for (auto* block : ordered) Take_Text(text, *block);
  return text;
}

}  // namespace

std::string Assemble_Sections(const std::vector<Blocks_Structure>& Blocks) {
  return Assemble_In_Order(Blocks, [](std::string& Text, const Blocks_Structure& Block) {
    Text += Block.Text;
  });
}

std::string Assemble_Sections(std::vector<Blocks_Structure>&& Blocks) {
  return Assemble_In_Order(Blocks, [](std::string& Text, Blocks_Structure& Block) {
    Text += Block.Text;
    std::string().swap(Block.Text);
  });
}

bool Has_Callbacks_Section(const std::vector<Blocks_Structure>& Blocks) {
  return std::any_of(Blocks.begin(), Blocks.end(), [](const Blocks_Structure& Block) {
    return Block.Order == kCallbacksKey;
  });
}

namespace {

// A file name in a text: each byte stands for the ISO-8859-1 character of its value.
std::string Name_As_Text(const std::string& Bytes) {
  return Latin1_To_Utf8(Bytes);
}

}  // namespace

// note [disk form]: the old text comes back from an ISO-8859-1 file, so it only ever holds
// characters up to U+00FF. Everything that goes into the new text is put into that same form
// first, so the new text compares equal to the file that an unchanged run wrote before, and
// the merge's search lines match what that run wrote. The blocks are escaped for ISO-8859-1;
// the base name and HOME, which name files, are taken byte for byte, so the file gets the very
// bytes the file system names them with and an include or a makefile rule finds its file
// ("janela\u20AC.h" would name none).
std::string File_Text(const std::vector<Blocks_Structure>& Blocks,
                      const std::string& Old, const std::string& Base,
                      const std::optional<std::string>& Home) {
  return File_Text(std::vector<Blocks_Structure>(Blocks), Old, Base, Home);
}

std::string File_Text(std::vector<Blocks_Structure>&& Blocks, const std::string& Old,
                      const std::string& Base, const std::optional<std::string>& Home) {
  const std::string base = Name_As_Text(Base);
  std::optional<std::string> home;
  if (Home) home = Name_As_Text(*Home);
  // A kind with a "callbacks" section is a callbacks file: all its sections, in key order, are
  // merged into the old text in this one turn, so none is dropped and none overwrites the merge.
  const bool callbacks = Has_Callbacks_Section(Blocks);
  std::string sections = Escape_For_Latin1(Assemble_Sections(std::move(Blocks)));
  std::string text = callbacks ? Merge_Callbacks(sections, Old, base) : std::move(sections);
  return Finish_Text(std::move(text), base, home);
}

}  // namespace Vorn
