#include <algorithm>
#include <cstring>

#include "output/merge_target.h"

namespace Vorn {

namespace {

std::string Reversed(std::string_view Text) { return std::string(Text.rbegin(), Text.rend()); }

}  // namespace

// The style is the old text's own: the lines the merge adds later do not change it.
Merge_Target::Merge_Target(std::string Old) : Back(std::move(Old)) {
  Index_Bytes(Back);
  Crlf_Style = Crlf_Lines > Lf_Lines;
}

char Merge_Target::At(std::size_t Position) const {
  return Position < Front.size() ? Front[Position] : Back[Back_Start + Position - Front.size()];
}

std::size_t Merge_Target::Find(char Byte, std::size_t From, std::size_t To) const {
  To = std::min(To, Size());
  while (From < To) {
    bool in_front = From < Front.size();
    const char* begin =
        in_front ? Front.data() + From : Back.data() + Back_Start + From - Front.size();
    std::size_t length = (in_front ? std::min(To, Front.size()) : To) - From;
    if (const void* found = std::memchr(begin, Byte, length)) {
      return From + static_cast<std::size_t>(static_cast<const char*>(found) - begin);
    }
    From += length;
  }
  return std::string::npos;
}

// Insertions move forward through the text (see note [include resume]), so the bytes in front
// of one move from Back to Front once and the whole merge stays linear in the text's length.
void Merge_Target::Insert(std::size_t Position, const std::string& Bytes) {
  if (Position < Front.size()) {
    Back = Front.substr(Position) + Back.substr(Back_Start);
    Back_Start = 0;
    Front.resize(Position);
  }
  std::size_t moved = Position - Front.size();
  Front.append(Back, Back_Start, moved);
  Back_Start += moved;
  if (Back_Start > Back.size() / 2) {
    Back.erase(0, Back_Start);
    Back_Start = 0;
  }
  Front += Bytes;
}

void Merge_Target::Index_Bytes(std::string_view Bytes) {
  for (std::size_t line_feed = Bytes.find('\n'); line_feed != std::string_view::npos;
       line_feed = Bytes.find('\n')) {
    Open_Line.append(Bytes.substr(0, line_feed));
    Index_Line(Open_Line);
    Open_Line.clear();
    Bytes.remove_prefix(line_feed + 1);
  }
  Open_Line.append(Bytes);
}

// Handler bodies repeat the same lines over and over; a line already known is found in the
// hash set, and only a new one costs a place in the ordered set.
void Merge_Target::Index_Line(std::string_view Line) {
  if (!Line.empty() && Line.back() == '\r') {
    ++Crlf_Lines;
  } else {
    ++Lf_Lines;
  }
  if (!Known_Lines.Insert(Line)) return;
  Reversed_Lines.insert(Reversed(Line));
}

std::string Merge_Target::Flat() const { return Front + Back.substr(Back_Start); }

// A search line whose only line feed is its last byte occurs in the text exactly when some
// line of the text ends with it; among the reversed lines, the first one not below the
// reversed search line is then one that begins with it.
bool Merge_Target::Contains(const std::string& Search_Line) const {
  std::string_view line(Search_Line);
  if (line.empty() || line.back() != '\n' ||
      line.find('\n') != line.size() - 1) {  // a base name with a line feed: search plainly
    return Flat().find(Search_Line) != std::string::npos;
  }
  std::string wanted = Reversed(line.substr(0, line.size() - 1));
  auto candidate = Reversed_Lines.lower_bound(wanted);
  return candidate != Reversed_Lines.end() && candidate->compare(0, wanted.size(), wanted) == 0;
}

// A text none of whose lines ends in a carriage return cannot hold the second form, so a file
// with plain line feeds costs no second search.
bool Merge_Target::Contains_Either_Ending(const std::string& Search_Line) const {
  if (Contains(Search_Line)) return true;
  if (Crlf_Lines == 0 || Search_Line.empty()) return false;
  std::string with_return = Search_Line;
  with_return.insert(with_return.size() - 1, 1, '\r');
  return Contains(with_return);
}

void Merge_Target::Append(std::string_view Bytes) {
  Back.append(Bytes);
  Index_Bytes(Bytes);
}

// note [include resume]: the placement walks the lines at the top of the text and stops at the
// first that does not count. Every step taken before the last setting of the insertion point q
// depends only on bytes in front of q and on the byte at q; the merge changes the text only at
// q or behind it (an include placed there begins with '#', so it keeps any '#' found at q) and
// at its end. So the walk is taken up again where q was last set, right before skipping the
// blanks behind it, instead of from the start of the text; the positions are those of a walk
// from the start.
void Merge_Target::Place_Include(const std::string& Line) {
  std::size_t i = Resume;
  std::size_t q = Resume;
  bool skip_blanks_first = !Resume_At_Start;
  // A carriage return in front of a line feed is blank as that line feed is, so that a file
  // with "\r\n" line ends places an include where its twin with "\n" alone places it.
  auto is_blank = [&](std::size_t At_Position) {
    char byte = At(At_Position);
    return byte == '\n' || byte == ' ' ||
           (byte == '\r' && At_Position + 1 < Size() && At(At_Position + 1) == '\n');
  };
  auto insert_at_q = [&] {
    Insert(q, Line);
    Index_Line(std::string_view(Line).substr(0, Line.size() - 1));
    // A walk from the start now counts the placed line and sets q right behind it; only when
    // the text was empty does it end at the text's end first.
    if (Size() > Line.size() || !Resume_At_Start) {
      Resume = q + Line.size();
      Resume_At_Start = false;
    }
  };
  while (true) {
    if (skip_blanks_first) {
      while (i < Size() && is_blank(i)) ++i;
      if (i >= Size()) return insert_at_q();
    }
    skip_blanks_first = true;
    std::size_t line_feed = Find('\n', i, Size());
    if (line_feed == std::string::npos) return insert_at_q();
    std::size_t next = line_feed + 1;
    // The line counts when a '#' stands in it or right behind its line feed.
    if (Find('#', i, next + 1) == std::string::npos) return insert_at_q();
    if (next == Size()) {
      Resume = next;
      Resume_At_Start = false;
      Append(Line);
      return;
    }
    q = i = next;
    Resume = q;
    Resume_At_Start = false;
  }
}

// Into the larger of the two parts when nothing was inserted in front, so that the text,
// which may be long, is copied at most once.
std::string Merge_Target::Take() {
  std::string text;
  if (Front.empty()) {
    Back.erase(0, Back_Start);
    text = std::move(Back);
  } else {
    text = std::move(Front);
    text.append(Back, Back_Start, std::string::npos);
  }
  Front.clear();
  Back.clear();
  Back_Start = 0;
  return text;
}

}  // namespace Vorn

