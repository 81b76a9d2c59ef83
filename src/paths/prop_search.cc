// Path queries: a depth-first search over the steps of a path, reading the tree in place.
// The path is walked as views into the caller's texts, and the value found is a view into
// the tree until the caller copies it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "paths/search.h"
#include "paths/trim.h"

namespace Vorn {
namespace {

using Count = std::uint32_t;

// Counts are unsigned 32-bit and saturate here, so an over-long run of digits selects nothing.
constexpr Count kLargestCount = std::numeric_limits<Count>::max();

// The pattern that accepts every value; a follow-up path is searched with it.
constexpr std::string_view kAnyValue = "*";

// Marks the pattern's prefix: what follows the first one is ignored.
constexpr char kWildcard = '*';

// Labels an element name in Name.
constexpr const char* kElementNameLabel = "@";

const char* Text_Of(const xmlChar* Text) { return Text ? reinterpret_cast<const char*>(Text) : ""; }

// True when the NUL-terminated Node_Name is exactly Wanted; a missing name never matches.
bool Name_Equals(const xmlChar* Node_Name, std::string_view Wanted) {
  if (!Node_Name) return false;
  for (std::size_t i = 0; i < Wanted.size(); ++i) {
    if (Node_Name[i] == '\0' || static_cast<char>(Node_Name[i]) != Wanted[i]) return false;
  }
  return Node_Name[Wanted.size()] == '\0';
}

bool Is_Digit(char Byte) { return Byte >= '0' && Byte <= '9'; }

// Cuts the leading run of digits off Text and returns it as a number, saturated.
Count Take_Count(std::string_view& Text) {
  Count count = 0;
  std::size_t length = 0;
  for (; length < Text.size() && Is_Digit(Text[length]); ++length) {
    const Count digit = static_cast<Count>(Text[length] - '0');
    count = count > (kLargestCount - digit) / 10 ? kLargestCount : count * 10 + digit;
  }
  Text.remove_prefix(length);
  return count;
}

// "2child" passes over one candidate; "child", "0child" and "1child" over none.
Count Candidates_To_Skip(Count Written) { return Written > 0 ? Written - 1 : 0; }

// note [foreign nodes]: an entity reference's child is the entity declaration, whose
// struct is not a node's and whose siblings are the other declarations; the search treats
// the reference as having no children. Likewise the document node above Root is never
// reached: a parent step that would land on it lands on Root.
xmlNodePtr First_Child(xmlNodePtr Node) {
  return Node->type == XML_ENTITY_REF_NODE ? nullptr : Node->children;
}

xmlNodePtr Parent_Of(xmlNodePtr Node, xmlNodePtr Root) {
  if (Node == Root) return Root;
  xmlNodePtr parent = Node->parent;
  // See note [foreign nodes].
  if (parent && (parent->type == XML_DOCUMENT_NODE || parent->type == XML_HTML_DOCUMENT_NODE)) {
    return Root;
  }
  return parent;
}

// note [toplevel]: the step "^" stands for the widget of the file that holds a node: the
// ancestor-or-self right under Root. Root itself and nodes outside it have none.
xmlNodePtr Toplevel_Of(xmlNodePtr Node, xmlNodePtr Root) {
  for (; Node && Node != Root; Node = Node->parent) {
    if (Node->parent == Root) return Node;
  }
  return nullptr;
}

// A segment written "+name" or "-name" steps to the element siblings of that name that follow
// or precede the node, the nearest first, as a child step goes through the children.
enum class Direction { kChildren, kFollowing, kPreceding };

Direction Direction_Of(std::string_view& Segment) {
  if (Segment.empty()) return Direction::kChildren;
  if (Segment.front() == '+') {
    Segment.remove_prefix(1);
    return Direction::kFollowing;
  }
  if (Segment.front() == '-') {
    Segment.remove_prefix(1);
    return Direction::kPreceding;
  }
  return Direction::kChildren;
}

xmlNodePtr First_Candidate(xmlNodePtr Node, Direction Way) {
  switch (Way) {
    case Direction::kChildren:
      return First_Child(Node);
    case Direction::kFollowing:
      return Node->next;
    case Direction::kPreceding:
      return Node->prev;
  }
  return nullptr;
}

xmlNodePtr Next_Candidate(xmlNodePtr Candidate, Direction Way) {
  return Way == Direction::kPreceding ? Candidate->prev : Candidate->next;
}

// Only elements carry attributes: other nodes put the field to other uses (a parser in compact
// mode keeps a short text there), and a node that is no element has none.
const xmlAttr* Attributes_Of(xmlNodePtr Node) {
  return Node->type == XML_ELEMENT_NODE ? Node->properties : nullptr;
}

// An attribute's value is the content of its first child node; none is the empty text.
const char* Attribute_Value(const xmlAttr* Attribute) {
  return Attribute->children ? Text_Of(Attribute->children->content) : "";
}

bool Starts_With(std::string_view Text, std::string_view Prefix) {
  return Text.substr(0, Prefix.size()) == Prefix;
}

// note [revisits]: a path that climbs back after a child step ("child/../child/../...") reaches
// the same node with the same rest of the path over and over, and the backtracking over the
// candidates then grows exponentially with the path's length. A search that has taken this
// many steps starts to remember which rests failed from which node and does not search them
// again; the result stays the same, since such a search fails the same way every time.
constexpr std::size_t kStepsBeforeRemembering = 1 << 16;

using Step = Compiled_Search::Step;

// A rest of a compiled path (its steps from At on) and a node; see note [revisits].
struct Step_Visit {
  const std::vector<Step>* Steps;
  std::size_t At;
  xmlNodePtr Node;
  bool operator==(const Step_Visit& Other) const {
    return Steps == Other.Steps && At == Other.At && Node == Other.Node;
  }
};

struct Step_Visit_Hash {
  std::size_t operator()(const Step_Visit& Key) const {
    return std::hash<const void*>()(Key.Steps) ^ (Key.At * 0x9E3779B97F4A7C15ULL) ^
           (std::hash<const void*>()(Key.Node) << 1);
  }
};

// The step at the front of a path, as the search tells the steps apart: its kind
// (a step through elements of a name is kChild here, whatever its direction) and the bytes
// it takes; the step that ends the path takes the rest.
struct Front_Step {
  Step::Kind What;
  std::size_t Length;
  bool Ends;
};

Front_Step Step_At_Front(std::string_view Path) {
  if (Path.empty()) return {Step::Kind::kText, 0, true};
  if (Path.front() == '@') return {Step::Kind::kElementName, 0, true};
  if (Path.front() == '/') return {Step::Kind::kRoot, 1, false};
  if (Starts_With(Path, "./")) return {Step::Kind::kSelf, 2, false};
  if (Starts_With(Path, "^/")) return {Step::Kind::kToplevel, 2, false};
  if (Starts_With(Path, "../")) return {Step::Kind::kParent, 3, false};
  const std::size_t slash = Path.find('/');
  if (slash != std::string_view::npos) return {Step::Kind::kChild, slash + 1, false};
  return {Step::Kind::kAttribute, Path.size(), true};
}

std::size_t Steps_Of(std::string_view Path) {
  for (std::size_t steps = 1;; ++steps) {
    const Front_Step front = Step_At_Front(Path);
    if (front.Ends) return steps;
    Path.remove_prefix(front.Length);
  }
}

// Reads a path into steps.
std::vector<Step> Read_Steps(std::string_view Path) {
  std::vector<Step> steps;
  for (;;) {
    const Front_Step front = Step_At_Front(Path);
    if (front.What == Step::Kind::kChild) {
      std::string_view segment = Path.substr(0, front.Length - 1);
      const Count skip = Candidates_To_Skip(Take_Count(segment));
      const Direction way = Direction_Of(segment);
      const Step::Kind kind = way == Direction::kChildren    ? Step::Kind::kChild
                              : way == Direction::kFollowing ? Step::Kind::kFollowing
                                                             : Step::Kind::kPreceding;
      steps.push_back({kind, std::string(segment), skip});
    } else if (front.What == Step::Kind::kAttribute) {
      std::string_view name = Path;
      const Count skip = Candidates_To_Skip(Take_Count(name));
      steps.push_back({Step::Kind::kAttribute, std::string(name), skip});
    } else {
      steps.push_back({front.What, "", 0});
    }
    if (front.Ends) return steps;
    Path.remove_prefix(front.Length);
  }
}

// A pattern read once, tested against a raw value without measuring the value first.
class Compiled_Pattern {
 public:
  explicit Compiled_Pattern(std::string_view Pattern)
      : Text(Pattern),
        Compared(std::min(Pattern.find(kWildcard), Pattern.size())),
        Prefix(Pattern.find(kWildcard) != std::string_view::npos),
        // A NUL before the wildcard stands in no value, which ends at its first NUL.
        Never(Pattern.substr(0, Compared).find('\0') != std::string_view::npos) {}
  // A pattern read before: what Compared, Prefix and Never gave.
  Compiled_Pattern(std::string_view Pattern, std::size_t Compared, bool Prefix, bool Never)
      : Text(Pattern), Compared(Compared), Prefix(Prefix), Never(Never) {}
  std::size_t Compared_Bytes() const { return Compared; }
  bool Is_Prefix() const { return Prefix; }
  bool Matches_Nothing() const { return Never; }

