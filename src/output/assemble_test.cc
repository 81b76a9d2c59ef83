/*
 * Checks how blocks of generated text become the text of one file. The first tests pin down what
 * assembly rests on: the order of section keys, the grouping of blocks by kind, and the names
 * files get. The later ones run File_Text as a whole, which joins the sections, escapes them,
 * merges them into the old text when there is a callbacks section, and fills in base name and
 * home. Most cases are rows of a table, and SCOPED_TRACE names the row that fails. Expected texts
 * are in UTF-8, with hex escapes where the exact bytes matter.
 */
#include <gtest/gtest.h>

#include "model/module_name.h"
#include "output/assemble.h"
#include "output/charset.h"
#include "output/file_text.h"

namespace Vorn {
namespace {

using Block = Blocks_Structure;
// Six bytes of 0xFF, higher than the first byte of the other keys used here, so blocks under this
// key come last.
const std::string kDefault(6, '\xFF');

TEST(KeyOrder, BuiltInKeysInFileOrder) {
  // Strictly rising by unsigned byte value: digits, then capitals, then small letters, and a key
  // stands before a longer one that begins with it. "00-AAA" precedes "00-A_Include" because 'A'
  // is 0x41 and '_' is 0x5F. A new key must go in at its sorted place, since the loops below take
  // the index as the rank.
  const std::vector<std::string> keys = {"00",
                                         "00-AAA",
                                         "00-A_Include",
                                         "00-Class_Begin",
                                         "00-Class_Constructor_Begin",
                                         "01",
                                         "50",
                                         "51",
                                         "90-Class_Constructor_End",
                                         "99-Class_End",
                                         "Geral",
                                         "callbacks",
                                         "z",
                                         "\xC3\xA9" /* above every ASCII byte */,
                                         kDefault};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    for (std::size_t j = 0; j < keys.size(); ++j) {
      SCOPED_TRACE(keys[i] + " against " + keys[j]);
      // The pairs run both ways and include each key against itself, where i < j is false:
      // std::stable_sort needs a strict order, so a key must not come before its equal.
      EXPECT_EQ(Key_Comes_Before(keys[i], keys[j]), i < j);
    }
  }
}

TEST(Assembly, SectionsInKeyOrder) {
  struct Row {
    const char* name;
    std::vector<Block> blocks;
    std::string expected;
  };
  const Row rows[] = {
      {"keys sorted",
       {{"h", "99-Class_End", "end;"}, {"h", "50", "fifty;"}, {"h", "01", "one;"}},
       "one;fifty;end;"},
      {"default key last, two of them keep list order",
       {{"h", kDefault, "first;"}, {"h", "99", "z;"}, {"h", kDefault, "second;"}},
       "z;first;second;"},
      {"prefix comes first", {{"h", "00-AAA", "b;"}, {"h", "00", "a;"}}, "a;b;"},
      {"no blocks", {}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows are const, so this takes the overload that leaves the blocks their texts.
    EXPECT_EQ(Assemble_Sections(row.blocks), row.expected);
  }
}

TEST(Assembly, KindsInOrderOfFirstBlockEachWithAllItsBlocks) {
  // The "h" blocks stand at places 1, 3 and 5, with falling keys 99, 50 and 01. Grouping keeps
  // them in list order, e f o; only the assembly at the end turns them into "ofe".
  std::vector<Block> blocks = {{"mkf", "Geral", "m"}, {"h", "99-Class_End", "e"}, {"cc", "01", "c"},
                               {"h", "50", "f"},      {"cpp", "callbacks", "p"},  {"h", "01", "o"}};
  std::vector<Kind_Blocks> kinds = Split_By_Kind(blocks);
  EXPECT_TRUE(blocks.empty());
  // Fatal on failure, because kinds[1] is read below.
  ASSERT_EQ(kinds.size(), 4u);
  std::vector<std::string> names;
  for (const Kind_Blocks& kind : kinds) names.push_back(kind.Kind);
  EXPECT_EQ(names, (std::vector<std::string>{"mkf", "h", "cc", "cpp"}));
  EXPECT_EQ(Assemble_Sections(kinds[1].Blocks), "ofe");
}

TEST(Assembly, SuffixAndBaseName) {
  struct Row {
    const char* input;
    const char* expected;
  };
  // A lone "." gives nothing although it begins with a dot, and "..h" stays whole because only its
  // first character is looked at.
  const Row suffixes[] = {{"h", ".h"}, {"mkf", ".mkf"}, {"", ""},
                          {".", ""},   {".x", ".x"},    {"..h", "..h"}};
  for (const Row& row : suffixes) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(File_Suffix(row.input), row.expected);
  }
  // Only the folders are cut off: "M.glade" keeps its extension, and a path ending in '/' leaves
  // an empty name.
  const Row bases[] = {{"widgets/Main", "Main"},
                       {"Main", "Main"},
                       {"/abs/a/M", "M"},
                       {"dir/", ""},
                       {"M.glade", "M.glade"}};
  for (const Row& row : bases) {
    SCOPED_TRACE(row.input);
    EXPECT_EQ(Module_Base_Name(row.input), row.expected);
  }
}

// What a file must hold, and that the same blocks over that text change nothing: the
// property by which an unchanged rerun writes no file.
TEST(FileText, FinishedInDiskFormAndStableOnRerun) {
  struct Row {
    const char* name;
    std::vector<Block> blocks;
    std::string old_text;
    std::string base;
    std::string expected;
  };
  const Row rows[] = {
      {"sectioned: placeholder then home",
       {{"h", "50", "// ~/`|\xC2\xB4\n"}, {"h", "01", "class `|\xC2\xB4;\n"}},
       "anything",
       "Main",
       "class Main;\n// /home/u/Main\n"},
      {"sectioned: euro written as a universal character name",
       {{"h", "01", "TXT(\"5 \xE2\x82\xAC\");\n"}},
       "",
       "Main",
       "TXT(\"5 \\u20AC\");\n"},
      {"sectioned: a malformed byte kept as the ISO-8859-1 letter of its value",
       {{"h", "01", "caf\xE9\n"}},
       "",
       "Main",
       "caf\xC3\xA9\n"},
      {"sectioned: section boundary inside a character",
       {{"h", "01", "\xE2\x82"}, {"h", "02", "\xAC\n"}},
       "",
       "Main",
       "\\u20AC\n"},
      {"callbacks: euro in a first line",
       {{"cpp", "callbacks", "void f() // \xE2\x82\xAC\n{\n}\n"}},
       "// mine\n",
       "Main",
       "// mine\n\nvoid f() // \\u20AC\n{\n}\n"},
      // The base name names files: its bytes, not an escape, so "#include" finds the file.
      {"callbacks: base name outside ISO-8859-1 stands for its own bytes",
       {{"cpp", "callbacks", "#include \"`|\xC2\xB4.h\"\nvoid `|\xC2\xB4::f()\n{\n}\n"}},
       "",
       "J\xE2\x82\xAC",
       "#include \"J\xC3\xA2\xC2\x82\xC2\xAC.h\"\n\nvoid J\xC3\xA2\xC2\x82\xC2\xAC::f()\n{\n}\n"},
      {"sectioned: a base name in ISO-8859-1 bytes stands for them too",
       {{"mkf", "Geral", "`|\xC2\xB4.obj: `|\xC2\xB4.cpp\n"}},
       "",
       "j\xE3o",
       "j\xC3\xA3o.obj: j\xC3\xA3o.cpp\n"},
      {"callbacks: home expanded in hand-written code too",
       {{"cpp", "callbacks", "void f()\n{\n}\n"}},
       "// ~/notes\n",
       "Main",
       "// /home/u/notes\n\nvoid f()\n{\n}\n"},
      // Mixed keys: every section is merged in key order, so nothing is dropped or overwritten.
      {"callbacks mixed with other keys",
       {{"cpp", kDefault, "int z;\n"},
        {"cpp", "callbacks", "void f()\n{\n}\n"},
        {"cpp", "01", "int a;\n"}},
       "// mine\n",
       "Main",
       "// mine\n\nint a;\nvoid f()\n{\n}\n\nint z;\n"},
  };
  const std::optional<std::string> home = "/home/u";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string text = File_Text(row.blocks, row.old_text, row.base, home);
    EXPECT_EQ(text, row.expected);
    // The first result now serves as the old text. In a callbacks row the merge has to recognize
    // what it wrote before and add nothing to it.
    EXPECT_EQ(File_Text(row.blocks, text, row.base, home), text);
    std::string latin1;
    // An Error without a value means success: no character above U+00FF is left in the text.
    EXPECT_FALSE(Utf8_To_Latin1(text, latin1));
  }
  // HOME names a folder: its bytes too, whatever they are.
  EXPECT_EQ(File_Text({{"h", "01", "// ~/x\n"}}, "", "Main", std::string("/home/jo\xC3\xA3o")),
            "// /home/jo\xC3\x83\xC2\xA3o/x\n");
}

// Assembling blocks that are handed over gives the same text and lets go of their texts.
TEST(Assembly, HandedOverBlocksGiveTheSameText) {
  const std::vector<Blocks_Structure> blocks = {{"h", "99-Class_End", "end\n"},
                                                           {"h", "01", "one\n"},
                                                           {"h", "\xFF\xFF\xFF\xFF\xFF\xFF", "x"},
                                                           {"h", "01", "again\n"},
                                                           {"h", "00", "zero\n"}};
  std::vector<Blocks_Structure> handed = blocks;
  // The copy is given up here while the original list stays whole, to be assembled by the other
  // overload for comparison.
  EXPECT_EQ(Assemble_Sections(std::move(handed)), Assemble_Sections(blocks));
  EXPECT_EQ(Assemble_Sections(blocks), "zero\none\nagain\nend\nx");
  // The overload works on the list in place and does not move it away, so all five blocks are
  // still there, each with its text swapped out.
  for (const Blocks_Structure& block : handed) EXPECT_EQ(block.Text, "");
}

}  // namespace
}  // namespace Vorn
