// The form check of the template language: a rule text read as the expander reads it.
#include "template/form_check.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "template/branches.h"
#include "template/escapes.h"
#include "template/expression.h"
#include "template/repetition.h"
#include "template/scan_text.h"
#include "template/syntax.h"

namespace Vorn {

using Template_Internal::Branches;
using Template_Internal::Comparison_Syntax;
using Template_Internal::Conditional_Syntax;
using Template_Internal::Escape_Syntax;
using Template_Internal::Expression_Syntax;
using Template_Internal::Find_Unescaped;
using Template_Internal::Is_Decimal_Digit;
using Template_Internal::kNoPosition;
using Template_Internal::Read_Comparison;
using Template_Internal::Read_Conditional;
using Template_Internal::Read_Escape;
using Template_Internal::Read_Expression;
using Template_Internal::Read_Number;
using Template_Internal::Read_Repetition;
using Template_Internal::Repetition_Syntax;
using Template_Internal::Write_Copy;
using Template_Internal::Scan_Constructs;
using Template_Internal::Scan_Step;
using Template_Internal::Skip_Blanks;

namespace {

// What the checker gives back in place of a position once it has found a fault.
constexpr std::size_t kFault = kNoPosition;

class Form_Check {
 public:
  // In_Copy: the text is a copy of a repetition's body, which holds no repetition.
  explicit Form_Check(std::string_view Checked, bool In_Copy = false)
      : Whole(Checked), In_Copy(In_Copy) {}

  Form_Report Template() {
    Scan_Text(0, Text.size());
    return std::move(Report);
  }

  Form_Report Condition_List() {
    Scan_Conditions();
    return std::move(Report);
  }

 private:
  // Between conditions the walk passes over control bytes, spaces and every byte of a
  // non-ASCII character.
  static bool Is_List_Blank(char Byte) {
    const unsigned char value = static_cast<unsigned char>(Byte);
    return value <= 0x20 || value >= 0x80;
  }

  // Keeps the first fault found; gives kFault for the scan functions to hand back.
  std::size_t Fail(const char* What, std::size_t At) {
    if (!Report.Fault) Report.Fault = Form_Fault{What, At};
    return kFault;
  }

  // Gives the end of the list, or kFault.
  std::size_t Scan_Conditions() {
    std::size_t at = 0;
    for (;;) {
      while (at < Text.size() && Is_List_Blank(Text[at])) ++at;
      if (at == Text.size()) return at;
      if (Text[at] != '<') return Fail("stray byte where a condition should begin", at);
      const std::size_t close = Find_Unescaped(Text, at + 1, '>');
      if (close == kNoPosition) return Fail("condition without its '>'", at);
      const std::size_t open_quote = Find_Unescaped(Text, close + 1, '"');
      if (open_quote == kNoPosition) return Fail("condition without its opening quote", at);
      const std::size_t close_quote = Find_Unescaped(Text, open_quote + 1, '"');
      if (close_quote == kNoPosition) return Fail("condition without its closing quote", at);
      // The walk hands the expander the condition from its '<' through its closing quote.
      const std::size_t end = Scan_Expression(at, close_quote + 1, true);
      if (end == kFault) return kFault;
      if (end != close_quote + 1) return Fail("condition whose comparison ends early", at);
      at = end;
    }
  }

  // Template text from Begin to End; gives End, or kFault. See note [one scanner].
  std::size_t Scan_Text(std::size_t Begin, std::size_t End) {
    struct Visitor {
      Form_Check& Check;
      std::size_t End;
      void Text_Between(std::size_t, std::size_t) {}
      Scan_Step Escape(std::size_t Backslash) { return Step(Check.Scan_Escape(Backslash, End)); }
      Scan_Step Expression(std::size_t Open) {
        return Step(Check.Scan_Expression(Open, End, false));
      }
      Scan_Step Repetition(std::size_t Open) { return Step(Check.Scan_Repetition(Open, End)); }
      static Scan_Step Step(std::size_t Next) {
        return Next == kFault ? Scan_Step::Stop() : Scan_Step::Go_On(Next);
      }
    } visit{*this, End};
    return Scan_Constructs(Text, Begin, End, visit) ? End : kFault;
  }

