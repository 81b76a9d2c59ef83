// Path queries with a fuzzed path, match pattern and follow-up path against a fixed window.
// Input: one byte that picks the start element, then path NUL pattern NUL follow-up.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_window.h"
#include "paths/search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const Vorn::Fuzz::Window window;
  if (Size == 0) return 0;
  std::vector<std::string> parts = Vorn::Fuzz::Split_At_Nul(Data + 1, Size - 1, 3);
  // Without a pattern the expander asks for any value, as for a bare <path>.
  std::string pattern = parts.size() > 1 ? parts[1] : "*";
  std::string name;
  std::string value = pattern;
  const bool found = Vorn::PropSearch(parts[0], window.Element(Data[0]), window.Root(), name, value,
                                      parts.size() > 2 ? parts[2] : "");
  // A failed search always hands back the not-found marker.
  if (!found && value != Vorn::kNotFound) __builtin_trap();
  return 0;
}
