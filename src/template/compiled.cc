// Templates and conditions read once and expanded many times.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "paths/search.h"
#include "paths/search_index.h"
#include "template/branches.h"
#include "template/comparison.h"
#include "template/escapes.h"
#include "template/expand.h"
#include "template/expression.h"
#include "template/filters.h"
#include "template/finishing.h"
#include "template/repetition.h"
#include "template/compiled.h"
#include "template/scan_text.h"
#include "template/selection.h"
#include "template/syntax.h"

namespace Vorn {
namespace Template_Internal {

// note [compiled]: a text of the rule document is expanded once for every element that its
// rule applies to, tens of thousands of times with the same text. Everything the scan finds
// by searching the text alone (the stretches of literal text, the escapes, the split of each
// expression, the place of each selection, comparison, separator and terminator) comes out
// the same every time, so it is found once and kept as pieces; an expansion then only
// searches the tree, cuts values and copies. The scan of a chosen branch runs on into the text
// behind its terminator (note [selection]), so a branch is taken as pieces only when every
// byte that its constructs read lies inside it, and when the byte that decides what follows
// its last expression, found behind the branch, starts nothing. A text with any other branch
// keeps the plain scan of PrepareOutput. Outside branches the working copy is the template
// itself, so there every construct reads what the plain scan reads, to the end of the text.

// One piece of a compiled template.
struct Piece {
  enum class Kind { kText, kByte, kEnd, kValue };
  Kind What = Kind::kText;
  std::string_view Text;  // kText: bytes that are copied
  char Byte = '\0';       // kByte: what an escape stands for
  // kValue: the search (its number in the program's table), then an optional selection, then
  // an optional comparison.
  std::size_t Search = 0;
  std::size_t Selection = kNoPosition;  // the '[' in the template
  Compiled_Selection Cut;               // that selection, read
  bool Compares = false;
  bool Equality = true;
  Compared_Pattern Pattern;
  std::vector<Piece> Then;
  std::vector<Piece> Else;
};
using Pieces = std::vector<Piece>;

// The searches of a program are answered by a table shared with the other texts of a rule set
// (see note [search answers]), or by one of its own that forgets at every expansion.
struct Searches_Of {
  Searches_Of(Search_Index* Shared, const Expansion_Context* Context)
      : Own(Shared ? nullptr : std::make_unique<Search_Index>()),
        Table(Shared ? Shared : Own.get()),
        Context(Context) {}
  // A filtered expression or a special value is a search whose answer its filters make.
  std::size_t Add(const Search_Inputs& Inputs) {
    const bool special = Is_Special_Path(Inputs.Path);
    if (Inputs.Filters.empty() && !special) {
      return Table->Add(Inputs.Path, Inputs.Pattern, Inputs.Then_Path);
    }
    const std::string filter_text = (special ? "$ " : "% ") + Inputs.Filters;
    // The table keeps the filters of the first equal search, so none are made for another.
    if (const std::optional<std::size_t> known =
            Table->Number_Of(Inputs.Path, Inputs.Pattern, Inputs.Then_Path, filter_text)) {
      return *known;
    }
    auto filters = std::make_shared<Filter_Chain>(
        Inputs.Filters, special ? std::string_view(Inputs.Path) : std::string_view(), Context);
    return Table->Add(Inputs.Path, Inputs.Pattern, Inputs.Then_Path, std::move(filters),
                      filter_text);
  }
  // Called at the start of every expansion: a table of its own knows nothing of the element.
  void Begin() const {
    if (Own) Own->Begin_Element();
  }
  std::unique_ptr<Search_Index> Own;
  Search_Index* Table;
  const Expansion_Context* Context;
};

// A text as the expansion reads it: its repetitions unrolled (note [repetition]).
std::string Unrolled(std::string Text) {
  return May_Hold_Repetition(Text) ? Unroll_Repetitions(Text) : std::move(Text);
}

// Never moved once made, so that the pieces' views into Text stay valid.
struct Template_Program {
  Template_Program(std::string Template, Search_Index* Shared, const Expansion_Context* Context)
      : Text(Unrolled(std::move(Template))), Searches(Shared, Context) {}
  const std::string Text;
  Searches_Of Searches;
  Pieces Top;
};

struct Condition_Program {
  Condition_Program(std::string Condition, Search_Index* Shared, const Expansion_Context* Context)
      : Written_Empty(Condition.empty()),
        Text(Unrolled(std::move(Condition))),
        Searches(Shared, Context) {}
  // Only a condition written empty holds without a scan: one whose repetitions make no copy
  // is scanned, and fails.
  const bool Written_Empty;
  const std::string Text;
  Searches_Of Searches;
  bool Constant = true;  // no comparison decides: the condition holds exactly when Holds says
  bool Holds = false;
  std::size_t Search = 0;
  std::size_t Selection = kNoPosition;
  Compiled_Selection Cut;
  bool Equality = true;
  bool Malformed = false;  // the pattern's quotes are missing: only the not-found marker decides
  Compared_Pattern Pattern;
  std::optional<Compiled_Condition::Equality_Key> Key;
};

namespace {

// The text that a branch runs on into when it is scanned in place of its conditional: the rest
// of the enclosing text from the byte behind the terminator, and then what follows that.
struct Continuation {
  std::size_t From;
  std::size_t To;
  const Continuation* Outer;  // null: the end of the template follows
};

// What compiling one construct tells the loop over its text.
struct Compiled {
  enum class Outcome { kGoOn, kEnds, kRefused };
  Outcome Result = Outcome::kGoOn;
  std::size_t Next = 0;

