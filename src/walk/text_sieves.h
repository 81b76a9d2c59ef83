// Quick answers to "can this text occur in that section?", with false alarms but no misses.
#ifndef VORN_WALK_TEXT_SIEVES_H
#define VORN_WALK_TEXT_SIEVES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

// The eight-byte pieces that occur in a text, kept as bits with false alarms but no
// misses: when a piece of a wanted text is missing, the text cannot occur.
// See note [exclusive memory].
class Gram_Sieve {
 public:
  static constexpr std::size_t kGram = 8;

  // Forgets everything and takes in all of Text, with room for it to grow.
  void Rebuild(std::string_view Text);
  // Takes in the pieces of Text that start at From up to, not including, To.
  void Add(std::string_view Text, std::size_t From, std::size_t To);
  // True when the sieve has grown too small for a text of Size bytes.
  bool Needs_Rebuild(std::size_t Size) const;
  // False only when Wanted, of at least kGram bytes, cannot occur in the text taken in.
  bool May_Contain(const std::string& Wanted) const;

 private:
  std::size_t Word_Of(std::uint64_t Hash) const;
  void Set(std::uint64_t Hash);
  bool Test(std::uint64_t Hash) const;

  std::vector<std::uint64_t> Bits;
  std::uint64_t Mask = 0;  // the number of bits less one, a power of two less one
};

// The lines of a text that stand between two of its line feeds, kept as 64-bit hashes: a
// wanted text that has a line between two line feeds of its own can only occur where the text
// has that very line. See note [exclusive memory].
class Line_Sieve {
 public:
  // Forgets everything and takes in all of Text.
  void Rebuild(std::string_view Text);
  // Takes in the lines that the first Joined bytes of Text, just put in front, complete.
  void Add_Front(std::string_view Text, std::size_t Joined);
  // Takes in the lines that the bytes of Text behind its first Old_Size, just put behind,
  // complete.
  void Add_Back(std::string_view Text, std::size_t Old_Size);
  // False only when Wanted has a line between two of its line feeds that the text lacks
  // (or, once in 2^64 times, when it has one that the text lacks but whose hash it has).
  // Takes in the lines still waiting first.
  bool May_Contain(std::string_view Wanted);

 private:
  void Set(std::string_view Line);
  bool Test(std::string_view Line);
  void Insert(std::uint64_t Hash);
  void Take_Pending();

  // Open addressing; 0 is an empty slot. The hashes of new lines wait in Pending until a
  // batch of them is taken in at once (or a question comes), so that the fetches of their
  // slots overlap; a question sees them all.
  std::vector<std::uint64_t> Slots;
  std::size_t Used = 0;
  static constexpr std::size_t kBatch = 16;
  std::uint64_t Pending[kBatch] = {};
  std::size_t Pending_Count = 0;
  // The bytes before the text's first line feed and behind its last one; npos while it
  // holds none.
  std::size_t Head = std::string_view::npos;
  std::size_t Tail = std::string_view::npos;
};

}  // namespace Vorn

#endif
