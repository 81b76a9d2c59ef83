// Path queries into the Glade tree, and the trimming of the values they find.
#ifndef VORN_PATHS_PATHS_H
#define VORN_PATHS_PATHS_H

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Vorn {

// What a path that cannot be resolved hands back; a source value "?" looks the same.
inline constexpr const char* kNotFound = "?";

// Resolves Path from Node; Value carries the match pattern in and the trimmed value
// (or kNotFound) out. Name labels what was found. Then_Path is resolved from the node
// where the final step matched.
bool PropSearch(std::string Path, xmlNodePtr Node, xmlNodePtr Root, std::string& Name,
                std::string& Value, std::string Then_Path);

// The Value that PropSearch hands back for the same inputs, as a view into the tree (or of
// kNotFound, or empty) that lives as long as the tree does: nothing is copied.
std::string_view Find_Value(std::string_view Path, xmlNodePtr Node, xmlNodePtr Root,
                            std::string_view Pattern, std::string_view Then_Path);

// A value found, with the element it was found at: the one that carries the attribute, the
// text or the name. Node is null and Label is kNotFound when nothing was found. A prepared
// search's Label lives as long as the search does.
struct Found_Value {
  std::string_view Value;
  xmlNodePtr Node = nullptr;
  const char* Label = kNotFound;  // as PropSearch's Name: an attribute's name, "" or "@"
};

// Find_Value's value and where it was found.
Found_Value Find_Value_At(std::string_view Path, xmlNodePtr Node, xmlNodePtr Root,
                          std::string_view Pattern, std::string_view Then_Path);

// A search read once into its steps: Find gives what Find_Value gives for the same three
// texts, without reading the path again each time.
class Prepared_Search {
 public:
  Prepared_Search(std::string_view Path, std::string_view Pattern, std::string_view Then_Path);
  std::string_view Find(xmlNodePtr Node, xmlNodePtr Root) const;
  Found_Value Find_At(xmlNodePtr Node, xmlNodePtr Root) const;

  struct Step {
    enum class Kind {
      kRoot,
      kSelf,
      kParent,
      kToplevel,   // "^": see note [toplevel]
      kChild,
      kFollowing,  // "+name": the element siblings that follow, the nearest first
      kPreceding,  // "-name": the element siblings that precede, the nearest first
      kText,
      kElementName,
      kAttribute
    };
    Kind What;
    std::string Name;        // kChild, kFollowing, kPreceding, kAttribute: the name
    std::uint32_t Skip = 0;  // the same: candidates passed over
  };

 private:
  const char* Final_Label() const;

  friend class Prepared_Search_Run;
  std::vector<Step> Steps;       // the last one ends the path
  std::vector<Step> Then_Steps;  // empty when there is no follow-up path
  std::string Pattern;
  std::size_t Pattern_Compared = 0;  // bytes of a value compared with the pattern
  bool Pattern_Prefix = false;       // a wildcard ends the comparison
  bool Pattern_Never = false;        // the pattern matches no value
};

// Turns the value a search found into the value of an expression: the filters of the template
// language, which live with it. See note [filters] there.
class Value_Filter {
 public:
  virtual ~Value_Filter() = default;
  // The filtered value of Found, written into Out.
  virtual void Apply(const Found_Value& Found, xmlNodePtr Root, std::string& Out) const = 0;
};

// note [search answers]: the rules that an element is tested against, and the blocks of the
// rule that applies, ask the same few searches of it again and again (the class of a widget
// once for each of twenty rules). A search reads the tree only, which nothing changes during
// a walk, so its answer for one element is the same every time it is asked. The table numbers
// every distinct search of a rule set and keeps each answer until the next element begins.
class Search_Table {
 public:
  // The number of the search with these texts: a new one, or that of an equal search added
  // before. A search with a filter hands back the filtered value; Filter_Text tells filters
  // apart, so that equal texts share one number.
  std::size_t Add(std::string_view Path, std::string_view Pattern, std::string_view Then_Path,
                  std::shared_ptr<const Value_Filter> Filter = nullptr,
                  std::string_view Filter_Text = {});
  // The number of a search with these texts added before, or nullopt: a caller whose filter
  // costs time to make asks first.
  std::optional<std::size_t> Number_Of(std::string_view Path, std::string_view Pattern,
                                       std::string_view Then_Path,
                                       std::string_view Filter_Text = {});
  // Every answer kept so far is forgotten: the searches that follow are from another element.
  void Begin_Element();
  // Between these two the tree does not change and no node is freed, so a filtered answer is
  // kept across elements as well (note [filtered memory]). A walk calls them; Walk_Scope does.
  void Begin_Walk();
  void End_Walk();
  // Tells the elements apart: it changes with every Begin_Element and is never 0.
  std::uint64_t Current_Element() const { return Element; }
  // The answer of search Number from Node, found once per element.
  std::string_view Find(std::size_t Number, xmlNodePtr Node, xmlNodePtr Root) {
    if (Node == Answers_Node && Root == Answers_Root && Answered[Number] == Element) {
      return Answers[Number];
    }
    return Find_Afresh(Number, Node, Root);
  }

 private:
  std::string_view Find_Afresh(std::size_t Number, xmlNodePtr Node, xmlNodePtr Root);

  std::string_view Answer(std::size_t Number, xmlNodePtr Node, xmlNodePtr Root);

  std::vector<Prepared_Search> Searches;
  // The number of each search by its texts, each written behind its length (Key_Of).
  std::unordered_map<std::string, std::size_t> Numbers;
  std::string Key_Room;  // where Add writes a key, kept so that asking allocates nothing
  std::vector<std::shared_ptr<const Value_Filter>> Filters;  // null for a plain search
  // The filtered answer of each search that has a filter. Answers are views of these, and a
  // search may be added while they are kept (see note [lazy blocks] in src/rules/rule.h): a
  // deque's elements stay where they are as it grows.
  std::deque<std::string> Filtered;
  std::vector<std::uint64_t> Answered;  // the element each answer was found for
  std::vector<std::string_view> Answers;
  // What each filtered answer in Filtered was made from, and in which walk (note [filtered
  // memory]); Walk is 0 outside a walk, and a walk's number is never 0.
  struct Filtered_From {
    xmlNodePtr Node = nullptr;
    xmlNodePtr Root = nullptr;
    std::string_view Value;
    const char* Label = nullptr;
    std::uint64_t Walk = 0;
  };
  std::vector<Filtered_From> Made_From;
  std::uint64_t Walk = 0;
  std::uint64_t Walks = 0;
  std::uint64_t Element = 1;
  xmlNodePtr Answers_Node = nullptr;
  xmlNodePtr Answers_Root = nullptr;
};

// Begins a walk of a search table for as long as it lives.
class Walk_Scope {
 public:
  explicit Walk_Scope(Search_Table& Searches) : Searches(Searches) { Searches.Begin_Walk(); }
  ~Walk_Scope() { Searches.End_Walk(); }
  Walk_Scope(const Walk_Scope&) = delete;
  Walk_Scope& operator=(const Walk_Scope&) = delete;

 private:
  Search_Table& Searches;
};

// Trims a value found in the tree: 0x01..0x1F at the front, 0x01..0x20 at the back.
std::string Remove_Ctrl_Chars(const char* Text);
// The same trim as a view into Text.
std::string_view Trim_Ctrl_Chars(std::string_view Text);

}  // namespace Vorn

#endif