  // What Matches(Text, Raw) says.
  bool Matches(const char* Raw) const {
    if (Never) return false;
    for (std::size_t i = 0; i < Compared; ++i) {
      if (Raw[i] != Text[i]) return false;
    }
    return Prefix || Raw[Compared] == '\0';
  }

  std::string_view Text;

 private:
  std::size_t Compared;  // the bytes before the first wildcard, or all of them
  bool Prefix;           // a wildcard ends the comparison
  bool Never;
};

const Compiled_Pattern kAnyPattern{kAnyValue};

}  // namespace

// One search along compiled steps: a depth-first search that reads the tree in place.
class Compiled_Search_Run {
 public:
  Compiled_Search_Run(const Compiled_Search& Search, xmlNodePtr Root)
      : Search(Search), Root(Root) {}

  bool Resolve(const std::vector<Step>& Steps, std::size_t At, xmlNodePtr Node,
               const Compiled_Pattern& Pattern) {
    if (!Node || !Root) {
      Found = kNotFound;
      Found_At = nullptr;
      return false;
    }
    // See note [revisits]: the rest of a path is here its steps from At on.
    if (++Taken <= kStepsBeforeRemembering) return Take_Step(Steps, At, Node, Pattern);
    const Step_Visit visit{&Steps, At, Node};
    if (Failed.count(visit) > 0) return Not_Found();
    if (Take_Step(Steps, At, Node, Pattern)) return true;
    Failed.insert(visit);
    return false;
  }

