// Path queries: a depth-first search over the steps of a path, reading the tree in place.
// The path is walked as views into the caller's texts; only Name and Value are written.
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "paths/paths.h"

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

bool Matches(std::string_view Pattern, std::string_view Raw) {
  const std::size_t star = Pattern.find(kWildcard);
  if (star == std::string_view::npos) return Raw == Pattern;
  return Raw.substr(0, star) == Pattern.substr(0, star);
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

// A rest of the path (a view into the caller's path or follow-up path) and a node.
struct Visit {
  const char* Rest;
  std::size_t Length;
  xmlNodePtr Node;
  bool operator==(const Visit& Other) const {
    return Rest == Other.Rest && Length == Other.Length && Node == Other.Node;
  }
};

struct Visit_Hash {
  std::size_t operator()(const Visit& Key) const {
    return std::hash<const char*>()(Key.Rest + Key.Length) ^
           (std::hash<const void*>()(Key.Node) << 1);
  }
};

// One search: the parts shared by every level of the recursion.
class Path_Search {
 public:
  Path_Search(xmlNodePtr Root, std::string& Name, std::string& Value)
      : Root(Root), Name(Name), Value(Value) {}

  bool Resolve(std::string_view Path, xmlNodePtr Node, std::string_view Pattern,
               std::string_view Then_Path) {
    if (!Node || !Root) {
      Value = kNotFound;
      return false;
    }
    // See note [revisits].
    if (++Steps <= kStepsBeforeRemembering) return Take_Step(Path, Node, Pattern, Then_Path);
    const Visit visit{Path.data(), Path.size(), Node};
    if (Failed.count(visit) > 0) return Not_Found();
    if (Take_Step(Path, Node, Pattern, Then_Path)) return true;
    Failed.insert(visit);
    return false;
  }

 private:
  bool Take_Step(std::string_view Path, xmlNodePtr Node, std::string_view Pattern,
                 std::string_view Then_Path) {
    if (Path.empty()) return Text_Step(Node, Pattern, Then_Path);
    if (Path.front() == '@') return Element_Name_Step(Node, Pattern, Then_Path);
    if (Path.front() == '/') return Resolve(Path.substr(1), Root, Pattern, Then_Path);
    if (Starts_With(Path, "./")) return Resolve(Path.substr(2), Node, Pattern, Then_Path);
    if (Starts_With(Path, "../")) {
      return Resolve(Path.substr(3), Parent_Of(Node, Root), Pattern, Then_Path);
    }
    const std::size_t slash = Path.find('/');
    if (slash != std::string_view::npos) {
      return Child_Step(Path.substr(0, slash), Path.substr(slash + 1), Node, Pattern, Then_Path);
    }
    return Attribute_Step(Path, Node, Pattern, Then_Path);
  }

  bool Not_Found() {
    Name = kNotFound;
    Value = kNotFound;
    return false;
  }

  // Raw has matched the pattern at Node; Label says what it is.
  bool Final_Step(xmlNodePtr Node, const char* Label, const char* Raw, std::string_view Then_Path) {
    if (!Then_Path.empty()) return Resolve(Then_Path, Node, kAnyValue, {});
    Name = Label;
    Value = Remove_Ctrl_Chars(Raw);
    return true;
  }

  bool Text_Step(xmlNodePtr Node, std::string_view Pattern, std::string_view Then_Path) {
    const xmlNodePtr first = First_Child(Node);
    if (!first || !first->content) {
      // Nothing to compare: only the empty pattern and the bare wildcard accept it.
      if (Pattern != "" && Pattern != kAnyValue) return Not_Found();
      return Final_Step(Node, "", "", Then_Path);
    }
    const char* raw = Text_Of(first->content);
    if (!Matches(Pattern, raw)) return Not_Found();
    return Final_Step(Node, "", raw, Then_Path);
  }

  bool Element_Name_Step(xmlNodePtr Node, std::string_view Pattern, std::string_view Then_Path) {
    const char* raw = Text_Of(Node->name);
    if (!Matches(Pattern, raw)) return Not_Found();
    return Final_Step(Node, kElementNameLabel, raw, Then_Path);
  }

  // Every later child of the name is a candidate until the rest succeeds from one of them.
  bool Child_Step(std::string_view Segment, std::string_view Rest, xmlNodePtr Node,
                  std::string_view Pattern, std::string_view Then_Path) {
    Count skip = Candidates_To_Skip(Take_Count(Segment));
    for (xmlNodePtr child = First_Child(Node); child; child = child->next) {
      if (!Name_Equals(child->name, Segment)) continue;
      if (skip > 0) {
        --skip;
        continue;
      }
      if (Resolve(Rest, child, Pattern, Then_Path)) return true;
    }
    return Not_Found();
  }

  bool Attribute_Step(std::string_view Path, xmlNodePtr Node, std::string_view Pattern,
                      std::string_view Then_Path) {
    // A count before an attribute name is read as the child step's one-based count.
    Count skip = Candidates_To_Skip(Take_Count(Path));
    for (const xmlAttr* attribute = Node->properties; attribute; attribute = attribute->next) {
      if (!Name_Equals(attribute->name, Path)) continue;
      if (skip > 0) {
        --skip;
        continue;
      }
      const char* raw = Attribute_Value(attribute);
      if (!Matches(Pattern, raw)) continue;
      return Final_Step(Node, Text_Of(attribute->name), raw, Then_Path);
    }
    return Not_Found();
  }

  const xmlNodePtr Root;
  std::string& Name;
  std::string& Value;
  std::size_t Steps = 0;
  std::unordered_set<Visit, Visit_Hash> Failed;
};

}  // namespace

bool PropSearch(std::string Path, xmlNodePtr Node, xmlNodePtr Root, std::string& Name,
                std::string& Value, std::string Then_Path) {
  // Value is written only once the search ends, so the pattern can live in a view of this.
  const std::string pattern = std::move(Value);
  Path_Search search(Root, Name, Value);
  return search.Resolve(Path, Node, pattern, Then_Path);
}

}  // namespace Vorn
