#include <gtest/gtest.h>

#include <random>

#include "output/finish.h"
#include "output/merge.h"
#include "output/merge_target.h"

namespace Vorn {
namespace {

// Shaped like the built-in cpp block: an empty line, a comment, the includes, a function.
const std::string kCallbacks =
    "\n"
    "// Esta \xC3\xA9 uma cria\xC3\xA7\xC3\xA3o de Wexmoor\n"
    "#include \"Main.h\"\n"
    "#include <gtkmm/messagedialog.h>\n"
    "\n"
    "void Janela::Inicia()\n"
    "{\n"
    "  // Insira aqui seu c\xC3\xB3"
    "digo\n"
    "}\n"
    "\n"
    "void Janela::on_ok_clicked()\n"
    "{\n"
    "  Aviso();\n"
    "}\n";

// The same file after a developer completed both bodies.
const std::string kCompleted =
    "\n"
    "// Esta \xC3\xA9 uma cria\xC3\xA7\xC3\xA3o de Wexmoor\n"
    "#include \"Main.h\"\n"
    "#include <gtkmm/messagedialog.h>\n"
    "\n"
    "void Janela::Inicia()\n"
    "{\n"
    "  Carrega();\n"
    "}\n"
    "\n"
    "void Janela::on_ok_clicked()\n"
    "{\n"
    "  Grava();\n"
    "}\n";

// Base is "Main" in each row, and it goes into the search line only: "void `|´::f()" is looked for
// as "void Main::f()", while an appended unit keeps its placeholder. A found first line drops its
// unit up to the first "}\n": in the only-spaces row "   \n" matches the tail of "int a;   \n", so
// g() is passed over and just "int b;\n}\n" is added.
TEST(Merge, UnitsWhoseFirstLineIsMissingAreAdded) {
  struct Row {
    const char* name;
    std::string old_text;
    std::string block;
    std::string expected;
  };
  const Row rows[] = {
      {"new file takes the whole block", "", kCallbacks, kCallbacks},
      {"own result merged again adds nothing", kCallbacks, kCallbacks, kCallbacks},
      {"completed bodies stay as written", kCompleted, kCallbacks, kCompleted},
      {"new handler appended", kCompleted,
       kCallbacks + "\nvoid Janela::on_sair_clicked()\n{\n  Aviso();\n}\n",
       kCompleted + "\nvoid Janela::on_sair_clicked()\n{\n  Aviso();\n}\n"},
      {"renamed handler added, the old one stays",
       "void Janela::on_ok_clicked()\n{\n  Grava();\n}\n",
       "void Janela::on_okay_clicked()\n{\n  Aviso();\n}\n",
       "void Janela::on_ok_clicked()\n{\n  Grava();\n}\n"
       "\nvoid Janela::on_okay_clicked()\n{\n  Aviso();\n}\n"},
      {"include into a file beginning with an empty line goes first", "\n// c\nvoid f()\n{\n}\n",
       "#include <x.h>\n", "#include <x.h>\n\n// c\nvoid f()\n{\n}\n"},
      {"second include goes behind the first one placed", "\n// c\n",
       "#include <a>\n#include <b>\n", "#include <a>\n#include <b>\n\n// c\n"},
      {"include behind two include lines, before the blank line and code",
       "#include <a>\n#include <b>\n\nint x;\n", "#include <c>\n",
       "#include <a>\n#include <b>\n#include <c>\n\nint x;\n"},
      {"include into only two include lines and blank lines", "#include <a>\n#include <b>\n\n\n",
       "#include <c>\n", "#include <a>\n#include <b>\n#include <c>\n\n\n"},
      {"a line followed by a '#' line counts", "// x\n#include <a>\nint y;\n", "#include <b>\n",
       "// x\n#include <a>\n#include <b>\nint y;\n"},
      {"include already present anywhere", "int x;\n  #include <a>\n",
       "#include <a>\n#include <a>\n", "int x;\n  #include <a>\n"},
      {"include into an empty file", "", "#include <a>\n#include <a>\n", "#include <a>\n"},
      {"placeholder in a first line found after replacement", "void Main::f()\n{\n  Meu();\n}\n",
       "void `|\xC2\xB4::f()\n{\n}\n", "void Main::f()\n{\n  Meu();\n}\n"},
      {"escaped placeholder looked for as itself", "// `|\xC2\xB4 marca\n}\n",
       "// \\`|\xC2\xB4 marca\n}\n", "// `|\xC2\xB4 marca\n}\n"},
      {"appended units keep their placeholders, so a repeat is not found in them", "",
       "void `|\xC2\xB4::a()\n}\nvoid `|\xC2\xB4::a()\n}\n",
       "\nvoid `|\xC2\xB4::a()\n}\n\nvoid `|\xC2\xB4::a()\n}\n"},
      {"\"~/\" first line is not found once expanded", "// see /home/u/x\n}\n", "// see ~/x\n}\n",
       "// see /home/u/x\n}\n\n// see ~/x\n}\n"},
      {"only-spaces first line found inside a longer line, skipped to its brace", "int a;   \n",
       "   \nvoid g()\n{\n}\nint b;\n}\n", "int a;   \n\nint b;\n}\n"},
      {"first line found as the tail of another line", "  int Main_x;\n", "Main_x;\n}\n",
       "  int Main_x;\n"},
      {"last line without line feed never looked at", "", "void f()\n{\n}\nvoid g() {}",
       "\nvoid f()\n{\n}\n"},
      {"unit without a closing brace runs to the block's end", "x\n", "void f()\n{\nint y;",
       "x\n\nvoid f()\n{\nint y;"},
      {"lone include line without line feed never looked at", "int x;\n", "#include <a>",
       "int x;\n"},
      {"old text ending in a line without line feed gets the unit behind a line feed",
       "int x;\nint y;", "void f()\n}\n", "int x;\nint y;\nvoid f()\n}\n"},
      {"include goes in front of a last line without line feed", "#include <a>", "#include <b>\n",
       "#include <b>\n#include <a>"},
      {"a search line never ends inside the unfinished last line", "int x;\nvoid f()",
       "void f()\n}\n", "int x;\nvoid f()\nvoid f()\n}\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The block goes in before the old text, the other way round from the row's fields; both are
    // strings, so a swap would still compile.
    EXPECT_EQ(Merge_Callbacks(row.block, row.old_text, "Main"), row.expected);
  }
}

// The text with "\r\n" for every "\n": a file as an editor on another system saves it.
std::string Crlf(const std::string& Text) {
  std::string result;
  // The byte before a line feed is not looked at, so "\r\n" would turn into "\r\r\n"; pass only
  // text without carriage returns. "a\nb\n" grows from 4 bytes to 6.
  for (char byte : Text) result += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
  return result;
}

// The old text's majority decides the ending of what is added: two "\r\n" against one "\n" give
// "\r\n", one against one gives "\n". The search does not depend on that majority and accepts
// either ending, which is why "void f()\r\n" counts in a file that mostly has "\n".
TEST(Merge, LinesEndingInCarriageReturnsCountAndGetTheFileStyle) {
  struct Row {
    const char* name;
    std::string old_text;
    std::string block;
    std::string expected;
  };
  const std::string handler = "void Janela::on_sair_clicked()\n{\n  Aviso();\n}\n";
  const Row rows[] = {
      {"a file with CRLF throughout that holds every unit gains nothing", Crlf(kCallbacks),
       kCallbacks, Crlf(kCallbacks)},
      {"completed bodies with CRLF stay as written", Crlf(kCompleted), kCallbacks,
       Crlf(kCompleted)},
      {"a new handler comes with CRLF, and so does the line in front of it", Crlf(kCompleted),
       kCallbacks + "\n" + handler, Crlf(kCompleted) + "\r\n" + Crlf(handler)},
      {"an include goes behind the include lines with CRLF", "#include <a>\r\n\r\nint x;\r\n",
       "#include <b>\n", "#include <a>\r\n#include <b>\r\n\r\nint x;\r\n"},
      {"blank lines with CRLF are skipped as blank lines are", "#a\r\n \r\n\r\n#b\r\nint x;\r\n",
       "#c\n", "#a\r\n \r\n\r\n#b\r\n#c\r\nint x;\r\n"},
      {"a file mostly with LF gets LF", "a;\r\nb;\nc;\n", "void f()\n}\n",
       "a;\r\nb;\nc;\n\nvoid f()\n}\n"},
      {"a file mostly with CRLF gets CRLF", "a;\r\nb;\r\nc;\n", "void f()\n}\n",
       "a;\r\nb;\r\nc;\n\r\nvoid f()\r\n}\r\n"},
      {"as many of each gets LF", "a;\r\nb;\n", "void f()\n}\n", "a;\r\nb;\n\nvoid f()\n}\n"},
      {"a first line with CRLF in a file mostly with LF counts", "void f()\r\n{\n}\n",
       "void f()\n{\n}\n", "void f()\r\n{\n}\n"},
      {"an unfinished last line is ended with CRLF before the unit", "int x;\r\nint y;",
       "void f()\n}\n", "int x;\r\nint y;\r\nvoid f()\r\n}\r\n"},
      {"a carriage return already in the block is not doubled", "x;\r\n", "void f()\r\n}\n",
       "x;\r\n\r\nvoid f()\r\n}\r\n"},
      {"a lone carriage return is no line end", "a;\rb;\r\n", "a;\n}\n",
       "a;\rb;\r\n\r\na;\r\n}\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Merge_Callbacks(row.block, row.old_text, "Main"), row.expected);
  }
}

// The merge written out with plain substring searches and in-place insertions: the
// reference that the indexed merge must match byte for byte.
bool Reference_Blank(const std::string& Text, std::size_t At) {
  // At must be below Text.size(). A carriage return that is the last byte, or has something other
  // than a line feed behind it, is not blank and ends a run of blanks.
  return Text[At] == '\n' || Text[At] == ' ' ||
         (Text[At] == '\r' && At + 1 < Text.size() && Text[At + 1] == '\n');
}

// The walk starts at the top on each call: i is where the line under test begins, q the place
// behind the last line that counted. In "#include <a>\n\nint x;\n" the first line ends at 12, so q
// becomes 13; the blank is skipped to i = 14, no further '#' is found, and Line goes in at 13, in
// front of the blank line.
void Reference_Place_Include(std::string& Text, const std::string& Line) {
  std::size_t i = 0, q = 0;
  while (true) {
    std::size_t hash = Text.find('#', i);
    std::size_t line_feed = Text.find('\n', i);
    // An unfinished line never counts, even with a '#' in it, so Line lands in front of it.
    if (line_feed == std::string::npos) return void(Text.insert(q, Line));
    i = line_feed + 1;
    // By now i is one past the line feed, and hash == i still counts: in "// x\n#include <a>\n"
    // both are 5, so the comment line belongs to the run because a '#' line follows it.
    if (hash == std::string::npos || hash > i) return void(Text.insert(q, Line));
    if (i == Text.size()) return void(Text += Line);
    // Set before the blanks are skipped, so that a new include stays next to the run and the blank
    // lines end up behind it.
    q = i;
    while (i < Text.size() && Reference_Blank(Text, i)) ++i;
    if (i >= Text.size()) return void(Text.insert(q, Line));
  }
}

// Every line feed of Text that has no carriage return in front of it gets one.
std::string Reference_Crlf(const std::string& Text) {
  std::string result;
  for (std::size_t at = 0; at < Text.size(); ++at) {
    // The at == 0 test comes first because at - 1 would wrap around there. Unlike Crlf, this
    // leaves a "\r\n" already in a unit as it is.
    if (Text[at] == '\n' && (at == 0 || Text[at - 1] != '\r')) result += '\r';
    result += Text[at];
  }
  return result;
}

std::size_t Reference_Count(const std::string& Text, const std::string& Part) {
  std::size_t count = 0;
  for (std::size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1)) {
    ++count;
  }
  return count;
}

std::string Reference_Merge(const std::string& Block, std::string Text, const std::string& Base) {
  const std::size_t crlf_ends = Reference_Count(Text, "\r\n");
  // Each "\r\n" also holds a "\n", so the difference is the number of bare line feeds and cannot
  // drop below zero. It is worked out before anything is added, so added units cannot tip the
  // style.
  const bool crlf = crlf_ends > Reference_Count(Text, "\n") - crlf_ends;
  std::size_t start = 0;
  while (true) {
    std::size_t line_feed = Block.find('\n', start);
    // What stands behind the block's last line feed is dropped here unless a unit without a
    // closing brace has already taken it in.
    if (line_feed == std::string::npos) return Text;
    if (line_feed == start) {
      start = line_feed + 1;
      continue;
    }
    // The index of the unit's last byte, not one past it. For an include line that is its line
    // feed.
    std::size_t end = line_feed;
    if (Block[start] != '#') {
      std::size_t brace = Block.find("}\n", start);
      // Both cases keep end on a last byte: the line feed behind the brace, or the block's final
      // byte. "void f()\n{\nint y;" has 17 bytes, so end is 16, the next start is 17, and the
      // search for a line feed from there ends the merge.
      end = brace == std::string::npos ? Block.size() - 1 : brace + 1;
    }
    // Only this copy is expanded. Whether the unit is an include is judged by the block's own
    // first byte, so a placeholder that expands to "#" does not make it one.
    std::string search = Replace_Placeholders(Block.substr(start, line_feed + 1 - start), Base);
    std::string search_crlf = search.substr(0, search.size() - 1) + "\r\n";
    // Text already holds the units added earlier in this merge, so an include that the block
    // repeats is added once.
    if (Text.find(search) == std::string::npos && Text.find(search_crlf) == std::string::npos) {
      std::string unit = Block.substr(start, end + 1 - start);
      if (crlf) unit = Reference_Crlf(unit);
      if (Block[start] == '#') {
        Reference_Place_Include(Text, unit);
      } else {
        // This line end closes an unfinished last line, or else leaves an empty line in front of
        // the unit.
        Text += (crlf ? "\r\n" : "\n") + unit;
      }
    }
    // Taken for a found unit too: its whole body is passed over, which is how a completed handler
    // keeps its text.
    start = end + 1;
  }
}

// Texts made of the pieces the merge reacts to, so that runs of include lines, blank lines,
// braces, placeholders and unfinished last lines all come up often; with Returns, carriage
// returns too, in front of line feeds and alone.
std::string Random_Text(std::mt19937& Random, std::size_t Pieces, bool Returns = false) {
  // "\n" is listed twice to be drawn twice as often. "\\" can fall in front of the placeholder and
  // escape it, and "Ma\n" is what a placeholder line becomes with the base "Ma".
  static const char* const kPieces[] = {"#",   "}",    "\n",         "\n",   " ",        "a",
                                        "b",   "}\n",  "#i\n",       "#j\n", "ab",       "\\",
                                        "x\n", "  \n", "`|\xC2\xB4", "Ma\n", "void f\n", "~/"};
  static const char* const kReturnPieces[] = {"\r\n", "}\r\n", "#i\r\n", "\r"};
  const std::size_t choices = std::size(kPieces) + (Returns ? std::size(kReturnPieces) : 0);
  std::uniform_int_distribution<std::size_t> pick(0, choices - 1);
  std::uniform_int_distribution<std::size_t> count(0, Pieces);
  std::string text;
  for (std::size_t n = count(Random); n > 0; --n) {
    std::size_t piece = pick(Random);
    // Numbers past the first table run on into the second: with 18 plain pieces, 18 picks "\r\n"
    // and 21 the lone "\r".
    text += piece < std::size(kPieces) ? kPieces[piece] : kReturnPieces[piece - std::size(kPieces)];
  }
  return text;
}

TEST(Merge, MatchesThePlainSearchOnGeneratedTexts) {
  std::mt19937 random(20240611);
  // "a\nb" puts a line feed inside the search line, which sends Contains to its plain search
  // instead of the line index; the empty base makes the placeholder vanish.
  const std::string bases[] = {"Ma", "", "a\nb", "#"};
  for (int round = 0; round < 20000; ++round) {
    const bool returns = round % 2 == 1;
    std::string old_text = Random_Text(random, 24, returns);
    std::string block = Random_Text(random, 40, returns);
    const std::string& base = bases[round % std::size(bases)];
    std::string expected = Reference_Merge(block, old_text, base);
    std::string merged = Merge_Callbacks(block, old_text, base);
    if (merged != expected) {
      ADD_FAILURE() << "old: [" << old_text << "]\nblock: [" << block << "]\nbase: [" << base
                    << "]\nexpected: [" << expected << "]\nmerged: [" << merged << "]";
      // One mismatch ends the test, since its message already holds the inputs needed to repeat
      // the case.
      return;
    }
  }
}

// A file saved with "\r\n" throughout merges as its twin with "\n" alone does, line ends apart.
TEST(Merge, AFileWithCrlfMergesAsItsTwinWithLf) {
  std::mt19937 random(1717);
  // No base with a line feed here: "a\nb\n" can be found in a text with "\n", but its twin holds
  // "a\r\nb\r\n", and the two merges would rightly differ.
  const std::string bases[] = {"Ma", "", "#"};
  for (int round = 0; round < 20000; ++round) {
    std::string old_text = Random_Text(random, 24);
    // Without a line feed the text and its twin are the same bytes and both get "\n", while
    // expected would carry "\r\n".
    if (old_text.find('\n') == std::string::npos) continue;
    std::string block = Random_Text(random, 40);
    const std::string& base = bases[round % std::size(bases)];
    std::string expected = Crlf(Merge_Callbacks(block, old_text, base));
    std::string merged = Merge_Callbacks(block, Crlf(old_text), base);
    if (merged != expected) {
      ADD_FAILURE() << "old: [" << old_text << "]\nblock: [" << block << "]\nbase: [" << base
                    << "]\nexpected: [" << expected << "]\nmerged: [" << merged << "]";
      return;
    }
  }
}

TEST(Merge, TargetFindsWhatThePlainSearchFinds) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> operation(0, 2);
  for (int round = 0; round < 2000; ++round) {
    std::string model = Random_Text(random, 12, round % 2 == 1);
    Merge_Target target(model);
    for (int step = 0; step < 12; ++step) {
      int kind = operation(random);
      // Kind 2 changes nothing and goes straight to the probes.
      if (kind == 0) {
        // These bytes may stop in the middle of a line, which a later append then has to complete
        // in the index.
        std::string bytes = Random_Text(random, 6, round % 2 == 1);
        target.Append(bytes);
        model += bytes;
      } else if (kind == 1) {
        std::string line = "#" + Random_Text(random, 3);
        // Cuts to exactly one line that begins with '#', as Place_Include requires; its resume
        // point relies on that '#'.
        line = line.substr(0, line.find('\n')) + "\n";
        target.Place_Include(line);
        Reference_Place_Include(model, line);
      }
      for (int probe = 0; probe < 4; ++probe) {
        std::string search = Random_Text(random, 3, round % 2 == 1);
        // An empty draw leaves just "\n", which must be found as soon as the text has one finished
        // line.
        search = search.substr(0, search.find('\n')) + "\n";
        std::string search_crlf = search.substr(0, search.size() - 1) + "\r\n";
        // Stops at the first difference, because later steps build on the same text.
        ASSERT_EQ(target.Contains(search), model.find(search) != std::string::npos)
            << "text: [" << model << "] search: [" << search << "]";
        ASSERT_EQ(
            target.Contains_Either_Ending(search),
            model.find(search) != std::string::npos || model.find(search_crlf) != std::string::npos)
            << "text: [" << model << "] search: [" << search << "]";
      }
    }
    // The probes see only the index; here the bytes themselves are compared. Take empties the
    // target, so it comes last in the round.
    ASSERT_EQ(target.Take(), model);
  }
}

}  // namespace
}  // namespace Vorn