  static Compiled Go_On(std::size_t Next) { return {Outcome::kGoOn, Next}; }
  static Compiled Ends() { return {Outcome::kEnds, 0}; }
  static Compiled Refused() { return {Outcome::kRefused, 0}; }
};

class Template_Compiler {
 public:
  explicit Template_Compiler(Template_Program& Program) : Text(Program.Text), Program(Program) {}

  // Compiles [Begin, End) of the template into Out. After is null for the template's own text
  // and the branch's continuation otherwise. False when the text must keep the plain scan.
  bool Sequence(std::size_t Begin, std::size_t End, const Continuation* After, Pieces& Out) {
    Sequence_Visitor visit{*this, End, After, Out};
    // See note [one scanner].
    if (Scan_Constructs(Text, Begin, End, visit)) return true;
    if (visit.Stopped == Compiled::Outcome::kRefused) return false;
    Piece end;
    end.What = Piece::Kind::kEnd;
    Out.push_back(std::move(end));
    return true;
  }

 private:
  // Reading at Position gives what the plain scan reads: a byte of this text, or the end of
  // the template, which both see alike.
  static bool Inside(std::size_t Position, std::size_t End, const Continuation* After) {
    return Position < End || After == nullptr;
  }

  // The first position from From on, before End, that is not a blank; End when there is none.
  std::size_t Skip_Blanks_Before(std::size_t From, std::size_t End) const {
    while (From < End && Text[From] == kBlank) ++From;
    return From;
  }

  // The first byte that is not a blank in what follows a branch.
  char Follower_Of(const Continuation* After) const {
    for (; After; After = After->Outer) {
      const std::size_t next = Skip_Blanks_Before(After->From, After->To);
      if (next < After->To) return Text[next];
    }
    return '\0';
  }

  void Add_Text(std::size_t From, std::size_t To, Pieces& Out) const {
    if (From >= To) return;
    const std::string_view text(Text.data() + From, To - From);
    if (!Out.empty() && Out.back().What == Piece::Kind::kText &&
        Out.back().Text.data() + Out.back().Text.size() == text.data()) {
      Out.back().Text =
          std::string_view(Out.back().Text.data(), Out.back().Text.size() + To - From);
      return;
    }
    Piece piece;
    piece.Text = text;
    Out.push_back(std::move(piece));
  }

  Compiled Escape(std::size_t Backslash, std::size_t End, const Continuation* After, Pieces& Out) {
    if (!Inside(Backslash + 1, End, After)) return Compiled::Refused();
    const Escape_Syntax escape = Read_Escape(Text, Backslash);
    if (escape.What == Escape_Syntax::Kind::kEndsText) return Compiled::Ends();
    if (escape.What == Escape_Syntax::Kind::kKeptWhole) {
      Add_Text(Backslash, escape.Next, Out);
      return Compiled::Go_On(escape.Next);
    }
    // A run of digits is read up to the first byte that is none, which must be this text's.
    const char letter = Text[Backslash + 1];
    const bool numeric = letter == 'd' || letter == 'x' || (letter >= '0' && letter <= '7');
    if (numeric && !Inside(escape.Next, End, After)) return Compiled::Refused();
    Piece piece;
    piece.What = Piece::Kind::kByte;
    piece.Byte = escape.Byte;
    Out.push_back(std::move(piece));
    return Compiled::Go_On(escape.Next);
  }

