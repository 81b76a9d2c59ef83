// The refusal of a run whose outputs would replace one of its inputs.
#ifndef VORN_DISK_INPUTS_KEPT_H
#define VORN_DISK_INPUTS_KEPT_H

#include <string>
#include <vector>

#include "model/blocks.h"
#include "model/diagnostic.h"

namespace Vorn {

// None when no input of the run is a file that the run would replace; otherwise the error,
// whose text names both. Inputs are compared with every output of Module that Blocks make,
// and with its backup, by file identity: a link or another spelling of the path counts too.
struct Run_Input {
  std::string What;  // "Source document", "Rules document"
  std::string Name;
};
[[nodiscard]] Error Check_Inputs_Kept(const std::vector<Run_Input>& Inputs,
                                      const std::string& Module,
                                      const std::vector<Blocks_Structure>& Blocks);

}  // namespace Vorn

#endif
