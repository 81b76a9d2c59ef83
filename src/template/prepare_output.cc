#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "paths/search.h"
#include "template/branches.h"
#include "template/comparison.h"
#include "template/escapes.h"
#include "template/expand.h"
#include "template/expression.h"
#include "template/filters.h"
#include "template/repetition.h"
#include "template/scan_text.h"
#include "template/selection.h"
#include "template/syntax.h"

namespace Vorn {
namespace {

using namespace Template_Internal;

// Condition mode's answer when an inequality test meets a path that does not resolve.
constexpr const char* kHoldsUnresolved = "Vorn";
// Condition mode's answer when a comparison holds.
constexpr const char* kHolds = "";

// What one step of the scan tells the main loop: go on at Next, or end the expansion.
struct Step {
  std::size_t Next = 0;
  bool Ends = false;
  const char* Verdict = kConditionFalse;  // condition mode's result when the expansion ends

  static Step Go_On(std::size_t Next) { return {Next, false, kConditionFalse}; }
  static Step End() { return {0, true, kConditionFalse}; }
  static Step Decide(const char* Verdict) { return {0, true, Verdict}; }
};

// One expansion: a single left-to-right scan over a working copy of the template. Branch
// selection rewrites the copy in place (see note [selection]).
class Expansion {
 public:
  Expansion(const char* Template, xmlNodePtr Node, xmlNodePtr Root, bool Condition_Mode,
            const Expansion_Context* Context)
      : Text(May_Hold_Repetition(Template) ? Unroll_Repetitions(Template) : std::string(Template)),
        Node(Node), Root(Root), Condition_Mode(Condition_Mode), Context(Context) {
    // Results have no cap: a long block comes out whole, growing the text as it needs.
    Output.reserve(Text.size() + 64);
  }

  std::string Run() {
    // See note [one scanner]. The text is rewritten in place as branches are chosen, never
    // moved or resized, so the scan's view of it stays valid.
    const bool reached_end = Scan_Constructs(Text, 0, kNoPosition, *this);
    return Finish(reached_end ? Step::End() : Last);
  }

  // The visitor's side of the scan.
  void Text_Between(std::size_t From, std::size_t To) { Output.append(Text, From, To - From); }
  Scan_Step Escape(std::size_t Backslash) { return Continue(Scan_Escape(Backslash)); }
  Scan_Step Expression(std::size_t Open) { return Continue(Scan_Expression(Open)); }
  // The text is unrolled (note [repetition]): one that is still there is out of form, and an
  // expression out of form ends the expansion.
  Scan_Step Repetition(std::size_t Open) { return Expression(Open); }

 private:
  std::string Finish(const Step& Last) {
    if (Condition_Mode) return Last.Verdict;
    // An escape whose value is 0 cuts the result where it stands, as if it ended the text.
    const std::size_t zero = Output.find('\0');
    if (zero != kNoPosition) Output.resize(zero);
    return std::move(Output);
  }

  // The loop goes on, or stops with the step kept for Finish.
  Scan_Step Continue(const Step& Taken) {
    if (!Taken.Ends) return Scan_Step::Go_On(Taken.Next);
    Last = Taken;
    return Scan_Step::Stop();
  }

  Step Scan_Escape(std::size_t Backslash) {
    const Escape_Syntax escape = Read_Escape(Text, Backslash);
    switch (escape.What) {
      case Escape_Syntax::Kind::kEndsText:
        return Step::End();
      case Escape_Syntax::Kind::kKeptWhole:
        // Kept whole for the finishing pass, which turns them into a literal '+', '-' or
        // backslash.
        Output.append(Text, Backslash, 2);
        break;
      case Escape_Syntax::Kind::kByte:
        // A zero byte goes into the output like any other; the result is cut there when it
        // is done.
        Output.push_back(escape.Byte);
        break;
    }
    return Step::Go_On(escape.Next);
  }