  std::size_t Scan_Escape(std::size_t Backslash, std::size_t End) {
    const Escape_Syntax escape = Read_Escape(Text, Backslash);
    if (escape.What == Escape_Syntax::Kind::kEndsText || Backslash + 1 >= End) {
      return Fail("backslash at the end", Backslash);
    }
    // A zero byte would cut the block text where it stands.
    if (escape.What == Escape_Syntax::Kind::kByte && escape.Byte == '\0') {
      return Fail("escape of the zero byte", Backslash);
    }
    return escape.Next;
  }

  // Open is a '<'; gives the position after the expression with its selection and comparison.
  std::size_t Scan_Expression(std::size_t Open, std::size_t End, bool Condition_Mode) {
    const Expression_Syntax expression = Read_Expression(Text, Open);
    if (expression.Close == kNoPosition || expression.Close >= End) {
      return Fail("'<' without '>'", Open);
    }
    if (!expression.Inputs) return Fail("filtered path without its quotes, '?' or ';'", Open);
    const std::string& filters = expression.Inputs->Filters;
    for (std::size_t at = 0; at < filters.size();) {
      std::size_t end = filters.find(' ', at);
      if (end == std::string::npos) end = filters.size();
      if (end > at + 1) Report.Filter_Words.push_back(filters.substr(at + 1, end - at - 1));
      at = Skip_Blanks(filters, end);
    }
    const std::string_view bounded = Text.substr(0, End);
    std::size_t next = std::min(expression.Follower, End);
    std::size_t after = expression.Close + 1;
    if (next < End && Text[next] == '[') {
      after = Scan_Selection(next, End);
      if (after == kFault) return kFault;
      next = Skip_Blanks(bounded, after);
    }
    if (next < End && (Text[next] == '=' || Text[next] == '!')) {
      return Scan_Comparison(next, End, Condition_Mode);
    }
    if (Condition_Mode) return Fail("condition without a comparison", Open);
    return after;
  }

  // Open is a '['; gives the position after its ']'. Every bound is checked for its form, also
  // those that a short value would never reach.
  std::size_t Scan_Selection(std::size_t Open, std::size_t End) {
    const std::size_t close = Text.substr(0, End).find(']', Open + 1);
    if (close == kNoPosition) return Fail("selection without ']'", Open);
    const std::string_view inside = Text.substr(0, close);
    std::size_t at = Skip_Blanks(inside, Open + 1);
    if (at < close && Text[at] == '\'') {
      at = Scan_Quoted_Byte(at, close);
      if (at == kFault) return kFault;
      at = Skip_Blanks(inside, at);
      if (at < close && Is_Decimal_Digit(Text[at])) {
        at = Read_Number(inside, at).Next;
      }
    } else if (at < close && Is_Decimal_Digit(Text[at])) {
      at = Read_Number(inside, at).Next;
    } else {
      return Fail("start bound that is neither a number nor a quoted byte", Open);
    }
    at = Skip_Blanks(inside, at);
    if (at >= close || Text[at] != ',') return Fail("selection without ','", Open);
    at = Skip_Blanks(inside, at + 1);
    if (at < close && Text[at] == '\'') {
      // Whatever stands between a quoted end byte and the ']' is ignored ([2,'_'2]).
      return Scan_Quoted_Byte(at, close) == kFault ? kFault : close + 1;
    }
    if (at < close && Text[at] == '.') {
      ++at;
    } else if (at < close && Is_Decimal_Digit(Text[at])) {
      at = Read_Number(inside, at).Next;
    } else {
      return Fail("end bound that is neither '.', a number nor a quoted byte", Open);
    }
    if (Skip_Blanks(inside, at) != close) return Fail("text after the end bound", Open);
    return close + 1;
  }

