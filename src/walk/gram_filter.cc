/*
 * Records the fixed-length pieces of a text as bits, to tell when a wanted text cannot occur in
 * it. A yes may be a false alarm; a no holds as long as every piece of the text was added. Rebuild
 * must come first, since it makes the bits that the other calls index.
 */
#include <algorithm>
#include <cstring>

#include "walk/walk.h"

namespace Vorn {

namespace {

// Bits kept per byte of text, so that few pieces that are absent look present.
constexpr std::size_t kBitsPerByte = 16;
constexpr std::size_t kSmallestBitCount = 1 << 14;

std::uint64_t Gram_Hash(const char* At) {
  // Left unset, so kGram has to fill all eight bytes; memcpy lets At have any alignment.
  std::uint64_t value;
  std::memcpy(&value, At, Gram_Filter::kGram);
  value *= 0x9E3779B97F4A7C15ULL;
  value ^= value >> 29;
  value *= 0xBF58476D1CE4E5B9ULL;
  return value ^ (value >> 32);
}

}  // namespace

void Gram_Filter::Rebuild(std::string_view Text) {
  // Doubling keeps a power of two, so Mask is all ones. A text of 1000 bytes asks for 32000 bits
  // and gets 32768, enough until it passes 2048 bytes.
  std::size_t bit_count = kSmallestBitCount;
  while (bit_count < 2 * kBitsPerByte * Text.size()) bit_count *= 2;
  Bits.assign(bit_count / 64, 0);
  Mask = bit_count - 1;
  Add(Text, 0, Text.size());
}

void Gram_Filter::Add(std::string_view Text, std::size_t From, std::size_t To) {
  if (Text.size() < kGram) return;
  // The last piece starts kGram bytes before the end, so a larger To is cut back.
  std::size_t end = std::min(To, Text.size() - kGram + 1);
  for (std::size_t at = From; at < end; ++at) Set(Gram_Hash(Text.data() + at));
}

bool Gram_Filter::Needs_Rebuild(std::size_t Size) const {
  return Bits.empty() || kBitsPerByte * Size > Mask + 1;
}

bool Gram_Filter::May_Contain(const std::string& Wanted) const {
  // A text shorter than kGram has no piece to test and gets true.
  for (std::size_t at = 0; at + kGram <= Wanted.size(); ++at) {
    if (!Test(Gram_Hash(Wanted.data() + at))) return false;
  }
  return true;
}

// Two bits per piece, from the two halves of its hash.
void Gram_Filter::Set(std::uint64_t Hash) {
  std::uint64_t first = Hash & Mask;
  std::uint64_t second = ((Hash >> 32) | (Hash << 32)) & Mask;
  Bits[first / 64] |= std::uint64_t{1} << (first % 64);
  Bits[second / 64] |= std::uint64_t{1} << (second % 64);
}

bool Gram_Filter::Test(std::uint64_t Hash) const {
  std::uint64_t first = Hash & Mask;
  std::uint64_t second = ((Hash >> 32) | (Hash << 32)) & Mask;
  return (Bits[first / 64] >> (first % 64) & 1) && (Bits[second / 64] >> (second % 64) & 1);
}

}  // namespace Vorn