  Compiled Expression(std::size_t Open, std::size_t End, const Continuation* After, Pieces& Out) {
    const Expression_Syntax expression = Read_Expression(Text, Open);
    if (expression.Close == kNoPosition) return After ? Compiled::Refused() : Compiled::Ends();
    const std::size_t close = expression.Close;
    if (close >= End) return Compiled::Refused();
    if (!expression.Inputs) return Compiled::Ends();
    Piece piece;
    piece.What = Piece::Kind::kValue;
    piece.Search = Program.Searches.Add(*expression.Inputs);

    const std::size_t next = std::min(expression.Follower, End);
    const char follower = next < End ? Text[next] : Follower_Of(After);
    if (follower == '[') {
      if (next >= End) return Compiled::Refused();
      return Selection(next, End, After, std::move(piece), Out);
    }
    if (follower == '=' || follower == '!') {
      if (next >= End) return Compiled::Refused();
      return Comparison(next, End, After, std::move(piece), Out);
    }
    Out.push_back(std::move(piece));
    return Compiled::Go_On(close + 1);
  }

  Compiled Selection(std::size_t Open, std::size_t End, const Continuation* After, Piece Value,
                     Pieces& Out) {
    const std::size_t close = Text.find(']', Open + 1);
    if (close == kNoPosition) return After ? Compiled::Refused() : Compiled::Ends();
    if (close >= End) return Compiled::Refused();
    if (After && !Selection_Ends_At_Close(Text, Open, close)) return Compiled::Refused();
    Value.Selection = Open;
    Value.Cut = Compiled_Selection(Text, Open);

    const std::size_t next = Skip_Blanks_Before(close + 1, End);
    const char follower = next < End ? Text[next] : Follower_Of(After);
    if (follower == '=' || follower == '!') {
      if (next >= End) return Compiled::Refused();
      return Comparison(next, End, After, std::move(Value), Out);
    }
    Out.push_back(std::move(Value));
    return Compiled::Go_On(close + 1);
  }

  Compiled Comparison(std::size_t Operator, std::size_t End, const Continuation* After, Piece Value,
                      Pieces& Out) {
    const Comparison_Syntax comparison = Read_Comparison(Text, Operator);
    Value.Equality = comparison.Equality;
    if (!Inside(Operator + 1, End, After)) return Compiled::Refused();
    const std::size_t open_quote = std::min(comparison.Open_Quote, End);
    if (!Inside(open_quote, End, After)) return Compiled::Refused();
    if (Byte_At(Text, open_quote) != '"') return Compiled::Ends();
    const std::size_t close_quote = comparison.Close_Quote;
    if (close_quote == kNoPosition) return After ? Compiled::Refused() : Compiled::Ends();
    if (close_quote >= End) return Compiled::Refused();
    Value.Pattern = Compared_Pattern(comparison.Pattern);

    const Conditional_Syntax conditional = Read_Conditional(Text, close_quote);
    const std::size_t question = std::min(conditional.Question, End);
    if (!Inside(question, End, After)) return Compiled::Refused();
    if (Byte_At(Text, question) != '?') return Compiled::Ends();
    const std::optional<Branches>& branches = conditional.Found;
    if (!branches) return After ? Compiled::Refused() : Compiled::Ends();
    if (branches->Terminator >= End) return Compiled::Refused();

    const Continuation behind{branches->Terminator + 1, End, After};
    // See note [depth].
    if (Depth == kMostNesting) {
      Too_Deep = true;
      return Compiled::Refused();
    }
    ++Depth;
    const bool compiled =
        Sequence(question + 1, branches->Separator, &behind, Value.Then) &&
        Sequence(branches->Separator + 1, branches->Terminator, &behind, Value.Else);
    --Depth;
    if (!compiled) return Compiled::Refused();
    Value.Compares = true;
    Out.push_back(std::move(Value));
    return Compiled::Go_On(branches->Terminator + 1);
  }

  // The compiler's side of the scan of one sequence.
  struct Sequence_Visitor {
    Template_Compiler& Compiler;
    std::size_t End;
    const Continuation* After;
    Pieces& Out;
    Compiled::Outcome Stopped = Compiled::Outcome::kEnds;

