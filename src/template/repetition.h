// Repetitions unrolled: the text that the expansion and the compilation read in place of a
// text that holds repetitions (note [repetition] in template/syntax.h).
#ifndef VORN_TEMPLATE_REPETITION_H
#define VORN_TEMPLATE_REPETITION_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Template_Internal {

// True when Text may hold a repetition: only then is there anything to unroll.
bool May_Hold_Repetition(std::string_view Text);

// Text with every repetition replaced by its copies; a repetition out of form, and everything
// behind it, stay as they are. Text must be NUL-ended behind its view.
std::string Unroll_Repetitions(std::string_view Text);

// Appends the copy of Body for the counter's value Value to Out. When Origins is given, it
// gets the position in Body of each byte appended.
void Write_Copy(std::string_view Body, std::int64_t Value, std::string& Out,
                std::vector<std::size_t>* Origins = nullptr);

}  // namespace Vorn::Template_Internal

#endif
