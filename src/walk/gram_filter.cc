#include <algorithm>
#include <cstring>

#include "walk/walk.h"

namespace Vorn {

namespace {

// The fewest bits kept per byte of text, so that few pieces that are absent look present;
// a rebuild leaves twice as many, or up to four times, for the text to grow into.
constexpr std::size_t kBitsPerByte = 4;
constexpr std::size_t kSmallestBitCount = 1 << 14;

std::uint64_t Gram_Hash(const char* At) {
  std::uint64_t value;
  std::memcpy(&value, At, Gram_Filter::kGram);
  value *= 0x9E3779B97F4A7C15ULL;
  value ^= value >> 29;
  value *= 0xBF58476D1CE4E5B9ULL;
  return value ^ (value >> 32);
}

// Two bits per piece, both in the one word that the hash's upper half picks, so that a piece
// costs one place in memory: the filter is far larger than any cache, and each piece of every
// text joined to a filtered section is set.
std::uint64_t Piece_Bits(std::uint64_t Hash) {
  return (std::uint64_t{1} << (Hash & 63)) | (std::uint64_t{1} << ((Hash >> 6) & 63));
}

}  // namespace

void Gram_Filter::Rebuild(std::string_view Text) {
  std::size_t bit_count = kSmallestBitCount;
  while (bit_count < 2 * kBitsPerByte * Text.size()) bit_count *= 2;
  Bits.assign(bit_count / 64, 0);
  Mask = bit_count - 1;
  Add(Text, 0, Text.size());
}

// The words of a batch of pieces are asked for before any is set, so that the memory
// fetches overlap instead of waiting one after the other.
void Gram_Filter::Add(std::string_view Text, std::size_t From, std::size_t To) {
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

bool Gram_Filter::Needs_Rebuild(std::size_t Size) const {
  return Bits.empty() || kBitsPerByte * Size > Mask + 1;
}

bool Gram_Filter::May_Contain(const std::string& Wanted) const {
  for (std::size_t at = 0; at + kGram <= Wanted.size(); ++at) {
    if (!Test(Gram_Hash(Wanted.data() + at))) return false;
  }
  return true;
}

std::size_t Gram_Filter::Word_Of(std::uint64_t Hash) const {
  return static_cast<std::size_t>((Hash >> 32) & (Mask >> 6));
}

void Gram_Filter::Set(std::uint64_t Hash) { Bits[Word_Of(Hash)] |= Piece_Bits(Hash); }

bool Gram_Filter::Test(std::uint64_t Hash) const {
  const std::uint64_t bits = Piece_Bits(Hash);
  return (Bits[Word_Of(Hash)] & bits) == bits;
}

}  // namespace Vorn
