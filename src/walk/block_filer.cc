#include <algorithm>
#include <functional>

#include "walk/walk.h"

namespace Vorn {

namespace {

const std::string kExclusiveWord = "exclusive";
const std::string kBeforeWord = "before";
// Below this size a section is searched at once; above it, its filter is asked first.
constexpr std::size_t kFilteredSectionSize = 1024;

bool Contains(std::string_view Section, const std::string& Text) {
  return std::search(Section.begin(), Section.end(),
                     std::boyer_moore_horspool_searcher(Text.begin(), Text.end())) != Section.end();
}

}  // namespace

// The kind and the key joined by a byte that no element name holds.
std::size_t Block_Filer::Key_Hash::operator()(
    const std::pair<std::string, std::string>& Key) const {
  return std::hash<std::string>()(Key.first + '\0' + Key.second);
}

// When it runs out of room in front, the text leaves as much room again as it then holds.
void Block_Filer::Two_Ended_Text::Prepend(std::string_view Text) {
  if (Start < Text.size()) {
    std::size_t room = Text.size() + (Buffer.size() - Start);
    std::string grown(room, '\0');
    grown.append(Buffer, Start, std::string::npos);
    Buffer = std::move(grown);
    Start = room;
  }
  Start -= Text.size();
  std::copy(Text.begin(), Text.end(), Buffer.begin() + static_cast<std::ptrdiff_t>(Start));
}

// Entries already in the list take part exactly as if this filer had opened them: the
// first entry of each kind and key is the one that later blocks join.
Block_Filer::Block_Filer(std::vector<Converter::Blocks_Structure>& List)
    : Blocks(List), Memory(List.size()) {
  for (std::size_t position = 0; position < Blocks.size(); ++position) {
    Positions.emplace(std::make_pair(Blocks[position].Extension, Blocks[position].Order), position);
  }
}

Block_Filer::~Block_Filer() { Finish(); }

void Block_Filer::Finish() {
  for (std::size_t position = 0; position < Memory.size(); ++position) {
    if (!Memory[position] || !Memory[position]->Kept) continue;
    Blocks[position].Text = Memory[position]->Kept->Release();
    Memory[position]->Kept.reset();
  }
}

void Block_Filer::File(const Block_Name& Name, const std::string& Text) {
  // An empty key cannot match: stored entries carry the default key instead.
  auto found = Name.Key.empty() ? Positions.end() : Positions.find({Name.Kind, Name.Key});
  if (found == Positions.end()) {
    Open_Section(Name, Text);
    return;
  }
  std::size_t position = found->second;
  if (Name.Third == kExclusiveWord && Already_Holds(position, Text)) return;
  Join(position, Text, Name.Fourth == kBeforeWord);
}

void Block_Filer::Open_Section(const Block_Name& Name, const std::string& Text) {
  const std::string& key = Name.Key.empty() ? kDefaultKey : Name.Key;
  Positions.emplace(std::make_pair(Name.Kind, key), Blocks.size());
  Blocks.push_back({Name.Kind, key, Text});
  Memory.emplace_back(nullptr);
}

std::string_view Block_Filer::Text_Of(std::size_t Position) const {
  const Section_Memory* memory = Memory[Position].get();
  if (memory && memory->Kept) return memory->Kept->View();
  return Blocks[Position].Text;
}

Block_Filer::Section_Memory& Block_Filer::Memory_Of(std::size_t Position) {
  if (!Memory[Position]) Memory[Position] = std::make_unique<Section_Memory>();
  return *Memory[Position];
}

// A string grows at its end cheaply but not at its front, so a section that a text joins
// in front of moves into a text of the filer's own that grows cheaply at both ends.
void Block_Filer::Join(std::size_t Position, const std::string& Text, bool Before) {
  std::size_t old_size = Text_Of(Position).size();
  if (Before) {
    Section_Memory& memory = Memory_Of(Position);
    if (!memory.Kept) {
      memory.Kept = std::make_unique<Two_Ended_Text>(std::move(Blocks[Position].Text));
      Blocks[Position].Text.clear();
    }
    memory.Kept->Prepend(Text);
  } else if (Memory[Position] && Memory[Position]->Kept) {
    Memory[Position]->Kept->Append(Text);
  } else {
    Blocks[Position].Text.append(Text);
  }
  Follow_Join(Position, old_size, Text.size(), Before);
}

// The filter takes in the pieces that the join made: those that start in a text put in
// front, or that end in a text put behind.
void Block_Filer::Follow_Join(std::size_t Position, std::size_t Old_Size, std::size_t Joined,
                              bool Before) {
  Section_Memory* memory = Memory[Position].get();
  if (!memory || !memory->Filtered) return;
  std::string_view section = Text_Of(Position);
  Gram_Filter& filter = memory->Filter;
  if (filter.Needs_Rebuild(section.size())) {
    filter.Rebuild(section);
  } else if (Before) {
    filter.Add(section, 0, Joined);
  } else {
    filter.Add(section, Old_Size < Gram_Filter::kGram ? 0 : Old_Size - Gram_Filter::kGram + 1,
               section.size());
  }
}

// note [exclusive memory]: a section only grows, at its front or at its back, so a text
// that it contains once it contains for good. A text that it does not contain is then
// joined to it, so it is contained from then on too. Hence each section searches its
// text at most once per distinct exclusive text, and remembers every text it has seen
// contained or joined. Distinct texts (one handler declaration per signal) would still
// search ever longer sections, so a long section also keeps a filter of the eight-byte
// pieces it holds: a text with a piece that the section lacks cannot stand in it, and
// only texts whose pieces are all there are searched. The answers are those of a plain
// search every time.
bool Block_Filer::Already_Holds(std::size_t Position, const std::string& Text) {
  if (Text.empty()) return true;
  Section_Memory& memory = Memory_Of(Position);
  if (memory.Contained.count(Text)) return true;
  std::string_view section = Text_Of(Position);
  bool holds = Could_Hold(memory, section, Text) && Contains(section, Text);
  // Contained now, or joined right after this answer: contained either way.
  memory.Contained.insert(Text);
  return holds;
}

bool Block_Filer::Could_Hold(Section_Memory& Memory, std::string_view Section,
                             const std::string& Text) {
  if (Text.size() < Gram_Filter::kGram || Section.size() < kFilteredSectionSize) return true;
  if (!Memory.Filtered) {
    Memory.Filter.Rebuild(Section);
    Memory.Filtered = true;
  }
  return Memory.Filter.May_Contain(Text);
}

}  // namespace Vorn
