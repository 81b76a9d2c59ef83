// The block list: what the walk makes of a Glade file and the output turns into files.
#ifndef VORN_MODEL_BLOCKS_H
#define VORN_MODEL_BLOCKS_H

#include <string>

namespace Vorn {

// One section of one output file.
struct Blocks_Structure {
  std::string Extension;  // the kind: selects the output file
  std::string Order;      // the section key: orders the sections of a file
  std::string Text;       // the section's text, UTF-8
};

}  // namespace Vorn

#endif
