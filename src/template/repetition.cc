#include "template/repetition.h"

#include "template/scan_text.h"
#include "template/syntax.h"

namespace Vorn::Template_Internal {
namespace {

constexpr char kCounter = '#';

// The copies of every repetition in their places, the rest of the text as it is.
struct Unrolling {
  std::string_view Text;
  std::string Out;

  void Text_Between(std::size_t From, std::size_t To) { Out.append(Text, From, To - From); }
  Scan_Step Escape(std::size_t Backslash) {
    return Keep_Until(Backslash, Read_Escape(Text, Backslash).Next);
  }
  Scan_Step Expression(std::size_t Open) { return Keep_Until(Open, Expression_End(Text, Open)); }
  Scan_Step Repetition(std::size_t Open) {
    const Repetition_Syntax repetition = Read_Repetition(Text, Open);
    // A repetition out of form stays as it is written: the expansion ends at its '<'. What
    // follows is read on, for a scan that never gets there.
    if (repetition.Problem != Repetition_Syntax::Fault::kNone) return Keep_Until(Open, Open + 1);
    const std::string_view body =
        Text.substr(repetition.Body, repetition.Closer - repetition.Body);
    for (std::size_t copy = 0; copy < repetition.Copies(); ++copy) {
      Write_Copy(body, repetition.Value(copy), Out);
    }
    return Scan_Step::Go_On(repetition.Next);
  }

  // A construct is kept as it is written. An expression that no '>' closes runs to the end of
  // the text, where no repetition can open.
  Scan_Step Keep_Until(std::size_t From, std::size_t To) {
    if (To == kNoPosition || To > Text.size()) {
      Out.append(Text, From, kNoPosition);
      return Scan_Step::Stop();
    }
    Out.append(Text, From, To - From);
    return Scan_Step::Go_On(To);
  }
};

}  // namespace

bool May_Hold_Repetition(std::string_view Text) {
  return Text.find("<#=") != std::string_view::npos;
}

std::string Unroll_Repetitions(std::string_view Text) {
  Unrolling unrolling{Text, {}};
  unrolling.Out.reserve(Text.size());
  Scan_Constructs(Text, 0, Text.size(), unrolling);
  return std::move(unrolling.Out);
}

void Write_Copy(std::string_view Body, std::int64_t Value, std::string& Out,
                std::vector<std::size_t>* Origins) {
  for (std::size_t at = 0; at < Body.size();) {
    const char byte = Body[at];
    if (byte == '\\' && Byte_At(Body, at + 1) == kCounter) {
      // "\#" is a '#' of the text, which no later reading takes for a counter.
      Out.push_back(kCounter);
      if (Origins) Origins->push_back(at);
      at += 2;
      continue;
    }
    if (byte != kCounter) {
      // An escape is copied whole, so that the byte behind its backslash is never a counter.
      const std::size_t length = byte == '\\' && at + 1 < Body.size() ? 2 : 1;
      for (std::size_t end = at + length; at < end; ++at) {
        Out.push_back(Body[at]);
        if (Origins) Origins->push_back(at);
      }
      continue;
    }
    const std::size_t counter = at++;
    std::int64_t value = Value;
    const char sign = Byte_At(Body, at);
    if ((sign == '+' || sign == '-') && Is_Decimal_Digit(Byte_At(Body, at + 1))) {
      const Number offset = Read_Number(Body, at + 1);
      value += sign == '+' ? static_cast<std::int64_t>(offset.Value)
                           : -static_cast<std::int64_t>(offset.Value);
      at = offset.Next;
    }
    const std::string digits = std::to_string(value);
    Out += digits;
    if (Origins) Origins->insert(Origins->end(), digits.size(), counter);
  }
}

}  // namespace Vorn::Template_Internal
