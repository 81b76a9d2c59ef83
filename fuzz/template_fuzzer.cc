// Template expansion with a fuzzed template against a fixed window, in both modes.
// Input: one byte that picks the element, then the template (cut at its first NUL, as the
// rule document's texts are).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_window.h"
#include "template/expand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const Vorn::Fuzz::Window window;
  if (Size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(Data + 1), Size - 1);
  const xmlNodePtr node = window.Element(Data[0]);

  const std::string made = Vorn::MakeOutput(text.c_str(), node, window.Root());
  const std::string expanded = Vorn::PrepareOutput(text.c_str(), node, window.Root(), false);
  const std::string condition = Vorn::PrepareOutput(text.c_str(), node, window.Root(), true);
  // A result ends at its first NUL, so it never holds one; finishing only takes bytes away.
  if (expanded.find('\0') != std::string::npos) __builtin_trap();
  if (made.size() > expanded.size()) __builtin_trap();
  if (condition != "" && condition != "Vorn" && condition != Vorn::kConditionFalse) {
    __builtin_trap();
  }
  return 0;
}
