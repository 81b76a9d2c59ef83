// The files of the block list written, or foreseen in a dry run.
#ifndef VORN_DISK_SAVE_OUTPUT_H
#define VORN_DISK_SAVE_OUTPUT_H

#include <optional>
#include <string>
#include <vector>

#include "disk/disk.h"
#include "model/blocks.h"
#include "model/diagnostic.h"
#include "model/file_change.h"

namespace Vorn {

// What a run takes from its environment, which the program reads and hands down.
struct Run_Environment {
  std::optional<std::string> Home;       // HOME: what the "~" of "~/" becomes; none keeps it
  std::optional<std::string> Lock_Wait;  // VORN_GLADE_LOCK_WAIT as written; none: 60 seconds
};

// Writes one file per kind under the module name and empties Blocks. Returns false when
// a file that had to change could not be written; what the run has to say goes to Said.
// Every file is replaced through Disk (note [disk interface]).
[[nodiscard]] bool Save_Output(const std::string& Module, std::vector<Blocks_Structure>& Blocks,
                               const Run_Environment& Environment, Diagnostic_Sink& Said,
                               Disk_Interface& Disk = Default_Disk());

// Everything Save_Output does but the writing: reads each file, computes its text and adds to
// Changes, in the order in which Save_Output writes them, the files whose text changes. Only
// what the texts show is foreseen: a file that a real run finds read-only is still listed.
// Returns false when a file that had to change could not be read.
[[nodiscard]] bool Preview_Output(const std::string& Module,
                                  std::vector<Blocks_Structure>& Blocks,
                                  std::vector<File_Change>& Changes,
                                  const Run_Environment& Environment, Diagnostic_Sink& Said);

}  // namespace Vorn

#endif