  std::string_view Found = kNotFound;
  xmlNodePtr Found_At = nullptr;

 private:
  bool Take_Step(const std::vector<Step>& Steps, std::size_t At, xmlNodePtr Node,
                 const Compiled_Pattern& Pattern) {
    const Step& step = Steps[At];
    switch (step.What) {
      case Step::Kind::kRoot:
        return Resolve(Steps, At + 1, Root, Pattern);
      case Step::Kind::kSelf:
        return Resolve(Steps, At + 1, Node, Pattern);
      case Step::Kind::kParent:
        return Resolve(Steps, At + 1, Parent_Of(Node, Root), Pattern);
      case Step::Kind::kToplevel: {
        const xmlNodePtr toplevel = Toplevel_Of(Node, Root);
        if (!toplevel) return Not_Found();
        return Resolve(Steps, At + 1, toplevel, Pattern);
      }
      case Step::Kind::kChild:
        return Child_Step(Steps, At, Node, Pattern, Direction::kChildren);
      case Step::Kind::kFollowing:
        return Child_Step(Steps, At, Node, Pattern, Direction::kFollowing);
      case Step::Kind::kPreceding:
        return Child_Step(Steps, At, Node, Pattern, Direction::kPreceding);
      case Step::Kind::kText:
        return Text_Step(Steps, Node, Pattern);
      case Step::Kind::kElementName: {
        const char* raw = Text_Of(Node->name);
        if (!Pattern.Matches(raw)) return Not_Found();
        return Final_Step(Steps, Node, raw);
      }
      case Step::Kind::kAttribute:
        return Attribute_Step(Steps, step, Node, Pattern);
    }
    return Not_Found();
  }

