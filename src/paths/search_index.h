// The searches of a rule set, numbered once, and their answers kept while an element is walked.
#ifndef VORN_PATHS_SEARCH_INDEX_H
#define VORN_PATHS_SEARCH_INDEX_H

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "paths/search.h"

namespace Vorn {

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
class Search_Index {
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

  std::vector<Compiled_Search> Searches;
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

// Begins a walk of a search index for as long as it lives.
class Walk_Scope {
 public:
  explicit Walk_Scope(Search_Index& Searches) : Searches(Searches) { Searches.Begin_Walk(); }
  ~Walk_Scope() { Searches.End_Walk(); }
  Walk_Scope(const Walk_Scope&) = delete;
  Walk_Scope& operator=(const Walk_Scope&) = delete;

 private:
  Search_Index& Searches;
};

}  // namespace Vorn

#endif
