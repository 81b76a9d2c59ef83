// The text one output file must hold, computed apart from the disk.
#ifndef VORN_OUTPUT_FILE_TEXT_H
#define VORN_OUTPUT_FILE_TEXT_H

#include <optional>
#include <string>
#include <vector>

#include "model/blocks.h"

namespace Vorn {

// The finished text a file of this kind must hold, in its on-disk form (see note [disk form]),
// given the file's old text (UTF-8, as read back from disk).
std::string File_Text(const std::vector<Blocks_Structure>& Blocks,
                      const std::string& Old, const std::string& Base,
                      const std::optional<std::string>& Home);
// The same, taking the blocks' texts over.
std::string File_Text(std::vector<Blocks_Structure>&& Blocks, const std::string& Old,
                      const std::string& Base, const std::optional<std::string>& Home);

}  // namespace Vorn

#endif
