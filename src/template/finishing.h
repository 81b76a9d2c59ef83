// The finishing pass over an expanded block text: case folding and backslash removal.
#ifndef VORN_TEMPLATE_FINISHING_H
#define VORN_TEMPLATE_FINISHING_H

#include <string>
#include <string_view>

namespace Vorn::Template_Internal {

// "+(" ... ")" folds to upper case and "-(" ... ")" to lower case (no nesting, the first ')'
// closes, the end of the text closes too); outside them a backslash takes the next byte
// literally and a trailing backslash vanishes.
std::string Finish_Output(std::string_view Expanded);

}  // namespace Vorn::Template_Internal

#endif