    void Text_Between(std::size_t From, std::size_t To) { Compiler.Add_Text(From, To, Out); }
    Scan_Step Escape(std::size_t Backslash) {
      return Step(Compiler.Escape(Backslash, End, After, Out));
    }
    Scan_Step Expression(std::size_t Open) {
      return Step(Compiler.Expression(Open, End, After, Out));
    }
    // See the expansion's: the text is unrolled, and one still there is an expression out of
    // form.
    Scan_Step Repetition(std::size_t Open) { return Expression(Open); }
    Scan_Step Step(const Compiled& Taken) {
      if (Taken.Result == Compiled::Outcome::kGoOn) return Scan_Step::Go_On(Taken.Next);
      Stopped = Taken.Result;
      return Scan_Step::Stop();
    }
  };

  const std::string& Text;
  Template_Program& Program;
  std::size_t Depth = 0;  // the conditionals whose branches are being compiled

 public:
  // True once a conditional nested deeper than kMostNesting made the text keep the plain scan.
  bool Too_Deep = false;
};

// note [depth]: the compiler reads a conditional's branches one call deeper, and the program
// it makes is run the same way, so a text whose conditionals nest deeper than kMostNesting is
// not compiled but keeps the plain scan, which takes a chosen branch in its one loop; a path
// search goes one call deeper for each step, and a path of more than kMostPathSteps finds
// nothing. No text of a rule document reaches either limit: a document that holds one is
// refused before it is used (Depth_Error), so that the limits never change what a run writes.
bool Nests_Too_Deep(std::string_view Template) {
  // Every level of nesting has a '?' of its own, so a text with few needs no compiling.
  std::size_t questions = 0;
  for (const char byte : Template) questions += byte == '?';
  if (questions <= kMostNesting) return false;
  Template_Program program(std::string(Template), nullptr, nullptr);
  Template_Compiler compiler(program);
  [[maybe_unused]] const bool compiled =
      compiler.Sequence(0, program.Text.size(), nullptr, program.Top);
  return compiler.Too_Deep;
}

// Whether a path of an expression (what stands between its angle brackets), or of one of
// its filters, takes more than kMostPathSteps steps.
bool Path_Too_Long(std::string_view Expression) {
  const std::optional<Search_Inputs> inputs = Split_Expression(Expression);
  if (!inputs) return false;
  if (Path_Steps(inputs->Path, inputs->Then_Path) > kMostPathSteps) return true;
  // A table filter's "@path" is searched from where the value was found.
  std::string_view filters = inputs->Filters;
  while (!filters.empty()) {
    const std::size_t blank = filters.find(kBlank);
    const std::string_view word = filters.substr(0, blank);
    filters.remove_prefix(blank == kNoPosition ? filters.size() : blank + 1);
    const std::size_t at = word.find('@');
    if (at == kNoPosition || Byte_At(word, at + 1) == '=') continue;
    if (Path_Steps(word.substr(at + 1)) > kMostPathSteps) return true;
  }
  return false;
}

// Every '<' that the scan would read as an expression's opening, through the first unescaped
// '>' after it.
bool Has_Too_Long_Path(std::string_view Template) {
  std::size_t position = 0;
  for (;;) {
    const std::size_t special = Template.find_first_of("<\\", position);
    if (special == kNoPosition) return false;
    if (Template[special] == '\\') {
      position = special + 2;
      continue;
    }
    const std::size_t close = Find_Unescaped(Template, special + 1, '>');
    if (close == kNoPosition) return false;
    const std::size_t start = Skip_Blanks(Template, special + 1);
    if (Path_Too_Long(Template.substr(start, close - start))) return true;
    position = close + 1;
  }
}

// Reads a condition as condition mode scans it: everything up to the first comparison is
// passed over (a path search changes nothing, so an expression without one is not searched),
// and that comparison decides.
void Compile_Condition(Condition_Program& Program) {
  // See note [one scanner]: the condition's side of the scan.
  struct Condition_Visitor {
    Condition_Program& Program;
    bool Read = false;  // a comparison was read, or the scan ended before one

    void Text_Between(std::size_t, std::size_t) {}
    Scan_Step Escape(std::size_t Backslash) {
      const Escape_Syntax escape = Read_Escape(Program.Text, Backslash);
      if (escape.What == Escape_Syntax::Kind::kEndsText) return Decided(false);
      return Scan_Step::Go_On(escape.Next);
    }
    Scan_Step Decided(bool Holds) {
      Program.Constant = true;
      Program.Holds = Holds;
      Read = true;
      return Scan_Step::Stop();
    }
    // See the expansion's: one still in the unrolled text is an expression out of form.
    Scan_Step Repetition(std::size_t Open) { return Expression(Open); }
    Scan_Step Expression(std::size_t Open) {
      const std::string& text = Program.Text;
      const Expression_Syntax expression = Read_Expression(text, Open);
      if (!expression.Inputs) return Decided(false);
      std::size_t next = expression.Follower;
      std::size_t selection = kNoPosition;
      if (Byte_At(text, next) == '[') {
        const std::size_t bracket_close = text.find(']', next + 1);
        if (bracket_close == kNoPosition) return Decided(false);
        selection = next;
        next = Skip_Blanks(text, bracket_close + 1);
        // A selection that no comparison follows decides nothing: the condition fails.
        if (Byte_At(text, next) != '=' && Byte_At(text, next) != '!') return Decided(false);
      } else if (Byte_At(text, next) != '=' && Byte_At(text, next) != '!') {
        return Scan_Step::Go_On(expression.Close + 1);
      }
      Read = true;
      Program.Constant = false;
      Program.Search = Program.Searches.Add(*expression.Inputs);
      Program.Selection = selection;
      if (selection != kNoPosition) Program.Cut = Compiled_Selection(text, selection);
      const Comparison_Syntax comparison = Read_Comparison(text, next);
      Program.Equality = comparison.Equality;
      Program.Malformed = comparison.Close_Quote == kNoPosition;
      if (!Program.Malformed) Key(comparison, selection);
      return Scan_Step::Stop();
    }
    void Key(const Comparison_Syntax& Comparison, std::size_t Selection) {
      const std::string& text = Program.Text;
      Program.Pattern = Compared_Pattern(Comparison.Pattern);
      // A selection keys the condition only when it reads nothing behind its ']': then its
      // text alone says what it cuts.
      const std::size_t bracket_close =
          Selection == kNoPosition ? kNoPosition : text.find(']', Selection + 1);
      const bool selection_alone =
          Selection == kNoPosition || Selection_Ends_At_Close(text, Selection, bracket_close);
      if (Program.Equality && Comparison.Pattern.find('*') == std::string_view::npos &&
          selection_alone && !Program.Searches.Own) {
        Program.Key = Compiled_Condition::Equality_Key{
            Program.Search,
            Selection == kNoPosition ? "" : text.substr(Selection, bracket_close - Selection + 1),
            std::string(Comparison.Pattern)};
      }
    }
  };
  Condition_Visitor visit{Program};
  Scan_Constructs(Program.Text, 0, kNoPosition, visit);
  // A condition without a comparison fails.
  if (!visit.Read) visit.Decided(false);
}

// The text an expansion writes: bytes 0 to Length of Room, which is kept larger than that, so
// that most appends are one copy with no call into the string.
class Expanded_Text {
 public:
  explicit Expanded_Text(std::string& Room) : Room(Room) {
    if (Room.size() < Room.capacity()) Room.resize(Room.capacity());
  }
  void append(std::string_view Bytes) {
    if (Length + Bytes.size() > Room.size()) Room.resize(2 * (Length + Bytes.size()));
    std::memcpy(&Room[Length], Bytes.data(), Bytes.size());
    Length += Bytes.size();
  }
  void push_back(char Byte) { append(std::string_view(&Byte, 1)); }
  // What was written, cut at its first NUL as in the plain scan: an escape whose value is 0
  // ends the result where it stands.
  std::string_view Text() const {
    const std::string_view written(Room.data(), Length);
    return written.substr(0, written.find('\0'));
  }