  // Open is the '<' of a repetition; gives the position behind its "<#>". Each copy is held
  // to the form on its own, and a body that makes no copy as the copy it would make first.
  std::size_t Scan_Repetition(std::size_t Open, std::size_t End) {
    using Fault = Repetition_Syntax::Fault;
    if (In_Copy) return Fail("repetition inside a repetition", Open);
    const Repetition_Syntax repetition = Read_Repetition(Text, Open);
    switch (repetition.Problem) {
      case Fault::kNone:
        break;
      case Fault::kRange:
        return Fail("repetition whose range is not FROM,TO or FROM,TO,STEP", Open);
      case Fault::kStep:
        return Fail("repetition whose step is 0", Open);
      case Fault::kCopies:
        return Fail("repetition of more than 1024 copies", Open);
      case Fault::kNested:
        return Fail("repetition inside a repetition", Open);
      case Fault::kNoCloser:
        return Fail("repetition without its <#>", Open);
    }
    if (repetition.Next > End) return Fail("repetition without its <#>", Open);
    const std::string_view body =
        Text.substr(repetition.Body, repetition.Closer - repetition.Body);
    const std::size_t copies = std::max<std::size_t>(repetition.Copies(), 1);
    for (std::size_t copy = 0; copy < copies; ++copy) {
      std::string text;
      std::vector<std::size_t> origins;
      Write_Copy(body, repetition.Value(copy), text, &origins);
      Form_Report checked = Form_Check(text, true).Template();
      if (copy == 0) {
        for (std::string& word : checked.Filter_Words) Report.Filter_Words.push_back(std::move(word));
      }
      if (!checked.Fault) continue;
      const std::size_t byte = checked.Fault->Byte;
      if (!Report.Fault) {
        Report.Fault = Form_Fault{
            checked.Fault->What + " where # is " + std::to_string(repetition.Value(copy)),
            repetition.Body + (byte < origins.size() ? origins[byte] : body.size())};
      }
      return kFault;
    }
    return repetition.Next;
  }

  // Quote is a '\'' before Limit; gives the position after the closing quote.
  std::size_t Scan_Quoted_Byte(std::size_t Quote, std::size_t Limit) {
    // An escaped byte is searched for its closing quote after the escape letter.
    const std::size_t from = Quote + 1 < Limit && Text[Quote + 1] == '\\' ? Quote + 3 : Quote + 2;
    const std::size_t closing = from < Limit ? Text.substr(0, Limit).find('\'', from) : kNoPosition;
    if (closing == kNoPosition) return Fail("quoted byte without its closing quote", Quote);
    return closing + 1;
  }

  // Operator is the '=' or '!'; gives the position after the comparison and, in templates, after
  // the terminator of its branches.
  std::size_t Scan_Comparison(std::size_t Operator, std::size_t End, bool Condition_Mode) {
    const Comparison_Syntax comparison = Read_Comparison(Text, Operator);
    if (comparison.Open_Quote >= End || Text[comparison.Open_Quote] != '"') {
      return Fail("comparison without its opening quote", Operator);
    }
    const std::size_t close_quote = comparison.Close_Quote;
    if (close_quote == kNoPosition || close_quote >= End) {
      return Fail("comparison without its closing quote", Operator);
    }
    if (Condition_Mode) return close_quote + 1;
    const Conditional_Syntax conditional = Read_Conditional(Text, close_quote);
    const std::size_t question = conditional.Question;
    if (question >= End || Text[question] != '?') {
      return Fail("comparison without '?'", Operator);
    }
    const std::optional<Branches>& branches = conditional.Found;
    if (!branches || branches->Terminator >= End) {
      return Fail("conditional without its ':' or ';'", question);
    }
    if (Scan_Text(question + 1, branches->Separator) == kFault) return kFault;
    if (Scan_Text(branches->Separator + 1, branches->Terminator) == kFault) return kFault;
    return branches->Terminator + 1;
  }

  // A copy, so that every read of an escape or a number ends at its NUL.
  const std::string Whole;
  const std::string_view Text{Whole};
  const bool In_Copy;
  Form_Report Report;
};

}  // namespace


std::string Form_Report::Fault_Text() const {
  if (!Fault) return "";
  return Fault->What + " at byte " + std::to_string(Fault->Byte);
}

Form_Report Check_Template_Form(std::string_view Text) { return Form_Check(Text).Template(); }

Form_Report Check_Condition_List_Form(std::string_view Text) {
  return Form_Check(Text).Condition_List();
}

}  // namespace Vorn
