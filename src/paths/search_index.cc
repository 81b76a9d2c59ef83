// The numbering of a rule set's searches and the answers kept for the element walked.
#include "paths/search_index.h"

#include <utility>

namespace Vorn {

namespace {

// Each text behind its length, so that no two lists of texts write the same key.
void Append_Key_Part(std::string& Key, std::string_view Part) {
  const std::size_t size = Part.size();
  Key.append(reinterpret_cast<const char*>(&size), sizeof size);
  Key.append(Part);
}

}  // namespace

std::optional<std::size_t> Search_Index::Number_Of(std::string_view Path,
                                                   std::string_view Pattern,
                                                   std::string_view Then_Path,
                                                   std::string_view Filter_Text) {
  Key_Room.clear();
  for (const std::string_view part : {Path, Pattern, Then_Path, Filter_Text}) {
    Append_Key_Part(Key_Room, part);
  }
  const auto known = Numbers.find(Key_Room);
  if (known == Numbers.end()) return std::nullopt;
  return known->second;
}

std::size_t Search_Index::Add(std::string_view Path, std::string_view Pattern,
                              std::string_view Then_Path,
                              std::shared_ptr<const Value_Filter> Filter,
                              std::string_view Filter_Text) {
  if (const std::optional<std::size_t> known = Number_Of(Path, Pattern, Then_Path, Filter_Text)) {
    return *known;
  }
  // Number_Of left the key in Key_Room.
  const std::size_t number = Searches.size();
  Numbers.emplace(Key_Room, number);
  Searches.emplace_back(Path, Pattern, Then_Path);
  Filters.push_back(std::move(Filter));
  Filtered.emplace_back();
  Made_From.emplace_back();
  Answered.push_back(0);
  Answers.emplace_back();
  return number;
}

// note [filtered memory]: a filter's value depends on what the search found (the value, the
// node it stands at, its label) and on the root, never on the element that asked: a table's
// scope, a name, a position are all read from the node found. Elements of one widget find the
// same node again and again (each property asks for its widget's class and that class's
// type; every element of a window for the window's class), so within a walk, where the tree
// stays as it is and no node is freed, the filtered answer made last for a search is given
// again while the search finds the same thing. Outside a walk a node's address may belong to
// another tree the next time, and every filtered answer is made afresh.
//
// A filtered answer lives in the table until the search is answered again.
std::string_view Search_Index::Answer(std::size_t Number, xmlNodePtr Node, xmlNodePtr Root) {
  if (!Filters[Number]) return Searches[Number].Find(Node, Root);
  const Found_Value found = Searches[Number].Find_At(Node, Root);
  Filtered_From& from = Made_From[Number];
  if (Walk != 0 && found.Node && from.Walk == Walk && from.Node == found.Node &&
      from.Root == Root && from.Label == found.Label &&
      from.Value.data() == found.Value.data() && from.Value.size() == found.Value.size()) {
    return Filtered[Number];
  }
  // Unknown while the filters run: a filter may ask this search again.
  from.Walk = 0;
  Filters[Number]->Apply(found, Root, Filtered[Number]);
  from = {found.Node, Root, found.Value, found.Label, Walk};
  return Filtered[Number];
}

void Search_Index::Begin_Element() {
  ++Element;
  Answers_Node = nullptr;
  Answers_Root = nullptr;
}

void Search_Index::Begin_Walk() { Walk = ++Walks; }

void Search_Index::End_Walk() { Walk = 0; }

// The answers kept are those for the first node asked after Begin_Element; a search from any
// other node is answered afresh and not kept.
std::string_view Search_Index::Find_Afresh(std::size_t Number, xmlNodePtr Node, xmlNodePtr Root) {
  if (!Answers_Node && !Answers_Root) {
    Answers_Node = Node;
    Answers_Root = Root;
  }
  if (Node != Answers_Node || Root != Answers_Root) {
    Answered[Number] = 0;
    return Answer(Number, Node, Root);
  }
  if (Answered[Number] != Element) {
    Answers[Number] = Answer(Number, Node, Root);
    Answered[Number] = Element;
  }
  return Answers[Number];
}

}  // namespace Vorn
