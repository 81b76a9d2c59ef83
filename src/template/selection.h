// Substring selection: [start,end] after an expression cuts a part out of its value.
#ifndef VORN_TEMPLATE_SELECTION_H
#define VORN_TEMPLATE_SELECTION_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Template_Internal {

struct Selected {
  std::string_view Value;  // a part of the value that was cut
  std::size_t Close;       // the ']' after which the scan goes on
};

// Open is the '[' in the working copy Text. nullopt when the selection has no ']', or no ','
// after a start bound that lies inside the value: the expansion ends.
std::optional<Selected> Select_Substring(const std::string& Text, std::size_t Open,
                                         std::string_view Value);

// A selection read once: Apply gives what Select_Substring gives for the same text and place,
// for every value. Everything the selection reads of the text is read here.
class Compiled_Selection {
 public:
  Compiled_Selection() = default;
  Compiled_Selection(const std::string& Text, std::size_t Open);
  std::optional<Selected> Apply(std::string_view Value) const;

 private:
  enum class End_Kind { kWhole, kByte, kCount };
  bool Ends_Expansion = false;  // no ']', or a quoted start byte without its closing quote
  std::size_t Close = 0;
  bool Start_Quoted = false;
  char Start_Byte = '\0';
  std::uint32_t Start_Number = 0;  // the position, or the occurrence of a quoted byte
  bool Has_Comma = false;
  End_Kind End = End_Kind::kWhole;
  char End_Byte = '\0';
  std::uint32_t End_Number = 0;
};

// True when the selection at Open, whose ']' is at Close, reads no byte of Text behind Close
// whatever the value: its quoted start byte (if any) and its ',' stand before Close.
bool Selection_Ends_At_Close(const std::string& Text, std::size_t Open, std::size_t Close);

}  // namespace Vorn::Template_Internal

#endif