 private:
  std::string& Room;
  std::size_t Length = 0;
};

// One expansion of a compiled template.
class Template_Run {
 public:
  Template_Run(const Template_Program& Program, xmlNodePtr Node, xmlNodePtr Root,
               Expanded_Text& Output)
      : Program(Program), Node(Node), Root(Root), Output(Output) {}

  // False when the expansion ended before the end of the text.
  bool Run(const Pieces& Sequence) {
    for (const Piece& piece : Sequence) {
      switch (piece.What) {
        case Piece::Kind::kText:
          Output.append(piece.Text);
          break;
        case Piece::Kind::kByte:
          Output.push_back(piece.Byte);
          break;
        case Piece::Kind::kEnd:
          return false;
        case Piece::Kind::kValue:
          if (!Run_Value(piece)) return false;
          break;
      }
    }
    return true;
  }

 private:
  bool Run_Value(const Piece& Value) {
    std::string_view value = Program.Searches.Table->Find(Value.Search, Node, Root);
    if (Value.Selection != kNoPosition) {
      const std::optional<Selected> selected = Value.Cut.Apply(value);
      if (!selected) return false;
      value = selected->Value;
    }
    if (!Value.Compares) {
      Output.append(value);
      return true;
    }
    const bool holds = Value.Pattern.Equals(value) == Value.Equality;
    return Run(holds ? Value.Then : Value.Else);
  }

