#include "output/output.h"

namespace Vorn {

// Placeholder until the output assembly lands.
bool Save_Output(const std::string&, std::vector<Converter::Blocks_Structure>& Blocks) {
  Blocks.clear();
  return true;
}

}  // namespace Vorn
