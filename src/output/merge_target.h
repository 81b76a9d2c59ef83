// The working text of the merge: a text that grows at line starts, with an index of its lines.
#ifndef VORN_OUTPUT_MERGE_TARGET_H
#define VORN_OUTPUT_MERGE_TARGET_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

// A set of texts kept one after the other in one pool, found by their hashes: adding a text
// that is there already costs no allocation.
class Text_Set {
 public:
  // True when Text was not in the set and is now.
  bool Insert(std::string_view Text);

 private:
  struct Slot {
    std::uint64_t Hash = 0;
    std::size_t Offset = 0;
    std::size_t Length = 0;
    bool Used = false;
  };
  std::size_t Find_Slot(std::string_view Text, std::uint64_t Hash) const;

  std::string Pool;
  std::vector<Slot> Slots = std::vector<Slot>(64);
  std::size_t Count = 0;
};

// A text that grows by appends at its end and by insertions at line starts that move forward,
// with an index of its lines so that a search line is found in time near its own length.
class Merge_Target {
 public:
  explicit Merge_Target(std::string Old);

  // True when the text holds Search_Line (which ends in a line feed) anywhere.
  bool Contains(const std::string& Search_Line) const;
  // The same, taking a carriage return in front of that line feed as well (see note [line ends]).
  bool Contains_Either_Ending(const std::string& Search_Line) const;
  // True when most line ends of the text as it was given were "\r\n" (see note [line ends]).
  bool Ends_Lines_With_Crlf() const { return Crlf_Style; }
  void Append(std::string_view Bytes);
  // Include placement: Line (one line with its line feed, beginning with '#') goes behind the
  // run of lines at the top that hold a '#'.
  void Place_Include(const std::string& Line);
  std::string Take();

 private:
  std::size_t Size() const { return Front.size() + Back.size() - Back_Start; }
  char At(std::size_t Position) const;
  // The first Byte in [From, To), or npos when there is none.
  std::size_t Find(char Byte, std::size_t From, std::size_t To) const;
  void Insert(std::size_t Position, const std::string& Bytes);
  void Index_Bytes(std::string_view Bytes);
  void Index_Line(std::string_view Line);
  std::string Flat() const;

  // The text is Front followed by Back from Back_Start on; insertions go to the end of Front.
  std::string Front;
  std::string Back;
  std::size_t Back_Start = 0;
  // Every line that ends in a line feed, reversed and without it; and the unfinished last line.
  std::set<std::string, std::less<>> Reversed_Lines;
  Text_Set Known_Lines;  // the same lines, forward, for finding repeats
  std::string Open_Line;
  // Lines indexed so far that end in a carriage return and line feed, and in a line feed alone.
  std::size_t Crlf_Lines = 0;
  std::size_t Lf_Lines = 0;
  bool Crlf_Style = false;
  // Where include placement takes up its walk again (see note [include resume]).
  std::size_t Resume = 0;
  bool Resume_At_Start = true;
};

}  // namespace Vorn

#endif