namespace Vorn {

// Open addressing, kept at most half full; an equal hash is checked against the pool.
std::size_t Text_Set::Find_Slot(std::string_view Text, std::uint64_t Hash) const {
  const std::size_t mask = Slots.size() - 1;
  for (std::size_t slot = Hash & mask;; slot = (slot + 1) & mask) {
    const Slot& entry = Slots[slot];
    if (!entry.Used) return slot;
    if (entry.Hash == Hash && std::string_view(Pool).substr(entry.Offset, entry.Length) == Text) {
      return slot;
    }
  }
}

bool Text_Set::Insert(std::string_view Text) {
  const std::uint64_t hash = std::hash<std::string_view>()(Text);
  std::size_t slot = Find_Slot(Text, hash);
  if (Slots[slot].Used) return false;
  Slots[slot] = {hash, Pool.size(), Text.size(), true};
  Pool.append(Text);
  if (2 * ++Count <= Slots.size()) return true;
  std::vector<Slot> old(2 * Slots.size());
  old.swap(Slots);
  for (const Slot& entry : old) {
    if (!entry.Used) continue;
    const std::size_t mask = Slots.size() - 1;
    std::size_t free_slot = entry.Hash & mask;
    while (Slots[free_slot].Used) free_slot = (free_slot + 1) & mask;
    Slots[free_slot] = entry;
  }
  return true;
}

}  // namespace Vorn
