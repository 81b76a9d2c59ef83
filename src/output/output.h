// Turning the block list into files: sections in key order, callbacks merged,
// placeholders expanded, ISO-8859-1 on disk, backups of what changes.
#ifndef VORN_OUTPUT_OUTPUT_H
#define VORN_OUTPUT_OUTPUT_H

#include <string>
#include <vector>

#include "driver/converter.h"

namespace Vorn {

// Writes one file per kind under the module name and empties Blocks. Returns false when
// a file that had to change could not be written (the reason is on standard error).
[[nodiscard]] bool Save_Output(const std::string& Module,
                               std::vector<Converter::Blocks_Structure>& Blocks);

}  // namespace Vorn

#endif