  Step Scan_Expression(std::size_t Open) {
    const Expression_Syntax expression = Read_Expression(Text, Open);
    if (!expression.Inputs) return Step::End();
    const Search_Inputs& inputs = *expression.Inputs;
    if (!inputs.Filters.empty() || Is_Special_Path(inputs.Path)) {
      return After_Value(expression, Expression_Value(inputs, Node, Root, Context));
    }
    std::string name;
    std::string value = inputs.Pattern;
    // Only Value says what was found; the search's own verdict is not needed.
    PropSearch(inputs.Path, Node, Root, name, value, inputs.Then_Path);
    return After_Value(expression, std::move(value));
  }

  // What follows an expression's '>' decides: a selection, a comparison, or text. Blanks passed
  // over in this look-ahead are scanned again as text when neither follows.
  Step After_Value(const Expression_Syntax& Expression, std::string Value) {
    const std::size_t Close = Expression.Close;
    const std::size_t next = Expression.Follower;
    const char follower = Byte_At(Text, next);
    if (follower == '[') return After_Selection(next, Value);
    if (follower == '=' || follower == '!') return Scan_Comparison(next, Value);
    Output += Value;
    return Step::Go_On(Close + 1);
  }

  Step After_Selection(std::size_t Bracket, std::string_view Value) {
    const std::optional<Selected> selected = Select_Substring(Text, Bracket, Value);
    if (!selected) return Step::End();
    const std::size_t next = Skip_Blanks(Text, selected->Close + 1);
    const char follower = Byte_At(Text, next);
    if (follower == '=' || follower == '!') return Scan_Comparison(next, selected->Value);
    // A condition is a comparison; a selection that none follows decides nothing.
    if (Condition_Mode) return Step::End();
    Output += selected->Value;
    return Step::Go_On(selected->Close + 1);
  }

  Step Scan_Comparison(std::size_t Operator, std::string_view Value) {
    const Comparison_Syntax comparison = Read_Comparison(Text, Operator);
    if (Condition_Mode && Value == kNotFound) {
      return Step::Decide(comparison.Equality ? kConditionFalse : kHoldsUnresolved);
    }
    if (comparison.Close_Quote == kNoPosition) return Step::End();
    const bool holds = Value_Equals(Value, comparison.Pattern) == comparison.Equality;
    if (Condition_Mode) return Step::Decide(holds ? kHolds : kConditionFalse);

    const Conditional_Syntax conditional = Read_Conditional(Text, comparison.Close_Quote);
    if (!conditional.Found) return Step::End();
    return Select_Branch(conditional.Question, *conditional.Found, holds);
  }

  // note [selection]: the whole conditional, from its '<' through the terminator, gives way to
  // the chosen branch, which is then scanned like any other text. The branch is moved so that
  // its last byte lands on the terminator and the scan goes on at its first byte: the text seen
  // next is the branch followed by whatever stands after the terminator, so a branch that ends
  // inside an expression continues into that text. The bytes in front are never read again.
  Step Select_Branch(std::size_t Question, const Branches& Found, bool Then) {
    const std::size_t first = Then ? Question + 1 : Found.Separator + 1;
    const std::size_t length = (Then ? Found.Separator : Found.Terminator) - first;
    const std::size_t target = Found.Terminator + 1 - length;
    std::memmove(&Text[target], &Text[first], length);
    return Step::Go_On(target);
  }

  std::string Text;  // the working copy
  xmlNodePtr Node;
  xmlNodePtr Root;
  bool Condition_Mode;
  const Expansion_Context* Context;
  std::string Output;
  Step Last = Step::End();  // the step that stopped the scan
};

}  // namespace

std::string PrepareOutput(const char* Template, xmlNodePtr Node, xmlNodePtr Root,
                          bool Condition_Mode, const Expansion_Context* Context) {
  if (Template == nullptr || *Template == '\0') return "";
  return Expansion(Template, Node, Root, Condition_Mode, Context).Run();
}

}  // namespace Vorn
