#include <algorithm>
#include <cstring>

#include "walk/text_sieves.h"

namespace Vorn {

namespace {

// The fewest bits kept per byte of text, so that few pieces that are absent look present;
// a rebuild leaves twice as many, or up to four times, for the text to grow into.
constexpr std::size_t kBitsPerByte = 4;
constexpr std::size_t kSmallestBitCount = 1 << 14;

std::uint64_t Gram_Hash(const char* At) {
  std::uint64_t value;
  std::memcpy(&value, At, Gram_Sieve::kGram);
  value *= 0x9E3779B97F4A7C15ULL;
  value ^= value >> 29;
  value *= 0xBF58476D1CE4E5B9ULL;
  return value ^ (value >> 32);
}

// Two bits per piece, both in the one word that the hash's upper half picks, so that a piece
// costs one place in memory: the sieve is far larger than any cache, and each piece of every
// text joined to a sifted section is set.
std::uint64_t Piece_Bits(std::uint64_t Hash) {
  return (std::uint64_t{1} << (Hash & 63)) | (std::uint64_t{1} << ((Hash >> 6) & 63));
}

}  // namespace

void Gram_Sieve::Rebuild(std::string_view Text) {
  std::size_t bit_count = kSmallestBitCount;
  while (bit_count < 2 * kBitsPerByte * Text.size()) bit_count *= 2;
  Bits.assign(bit_count / 64, 0);
  Mask = bit_count - 1;
  Add(Text, 0, Text.size());
}

// The words of a batch of pieces are asked for before any is set, so that the memory
// fetches overlap instead of waiting one after the other.
void Gram_Sieve::Add(std::string_view Text, std::size_t From, std::size_t To) {
  if (Text.size() < kGram) return;
  constexpr std::size_t kBatch = 16;
  std::uint64_t hashes[kBatch];
  const std::size_t end = std::min(To, Text.size() - kGram + 1);
  for (std::size_t at = From; at < end; at += kBatch) {
    const std::size_t count = std::min(kBatch, end - at);
    for (std::size_t i = 0; i < count; ++i) {
      hashes[i] = Gram_Hash(Text.data() + at + i);
      __builtin_prefetch(&Bits[Word_Of(hashes[i])], 1);
    }
    for (std::size_t i = 0; i < count; ++i) Set(hashes[i]);
  }
}

bool Gram_Sieve::Needs_Rebuild(std::size_t Size) const {
  return Bits.empty() || kBitsPerByte * Size > Mask + 1;
}

bool Gram_Sieve::May_Contain(const std::string& Wanted) const {
  for (std::size_t at = 0; at + kGram <= Wanted.size(); ++at) {
    if (!Test(Gram_Hash(Wanted.data() + at))) return false;
  }
  return true;
}

std::size_t Gram_Sieve::Word_Of(std::uint64_t Hash) const {
  return static_cast<std::size_t>((Hash >> 32) & (Mask >> 6));
}

void Gram_Sieve::Set(std::uint64_t Hash) { Bits[Word_Of(Hash)] |= Piece_Bits(Hash); }

bool Gram_Sieve::Test(std::uint64_t Hash) const {
  const std::uint64_t bits = Piece_Bits(Hash);
  return (Bits[Word_Of(Hash)] & bits) == bits;
}

}  // namespace Vorn

namespace Vorn {

namespace {

constexpr std::size_t kSmallestSlotCount = 1 << 10;

// A line's hash, never 0, which marks an empty slot.
std::uint64_t Line_Hash(std::string_view Line) {
  std::uint64_t hash = 0x243F6A8885A308D3ULL ^ Line.size();
  std::size_t at = 0;
  for (; at + 8 <= Line.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, Line.data() + at, 8);
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 31;
  }
  std::uint64_t last = 0;
  std::memcpy(&last, Line.data() + at, Line.size() - at);
  hash = (hash ^ last) * 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 29;
  return hash ? hash : 1;
}

}  // namespace