  bool Not_Found() {
    Found = kNotFound;
    Found_At = nullptr;
    Some_Step_Failed = true;
    return false;
  }

 public:
  // True once a step found nothing: a failed search then labels its value kNotFound.
  bool Some_Step_Failed = false;

 private:
  // Steps is the main path or the follow-up path, which has none of its own.
  bool Final_Step(const std::vector<Step>& Steps, xmlNodePtr Node, const char* Raw) {
    if (&Steps != &Search.Then_Steps && !Search.Then_Steps.empty()) {
      return Resolve(Search.Then_Steps, 0, Node, kAnyPattern);
    }
    Found = Trim_Ctrl_Chars(Raw);
    Found_At = Node;
    return true;
  }

  bool Text_Step(const std::vector<Step>& Steps, xmlNodePtr Node, const Compiled_Pattern& Pattern) {
    const xmlNodePtr first = First_Child(Node);
    if (!first || !first->content) {
      if (Pattern.Text != "" && Pattern.Text != kAnyValue) return Not_Found();
      return Final_Step(Steps, Node, "");
    }
    const char* raw = Text_Of(first->content);
    if (!Pattern.Matches(raw)) return Not_Found();
    return Final_Step(Steps, Node, raw);
  }

  bool Child_Step(const std::vector<Step>& Steps, std::size_t At, xmlNodePtr Node,
                  const Compiled_Pattern& Pattern, Direction Way) {
    Count skip = Steps[At].Skip;
    for (xmlNodePtr child = First_Candidate(Node, Way); child; child = Next_Candidate(child, Way)) {
      if (!Name_Equals(child->name, Steps[At].Name)) continue;
      if (skip > 0) {
        --skip;
        continue;
      }
      if (Resolve(Steps, At + 1, child, Pattern)) return true;
    }
    return Not_Found();
  }

  bool Attribute_Step(const std::vector<Step>& Steps, const Step& Wanted, xmlNodePtr Node,
                      const Compiled_Pattern& Pattern) {
    Count skip = Wanted.Skip;
    for (const xmlAttr* attribute = Attributes_Of(Node); attribute; attribute = attribute->next) {
      if (!Name_Equals(attribute->name, Wanted.Name)) continue;
      if (skip > 0) {
        --skip;
        continue;
      }
      const char* raw = Attribute_Value(attribute);
      if (!Pattern.Matches(raw)) continue;
      return Final_Step(Steps, Node, raw);
    }
    return Not_Found();
  }

