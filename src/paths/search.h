// Path queries into the Glade tree: the value a path finds from an element.
#ifndef VORN_PATHS_SEARCH_H
#define VORN_PATHS_SEARCH_H

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

// What a path that cannot be resolved hands back; a source value "?" looks the same.
inline constexpr const char* kNotFound = "?";

// The most steps a search may take, those of its follow-up path included. A search goes one
// call deeper for each step, so a longer path finds nothing (kNotFound), and a rule document
// that holds one is refused before it is used.
inline constexpr std::size_t kMostPathSteps = 256;

// The steps a search for Path, and then Then_Path, takes: one for each step of either, the
// last one (an attribute, the text, "@") included; an empty Then_Path takes none.
std::size_t Path_Steps(std::string_view Path, std::string_view Then_Path = {});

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
// text or the name. Node is null and Label is kNotFound when nothing was found. A compiled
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
class Compiled_Search {
 public:
  Compiled_Search(std::string_view Path, std::string_view Pattern, std::string_view Then_Path);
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

  friend class Compiled_Search_Run;
  friend bool PropSearch(std::string Path, xmlNodePtr Node, xmlNodePtr Root, std::string& Name,
                         std::string& Value, std::string Then_Path);
  std::vector<Step> Steps;       // the last one ends the path
  std::vector<Step> Then_Steps;  // empty when there is no follow-up path
  std::string Pattern;
  bool Too_Long = false;             // more than kMostPathSteps: it finds nothing
  std::size_t Pattern_Compared = 0;  // bytes of a value compared with the pattern
  bool Pattern_Prefix = false;       // a wildcard ends the comparison
  bool Pattern_Never = false;        // the pattern matches no value
};

}  // namespace Vorn

#endif
