// What a run does to one file, as a dry run foresees it.
#ifndef VORN_MODEL_FILE_CHANGE_H
#define VORN_MODEL_FILE_CHANGE_H

#include <string>

namespace Vorn {

// A file that Save_Convertion writes, as a dry run foresees it.
struct File_Change {
  enum class Kind { kNew, kChanged, kMerged };  // kMerged: new units merged into the file
  std::string Name;
  Kind What = Kind::kNew;
};

}  // namespace Vorn

#endif
