// The files of the block list written, or foreseen in a dry run.
#ifndef VORN_DISK_SAVE_OUTPUT_H
#define VORN_DISK_SAVE_OUTPUT_H

#include <string>
#include <vector>

#include "model/blocks.h"
#include "model/file_change.h"

namespace Vorn {

// Writes each message of the rules on standard error, one line each, after the program's name.
void Tell_Messages(const std::vector<std::string>& Messages);

// Writes one file per kind under the module name and empties Blocks. Returns false when
// a file that had to change could not be written (the reason is on standard error).
[[nodiscard]] bool Save_Output(const std::string& Module,
                               std::vector<Blocks_Structure>& Blocks);

// Everything Save_Output does but the writing: reads each file, computes its text and adds to
// Changes, in the order in which Save_Output writes them, the files whose text changes. Only
// what the texts show is foreseen: a file that a real run finds read-only is still listed.
// Returns false when a file that had to change could not be read.
[[nodiscard]] bool Preview_Output(const std::string& Module,
                                  std::vector<Blocks_Structure>& Blocks,
                                  std::vector<File_Change>& Changes);

}  // namespace Vorn

#endif