void Line_Sieve::Rebuild(std::string_view Text) {
  Slots.assign(kSmallestSlotCount, 0);
  Used = 0;
  Pending_Count = 0;
  Head = Tail = std::string_view::npos;
  Add_Back(Text, 0);
}

// The line feeds of the new bytes, each with the one before it, bound the new lines; the
// first is bound by the text's last line feed before the join, if there was one.
void Line_Sieve::Add_Back(std::string_view Text, std::size_t Old_Size) {
  std::size_t previous =
      Tail == std::string_view::npos ? std::string_view::npos : Old_Size - Tail - 1;
  for (std::size_t at = Text.find('\n', Old_Size); at != std::string_view::npos;
       at = Text.find('\n', at + 1)) {
    if (previous != std::string_view::npos) Set(Text.substr(previous + 1, at - previous - 1));
    if (Head == std::string_view::npos) Head = at;
    previous = at;
  }
  Tail = previous == std::string_view::npos ? std::string_view::npos : Text.size() - previous - 1;
}

// The mirror of Add_Back: the last new line feed is bound by the old text's first one.
void Line_Sieve::Add_Front(std::string_view Text, std::size_t Joined) {
  std::size_t next = Head == std::string_view::npos ? std::string_view::npos : Joined + Head;
  std::size_t first = next;
  for (std::size_t at = Joined; at > 0; --at) {
    if (Text[at - 1] != '\n') continue;
    const std::size_t line_feed = at - 1;
    if (next != std::string_view::npos) Set(Text.substr(line_feed + 1, next - line_feed - 1));
    if (Tail == std::string_view::npos) Tail = Text.size() - line_feed - 1;
    next = first = line_feed;
  }
  Head = first;
}

bool Line_Sieve::May_Contain(std::string_view Wanted) {
  Take_Pending();
  std::size_t previous = Wanted.find('\n');
  if (previous == std::string_view::npos) return true;
  for (std::size_t at = Wanted.find('\n', previous + 1); at != std::string_view::npos;
       at = Wanted.find('\n', at + 1)) {
    if (!Test(Wanted.substr(previous + 1, at - previous - 1))) return false;
    previous = at;
  }
  return true;
}

void Line_Sieve::Set(std::string_view Line) {
  Pending[Pending_Count++] = Line_Hash(Line);
  if (Pending_Count == kBatch) Take_Pending();
}

void Line_Sieve::Take_Pending() {
  const std::size_t mask = Slots.size() - 1;
  for (std::size_t i = 0; i < Pending_Count; ++i) {
    __builtin_prefetch(&Slots[(Pending[i] >> 32) & mask], 1);
  }
  for (std::size_t i = 0; i < Pending_Count; ++i) Insert(Pending[i]);
  Pending_Count = 0;
}

// Kept at most half full, so that a search meets an empty slot soon.
void Line_Sieve::Insert(std::uint64_t Hash) {
  if (2 * (Used + 1) > Slots.size()) {
    std::vector<std::uint64_t> old(2 * Slots.size(), 0);
    old.swap(Slots);
    Used = 0;
    for (const std::uint64_t hash : old) {
      if (hash) Insert(hash);
    }
  }
  const std::size_t mask = Slots.size() - 1;
  for (std::size_t slot = (Hash >> 32) & mask;; slot = (slot + 1) & mask) {
    if (Slots[slot] == Hash) return;
    if (Slots[slot] == 0) {
      Slots[slot] = Hash;
      ++Used;
      return;
    }
  }
}

bool Line_Sieve::Test(std::string_view Line) {
  const std::uint64_t hash = Line_Hash(Line);
  const std::size_t mask = Slots.size() - 1;
  for (std::size_t slot = (hash >> 32) & mask;; slot = (slot + 1) & mask) {
    if (Slots[slot] == hash) return true;
    if (Slots[slot] == 0) return false;
  }
}

}  // namespace Vorn