  const Template_Program& Program;
  xmlNodePtr Node;
  xmlNodePtr Root;
  Expanded_Text& Output;
};

}  // namespace
}  // namespace Template_Internal

using namespace Template_Internal;

Error Depth_Error(std::string_view Template) {
  // The limits hold for the text that is expanded.
  const std::string unrolled = Unrolled(std::string(Template));
  std::string why;
  if (Has_Too_Long_Path(unrolled)) {
    why = "a path of it takes more than " + std::to_string(kMostPathSteps) + " steps";
  } else if (Nests_Too_Deep(unrolled)) {
    why = "its conditionals nest more than " + std::to_string(kMostNesting) + " deep";
  } else {
    return std::nullopt;
  }
  return Diagnostic{Diagnostic::Severity::kError, "", 0, std::move(why)};
}

Compiled_Template::Compiled_Template(const char* Template, Search_Index* Searches,
                                     const Expansion_Context* Context)
    : Context(Context) {
  auto program = std::make_shared<Template_Program>(Template ? Template : "", Searches, Context);
  Template_Compiler compiler(*program);
  if (compiler.Sequence(0, program->Text.size(), nullptr, program->Top)) {
    Program = std::move(program);
  } else {
    Plain_Text = program->Text;
  }
}

std::string_view Compiled_Template::Expand_Into(xmlNodePtr Node, xmlNodePtr Root,
                                                std::string& Room) const {
  if (!Program) {
    Room = PrepareOutput(Plain_Text.c_str(), Node, Root, false, Context);
    return Room;
  }
  if (Room.capacity() < Program->Text.size() + 64) Room.reserve(Program->Text.size() + 64);
  Expanded_Text output(Room);
  Program->Searches.Begin();
  Template_Run(*Program, Node, Root, output).Run(Program->Top);
  return output.Text();
}

std::string Compiled_Template::Expand(xmlNodePtr Node, xmlNodePtr Root) const {
  std::string room;
  return std::string(Expand_Into(Node, Root, room));
}

std::string Compiled_Template::Make(xmlNodePtr Node, xmlNodePtr Root) const {
  return Finish_Output(Expand(Node, Root));
}

const std::string& Compiled_Template::Make(xmlNodePtr Node, xmlNodePtr Root, Buffers& Work) const {
  Make_Into(Node, Root, Work.Expanded, Work.Made);
  return Work.Made;
}

void Compiled_Template::Make_Into(xmlNodePtr Node, xmlNodePtr Root, std::string& Expanded,
                                  std::string& Made) const {
  Finish_Output(Expand_Into(Node, Root, Expanded), Made);
}

Compiled_Condition::Compiled_Condition(std::string Condition, Search_Index* Searches,
                                       const Expansion_Context* Context)
    : Program(std::make_shared<Condition_Program>(std::move(Condition), Searches, Context)) {
  if (Program->Written_Empty) {
    // An empty condition holds without any scan.
    Program->Constant = true;
    Program->Holds = true;
    return;
  }
  Compile_Condition(*Program);
}

const std::optional<Compiled_Condition::Equality_Key>& Compiled_Condition::Key() const {
  return Program->Key;
}

std::optional<std::string_view> Compiled_Condition::Keyed_Value(xmlNodePtr Node,
                                                                xmlNodePtr Root) const {
  const Condition_Program& program = *Program;
  std::string_view value = program.Searches.Table->Find(program.Search, Node, Root);
  if (program.Selection == kNoPosition) return value;
  const std::optional<Selected> selected = program.Cut.Apply(value);
  if (!selected) return std::nullopt;
  return selected->Value;
}

bool Compiled_Condition::Holds(xmlNodePtr Node, xmlNodePtr Root) const {
  const Condition_Program& program = *Program;
  if (program.Constant) return program.Holds;
  program.Searches.Begin();
  std::string_view value = program.Searches.Table->Find(program.Search, Node, Root);
  if (program.Selection != kNoPosition) {
    const std::optional<Selected> selected = program.Cut.Apply(value);
    if (!selected) return false;
    value = selected->Value;
  }
  // The not-found marker decides before the pattern is read: only an inequality holds.
  if (value == kNotFound) return !program.Equality;
  if (program.Malformed) return false;
  return program.Pattern.Equals(value) == program.Equality;
}

}  // namespace Vorn
