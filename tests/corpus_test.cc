// Real Glade-2 files from public projects (../shared/corpus/glade2, listed in its SOURCES.tsv),
// each converted in a fresh folder by the built program: the conversion succeeds, writes every
// kind of file, and a rerun on the unchanged file writes nothing and changes no byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

const std::string kBanner =
    "\nCriando o M\xF3"
    "dulo por Wexmoor\n\n";
const std::string kCorpus = std::string(VORN_SOURCE_DIR) + "/../shared/corpus/glade2";
// Every window has these; the class frame and with it the callbacks files need a GtkWindow.
const std::vector<std::string> kEveryWindowsKinds = {"cc", "h", "mkf"};
const std::vector<std::string> kClassKinds = {"cpp", "hh", "members"};

bool Ends_With(const std::string& Text, const std::string& End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

std::vector<std::string> Corpus_Files() {
  std::vector<std::string> names;
  for (const std::string& name : List_Files(kCorpus)) {
    if (Ends_With(name, ".glade")) names.push_back(name);
  }
  return names;
}

std::map<std::string, std::string> Outputs_Of(const Scratch_Dir& Dir, const std::string& Glade) {
  std::map<std::string, std::string> texts;
  for (const std::string& name : List_Files(Dir.Path())) {
    if (name != Glade) texts[name] = Read_File(Dir.File(name));
  }
  return texts;
}

// No sanitizer and no runtime check spoke (the suite also runs in the sanitizer build).
void Expect_No_Report(const Run_Result& Result) {
  EXPECT_EQ(Result.Err.find("Sanitizer"), std::string::npos) << Result.Err;
  EXPECT_EQ(Result.Err.find("runtime error"), std::string::npos) << Result.Err;
}

TEST(Corpus, EveryRealFileConvertsAndAnUnchangedRerunWritesNothing) {
  if (List_Files(kCorpus).empty()) GTEST_SKIP() << "no Glade corpus at " << kCorpus;
  const std::vector<std::string> files = Corpus_Files();
  ASSERT_FALSE(files.empty());
  for (const std::string& glade : files) {
    SCOPED_TRACE(glade);
    Scratch_Dir dir;
    const std::string text = Read_File(kCorpus + "/" + glade);
    Write_File(dir.File(glade), text);
    const std::string module = glade.substr(0, glade.size() - std::string(".glade").size());

    Run_Result first = Run_Program({"vorn-glade", glade}, dir.Path());
    EXPECT_EQ(first.Out, kBanner);
    EXPECT_EQ(first.Status, 0) << first.Err;
    Expect_No_Report(first);
    std::vector<std::string> kinds = kEveryWindowsKinds;
    if (text.find("class=\"GtkWindow\"") != std::string::npos) {
      kinds.insert(kinds.end(), kClassKinds.begin(), kClassKinds.end());
    }
    for (const std::string& kind : kinds) {
      const std::string output = dir.File(module + "." + kind);
      EXPECT_TRUE(File_Exists(output)) << kind;
      EXPECT_TRUE(File_Exists(output + ".bak")) << kind;
      unlink((output + ".bak").c_str());
    }
    const std::map<std::string, std::string> written = Outputs_Of(dir, glade);

    Run_Result again = Run_Program({"vorn-glade", glade}, dir.Path());
    EXPECT_EQ(again.Status, 0) << again.Err;
    Expect_No_Report(again);
    EXPECT_EQ(Outputs_Of(dir, glade), written);
  }
}

}  // namespace
}  // namespace Vorn::Test
