// The merge of new units into a callbacks file that holds hand-written code.
#ifndef VORN_OUTPUT_MERGE_H
#define VORN_OUTPUT_MERGE_H

#include <string>

namespace Vorn {

// Adds to Old the units of Block whose first line Old does not hold yet (see note [merge]).
std::string Merge_Callbacks(const std::string& Block, std::string Old, const std::string& Base);

}  // namespace Vorn

#endif