  const Compiled_Search& Search;
  const xmlNodePtr Root;
  std::size_t Taken = 0;
  std::unordered_set<Step_Visit, Step_Visit_Hash> Failed;
};

// The pattern's reading is kept as numbers, not as a view: the search may move, and its
// text with it.
Compiled_Search::Compiled_Search(std::string_view Path, std::string_view Pattern,
                                 std::string_view Then_Path)
    : Pattern(Pattern) {
  Too_Long = Path_Steps(Path, Then_Path) > kMostPathSteps;
  // A search too long to take keeps one step, which it never takes, for its label.
  Steps = Read_Steps(Too_Long ? std::string_view() : Path);
  if (!Then_Path.empty() && !Too_Long) Then_Steps = Read_Steps(Then_Path);
  const Compiled_Pattern read(Pattern);
  Pattern_Compared = read.Compared_Bytes();
  Pattern_Prefix = read.Is_Prefix();
  Pattern_Never = read.Matches_Nothing();
}

std::string_view Compiled_Search::Find(xmlNodePtr Node, xmlNodePtr Root) const {
  return Find_At(Node, Root).Value;
}

Found_Value Compiled_Search::Find_At(xmlNodePtr Node, xmlNodePtr Root) const {
  if (Too_Long) return {kNotFound, nullptr, kNotFound};
  Compiled_Search_Run run(*this, Root);
  run.Resolve(Steps, 0, Node,
              Compiled_Pattern(Pattern, Pattern_Compared, Pattern_Prefix, Pattern_Never));
  return {run.Found, run.Found_At, run.Found_At ? Final_Label() : kNotFound};
}

// The label PropSearch gives a found value: the attribute's name, "" for a text, "@" for an
// element name; the follow-up path, when there is one, ends the search.
const char* Compiled_Search::Final_Label() const {
  const Step& last = Then_Steps.empty() ? Steps.back() : Then_Steps.back();
  switch (last.What) {
    case Step::Kind::kAttribute:
      return last.Name.c_str();
    case Step::Kind::kElementName:
      return kElementNameLabel;
    default:
      return "";
  }
}

std::size_t Path_Steps(std::string_view Path, std::string_view Then_Path) {
  return Steps_Of(Path) + (Then_Path.empty() ? 0 : Steps_Of(Then_Path));
}

namespace {

// A found value's label as the tree holds it, so that it outlives the search that found it:
// an attribute's name is the found element's own; "" and "@" are the search's constants.
const char* Label_In_Tree(xmlNodePtr Found, const char* Label) {
  if (*Label == '\0' || std::string_view(Label) == kElementNameLabel) return Label;
  for (const xmlAttr* attribute = Attributes_Of(Found); attribute; attribute = attribute->next) {
    if (Name_Equals(attribute->name, Label)) return Text_Of(attribute->name);
  }
  return kNotFound;
}

}  // namespace

// The one resolver: the path is compiled and run. Name is what the last step that decided
// set: the found value's label, or kNotFound once a step found nothing (or the path is too
// long to take); a search that took no step (no node or no root) leaves it as it was.
bool PropSearch(std::string Path, xmlNodePtr Node, xmlNodePtr Root, std::string& Name,
                std::string& Value, std::string Then_Path) {
  const Compiled_Search search(Path, Value, Then_Path);
  if (search.Too_Long) {
    Name = kNotFound;
    Value = kNotFound;
    return false;
  }
  Compiled_Search_Run run(search, Root);
  const bool resolved =
      run.Resolve(search.Steps, 0, Node,
                  Compiled_Pattern(search.Pattern, search.Pattern_Compared, search.Pattern_Prefix,
                                   search.Pattern_Never));
  if (resolved) {
    Name = search.Final_Label();
  } else if (run.Some_Step_Failed) {
    Name = kNotFound;
  }
  Value = std::string(run.Found);
  return resolved;
}

std::string_view Find_Value(std::string_view Path, xmlNodePtr Node, xmlNodePtr Root,
                            std::string_view Pattern, std::string_view Then_Path) {
  return Compiled_Search(Path, Pattern, Then_Path).Find(Node, Root);
}

Found_Value Find_Value_At(std::string_view Path, xmlNodePtr Node, xmlNodePtr Root,
                          std::string_view Pattern, std::string_view Then_Path) {
  const Compiled_Search search(Path, Pattern, Then_Path);
  const Found_Value found = search.Find_At(Node, Root);
  if (!found.Node) return found;
  return {found.Value, found.Node, Label_In_Tree(found.Node, found.Label)};
}

}  // namespace Vorn
