#include <algorithm>
#include <functional>

#include "walk/block_filer.h"

namespace Vorn {

namespace {

const std::string kExclusiveWord = "exclusive";
const std::string kBeforeWord = "before";
// Below this size a section is searched at once; above it, its sieve is asked first.
constexpr std::size_t kSiftedSectionSize = 1024;

bool Contains(std::string_view Section, const std::string& Text) {
  return std::search(Section.begin(), Section.end(),
                     std::boyer_moore_horspool_searcher(Text.begin(), Text.end())) != Section.end();
}

}  // namespace

// The kind's length, then the kind and the key: one text for each pair, and a different text
// for every other pair. It is made in a buffer that every lookup reuses.
const std::string& Block_Filer::Section_Key(const std::string& Kind, const std::string& Key) {
  const std::size_t kind_size = Kind.size();
  Lookup.assign(reinterpret_cast<const char*>(&kind_size), sizeof kind_size);
  Lookup += Kind;
  Lookup += Key;
  return Lookup;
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
Block_Filer::Block_Filer(std::vector<Blocks_Structure>& List)
    : Blocks(List), Memory(List.size()) {
  for (std::size_t position = 0; position < Blocks.size(); ++position) {
    Positions.emplace(Section_Key(Blocks[position].Extension, Blocks[position].Order), position);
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
  std::size_t position;
  if (Last_Known && Name.Kind == Last_Kind && Name.Key == Last_Key) {
    position = Last_Position;
  } else {
    // An empty key cannot match: stored entries carry the default key instead.
    auto found =
        Name.Key.empty() ? Positions.end() : Positions.find(Section_Key(Name.Kind, Name.Key));
    if (found == Positions.end()) {
      Open_Section(Name, Text);
      return;
    }
    position = found->second;
    Last_Kind = Name.Kind;
    Last_Key = Name.Key;
    Last_Position = position;
    Last_Known = true;
  }
  if (Name.Third == kExclusiveWord && Already_Holds(position, Text)) return;
  Join(position, Text, Name.Fourth == kBeforeWord);
}

void Block_Filer::Open_Section(const Block_Name& Name, const std::string& Text) {
  const std::string& key = Name.Key.empty() ? kDefaultKey : Name.Key;
  Positions.emplace(Section_Key(Name.Kind, key), Blocks.size());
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

// The sieve takes in the pieces that the join made: those that start in a text put in
// front, or that end in a text put behind.
void Block_Filer::Follow_Join(std::size_t Position, std::size_t Old_Size, std::size_t Joined,
                              bool Before) {
  Section_Memory* memory = Memory[Position].get();
  if (!memory) return;
  std::string_view section = Text_Of(Position);
  if (memory->Lines_Sifted) {
    if (Before) {
      memory->Lines.Add_Front(section, Joined);
    } else {
      memory->Lines.Add_Back(section, Old_Size);
    }
  }
  if (!memory->Sifted) return;
  Gram_Sieve& pieces = memory->Pieces;
  if (pieces.Needs_Rebuild(section.size())) {
    pieces.Rebuild(section);
  } else if (Before) {
    pieces.Add(section, 0, Joined);
  } else {
    pieces.Add(section, Old_Size < Gram_Sieve::kGram ? 0 : Old_Size - Gram_Sieve::kGram + 1,
               section.size());
  }
}

// note [exclusive memory]: a section only grows, at its front or at its back, so a text
// that it contains once it contains for good. A text that it does not contain is then
// joined to it, so it is contained from then on too. Hence each section searches its
// text at most once per distinct exclusive text, and remembers every text it has seen
// contained or joined. Distinct texts (one handler declaration per signal) would still
// search ever longer sections, so a long section also keeps a sieve of the eight-byte
// pieces it holds: a text with a piece that the section lacks cannot stand in it, and
// only texts whose pieces are all there are searched. Every byte joined to such a section
// costs a piece, so a text that has a line between two line feeds of its own (the usual
// exclusive block of two statements) asks first a sieve of the section's lines, which costs
// one entry per line, and the piece sieve is made only for a text that the lines cannot
// turn away. The answers are those of a plain search every time.
bool Block_Filer::Already_Holds(std::size_t Position, const std::string& Text) {
  if (Text.empty()) return true;
  Section_Memory& memory = Memory_Of(Position);
  if (memory.Contained.count(std::string_view(Text))) return true;
  std::string_view section = Text_Of(Position);
  bool holds = Could_Hold(memory, section, Text) && Contains(section, Text);
  // Contained now, or joined right after this answer: contained either way.
  memory.Contained.insert(memory.Contained_Texts.emplace_back(Text));
  return holds;
}

bool Block_Filer::Could_Hold(Section_Memory& Memory, std::string_view Section,
                             const std::string& Text) {
  if (Section.size() < kSiftedSectionSize) return true;
  const std::size_t first_line_feed = Text.find('\n');
  if (first_line_feed != std::string::npos &&
      Text.find('\n', first_line_feed + 1) != std::string::npos) {
    if (!Memory.Lines_Sifted) {
      Memory.Lines.Rebuild(Section);
      Memory.Lines_Sifted = true;
    }
    if (!Memory.Lines.May_Contain(Text)) return false;
  }
  if (Text.size() < Gram_Sieve::kGram) return true;
  if (!Memory.Sifted) {
    Memory.Pieces.Rebuild(Section);
    Memory.Sifted = true;
  }
  return Memory.Pieces.May_Contain(Text);
}

}  // namespace Vorn
