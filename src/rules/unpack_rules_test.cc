#include "rules/unpack_rules.h"
#include "rules/built_in.h"

#include <bzlib.h>
#include <libxml/parser.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Vorn {
namespace {


TEST(UnpackRules, BuiltInDocumentUnpacksWithANulBehindIt) {
  std::unique_ptr<char[]> buffer;
  unsigned length = 0;
  ASSERT_FALSE(Unpack_Rules(Comprimido, Comprimido_Length, buffer, length));
  ASSERT_GT(length, 0u);
  EXPECT_EQ(std::memcmp(Comprimido, "BZh9", 4), 0);
  const std::string prolog = "<?xml version=\"1.0\" standalone=\"no\"?> <!--*- mode: xml -*-->\n";
  EXPECT_EQ(std::string(buffer.get(), prolog.size()), prolog);
  EXPECT_EQ(buffer[length], '\0');
  // Into a vector, the same text.
  std::vector<char> vector_buffer;
  unsigned vector_length = 0;
  ASSERT_FALSE(Unpack_Rules(Comprimido, Comprimido_Length, vector_buffer, vector_length));
  EXPECT_EQ(std::string(vector_buffer.data(), vector_length), std::string(buffer.get(), length));
}

// The document's tree as libxml2 writes it back: every node, attribute and text, with each
// '>' of a text or an attribute value written as a reference. Empty when it does not parse.
std::string Tree_Of(const char* Text, std::size_t Length) {
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(Text, static_cast<int>(Length), nullptr, nullptr, XML_PARSE_NONET),
      xmlFreeDoc);
  if (!document) return "";
  xmlChar* dumped = nullptr;
  int size = 0;
  xmlDocDumpMemory(document.get(), &dumped, &size);
  std::string tree(reinterpret_cast<const char*>(dumped), static_cast<std::size_t>(size));
  xmlFree(dumped);
  return tree;
}

// See note [plain rules]: what conversions parse is the tree that Comprimido packs (its bytes
// above 0x7F and its quotes, backslashes and line ends came through the literal), though the
// text writes its references to '>' plain (note [plain greater-than]) and nothing else
// differs.
TEST(UnpackRules, PlainTextIsThePackedDocument) {
  std::vector<char> buffer;
  unsigned length = 0;
  ASSERT_FALSE(Unpack_Rules(Comprimido, Comprimido_Length, buffer, length));
  const std::string packed(buffer.data(), length);
  const std::string plain(Built_In_Rules_Text, Built_In_Rules_Length);
  const std::string packed_tree = Tree_Of(packed.data(), packed.size());
  ASSERT_FALSE(packed_tree.empty());
  EXPECT_EQ(Tree_Of(plain.data(), plain.size()), packed_tree);
  EXPECT_EQ(Built_In_Rules_Text[Built_In_Rules_Length], '\0');
  // Only references became the byte they stand for.
  EXPECT_LT(plain.size(), packed.size());
  std::string restored;
  for (std::size_t i = 0, j = 0; i < plain.size(); ++i, ++j) {
    if (plain[i] == '>' && packed.compare(j, 4, "&gt;") == 0) {
      restored += "&gt;";
      j += 3;
    } else {
      restored += plain[i];
    }
  }
  EXPECT_EQ(restored, packed);
}

TEST(UnpackRules, RefusesDamagedOrOversizedStreams) {
  std::vector<char> buffer;
  unsigned length = 0;
  const unsigned char garbage[] = "BZh9 this is not a bzip2 stream";
  const Error damaged = Unpack_Rules(garbage, sizeof garbage, buffer, length);
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->Text, "Built-in rules could not be unpacked.");
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(buffer[0], '\0');

  std::string big(kRulesCapacity + 1, 'a');
  std::vector<char> packed(big.size() / 50 + 1000);
  unsigned packed_length = static_cast<unsigned>(packed.size());
  ASSERT_EQ(BZ2_bzBuffToBuffCompress(packed.data(), &packed_length, big.data(),
                                     static_cast<unsigned>(big.size()), 9, 0, 0),
            BZ_OK);
  const Error oversized = Unpack_Rules(reinterpret_cast<const unsigned char*>(packed.data()),
                                       packed_length, buffer, length);
  ASSERT_TRUE(oversized);
  EXPECT_EQ(oversized->Text, "Built-in rules do not fit their buffer.");
  EXPECT_EQ(length, 0u);
}

}  // namespace
}  // namespace Vorn
