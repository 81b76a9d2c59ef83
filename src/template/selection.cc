#include "template/selection.h"

#include <cstdint>

#include "template/expand.h"
#include "template/scan_text.h"

namespace Vorn::Template_Internal {
namespace {

// Positions count from 1 and bounds are inclusive; 64 bits keep start + count - 1 from wrapping.
using Position = std::uint64_t;

struct Quoted_Byte {
  char Byte;
  std::size_t Closing_Search;  // where the search for the closing quote starts
};

// Quote is the opening "'" of a bound. A backslash after it starts an escape; the closing quote
// is then searched after the escape letter, so "'\''" quotes a "'".
Quoted_Byte Read_Quoted_Byte(const std::string& Text, std::size_t Quote) {
  if (Byte_At(Text, Quote + 1) == '\\') {
    // An escape of value 0, such as '\0', names a byte that occurs in no value.
    return {FormatCharacter(Text.c_str() + Quote + 1), Quote + 3};
  }
  return {Byte_At(Text, Quote + 1), Quote + 2};
}

// One after the Count-th occurrence of Byte in Value, or 0 when there is no such occurrence.
Position After_Occurrence(std::string_view Value, char Byte, std::uint32_t Count) {
  if (Count == 0) return 0;  // "'c'0" names no occurrence, so the value becomes empty.
  std::size_t found = kNoPosition;
  for (std::uint32_t seen = 0; seen < Count; ++seen) {
    found = Value.find(Byte, found == kNoPosition ? 0 : found + 1);
    if (found == kNoPosition) return 0;
  }
  return found + 2;
}

struct Start_Bound {
  Position Start;
  std::size_t Comma_Search;  // where the search for the ',' starts
};

// A quoted start byte without its closing quote ends the expansion, as other bad selections do.
std::optional<Start_Bound> Read_Start(const std::string& Text, std::size_t Open,
                                      std::string_view Value) {
  const std::size_t bound = Skip_Blanks(Text, Open + 1);
  if (Byte_At(Text, bound) != '\'') return Start_Bound{Read_Number(Text, bound).Value, Open + 1};

  const Quoted_Byte quoted = Read_Quoted_Byte(Text, bound);
  const std::size_t closing = Text.find('\'', quoted.Closing_Search);
  if (closing == kNoPosition) return std::nullopt;
  const std::size_t after = Skip_Blanks(Text, closing + 1);
  const std::uint32_t count =
      Is_Decimal_Digit(Byte_At(Text, after)) ? Read_Number(Text, after).Value : 1;
  return Start_Bound{After_Occurrence(Value, quoted.Byte, count), closing + 1};
}

Position Read_End(const std::string& Text, std::size_t Comma, std::string_view Value,
                  Position Start) {
  const std::size_t bound = Skip_Blanks(Text, Comma + 1);
  const char first = Byte_At(Text, bound);
  if (first == '.') return Value.size();
  if (first == '\'') {
    // Only the byte counts; whatever follows it up to the ']' is ignored.
    const std::size_t found = Value.find(Read_Quoted_Byte(Text, bound).Byte, Start - 1);
    return found == kNoPosition ? Value.size() : found;
  }
  return Start + Read_Number(Text, bound).Value - 1;
}

}  // namespace

std::optional<Selected> Select_Substring(const std::string& Text, std::size_t Open,
                                         std::string_view Value) {
  const std::size_t close = Text.find(']', Open + 1);
  if (close == kNoPosition) return std::nullopt;
  const std::optional<Start_Bound> start = Read_Start(Text, Open, Value);
  if (!start) return std::nullopt;
  if (start->Start == 0 || start->Start > Value.size()) return Selected{"", close};

  const std::size_t comma = Text.find(',', start->Comma_Search);
  if (comma == kNoPosition) return std::nullopt;
  Position end = Read_End(Text, comma, Value, start->Start);
  if (end > Value.size()) end = Value.size();
  if (end < start->Start) return Selected{"", close};
  return Selected{Value.substr(start->Start - 1, end - start->Start + 1), close};
}

// The reads of Read_Start and Read_End that depend on the text alone, done once.
Compiled_Selection::Compiled_Selection(const std::string& Text, std::size_t Open) {
  Close = Text.find(']', Open + 1);
  if (Close == kNoPosition) {
    Ends_Expansion = true;
    return;
  }
  std::size_t comma_search = Open + 1;
  const std::size_t bound = Skip_Blanks(Text, Open + 1);
  if (Byte_At(Text, bound) == '\'') {
    const Quoted_Byte quoted = Read_Quoted_Byte(Text, bound);
    const std::size_t closing = Text.find('\'', quoted.Closing_Search);
    if (closing == kNoPosition) {
      Ends_Expansion = true;
      return;
    }
    const std::size_t after = Skip_Blanks(Text, closing + 1);
    Start_Quoted = true;
    Start_Byte = quoted.Byte;
    Start_Number = Is_Decimal_Digit(Byte_At(Text, after)) ? Read_Number(Text, after).Value : 1;
    comma_search = closing + 1;
  } else {
    Start_Number = Read_Number(Text, bound).Value;
  }
  const std::size_t comma = Text.find(',', comma_search);
  Has_Comma = comma != kNoPosition;
  if (!Has_Comma) return;
  const std::size_t end_bound = Skip_Blanks(Text, comma + 1);
  const char first = Byte_At(Text, end_bound);
  if (first == '.') {
    End = End_Kind::kWhole;
  } else if (first == '\'') {
    End = End_Kind::kByte;
    End_Byte = Read_Quoted_Byte(Text, end_bound).Byte;
  } else {
    End = End_Kind::kCount;
    End_Number = Read_Number(Text, end_bound).Value;
  }
}

// Select_Substring with the readings of the text taken from the compiled selection.
std::optional<Selected> Compiled_Selection::Apply(std::string_view Value) const {
  if (Ends_Expansion) return std::nullopt;
  const Position start =
      Start_Quoted ? After_Occurrence(Value, Start_Byte, Start_Number) : Position{Start_Number};
  if (start == 0 || start > Value.size()) return Selected{"", Close};
  if (!Has_Comma) return std::nullopt;
  Position end = Value.size();
  if (End == End_Kind::kByte) {
    const std::size_t found = Value.find(End_Byte, start - 1);
    end = found == kNoPosition ? Value.size() : found;
  } else if (End == End_Kind::kCount) {
    end = start + End_Number - 1;
  }
  if (end > Value.size()) end = Value.size();
  if (end < start) return Selected{"", Close};
  return Selected{Value.substr(start - 1, end - start + 1), Close};
}

// Every other read stops at the ']' at the latest: blanks and digits end there, and a quoted
// byte or its escape is read at most up to it.
bool Selection_Ends_At_Close(const std::string& Text, std::size_t Open, std::size_t Close) {
  const std::size_t bound = Skip_Blanks(Text, Open + 1);
  std::size_t comma_search = Open + 1;
  if (Byte_At(Text, bound) == '\'') {
    const std::size_t closing = Text.find('\'', Read_Quoted_Byte(Text, bound).Closing_Search);
    if (closing == kNoPosition || closing >= Close) return false;
    comma_search = closing + 1;
  }
  const std::size_t comma = Text.find(',', comma_search);
  return comma != kNoPosition && comma < Close;
}

}  // namespace Vorn::Template_Internal
