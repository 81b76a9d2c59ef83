// The sections of one file kind put together in key order.
#ifndef VORN_OUTPUT_ASSEMBLE_H
#define VORN_OUTPUT_ASSEMBLE_H

#include <string>
#include <string_view>
#include <vector>

#include "model/blocks.h"

namespace Vorn {

// The key of the one section of a kind whose text is merged into the existing file.
inline constexpr std::string_view kCallbacksKey = "callbacks";
// The blocks of one kind, in list order.
struct Kind_Blocks {
  std::string Kind;
  std::vector<Blocks_Structure> Blocks;
};

// Moves every block into its kind's group; kinds come in the order of their first block.
std::vector<Kind_Blocks> Split_By_Kind(std::vector<Blocks_Structure>& Blocks);

// "." and the kind; nothing for an empty kind or "."; the kind itself when it begins with '.'.
std::string File_Suffix(const std::string& Kind);

// True when section key Left is written before section key Right.
bool Key_Comes_Before(const std::string& Left, const std::string& Right);

// True when the blocks of a kind hold a "callbacks" section: their file is merged into.
bool Has_Callbacks_Section(const std::vector<Blocks_Structure>& Blocks);

// The texts of the blocks one after the other, in key order; equal keys keep list order.
std::string Assemble_Sections(const std::vector<Blocks_Structure>& Blocks);
// The same, letting go of each block's text as soon as it is in.
std::string Assemble_Sections(std::vector<Blocks_Structure>&& Blocks);

}  // namespace Vorn

#endif
