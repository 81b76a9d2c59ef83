// The house rules of src/: each room opens with a comment that says what it holds, and its
// code includes only itself and the rooms before it, in the order the data flows
// (docs/architecture.md). Unit tests beside the code may draw their fixtures from any room.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Vorn::Test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kRooms = {"model", "builder", "paths", "template", "rules",
                                         "walk",  "output",  "disk",  "driver"};

fs::path Source_Folder() { return fs::path(VORN_SOURCE_DIR) / "src"; }

std::string Text_Of(const fs::path& File) {
  std::ifstream in(File, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t Rank_Of(const std::string& Room) {
  return static_cast<std::size_t>(std::find(kRooms.begin(), kRooms.end(), Room) - kRooms.begin());
}

bool Is_Unit_Test(const fs::path& File) {
  const std::string name = File.filename().string();
  return name.size() > 8 && name.compare(name.size() - 8, 8, "_test.cc") == 0;
}

// The first folder of every #include "folder/..." of a source.
std::vector<std::string> Included_Rooms(const std::string& Text) {
  std::vector<std::string> rooms;
  const std::string directive = "#include \"";
  for (std::size_t at = Text.find(directive); at != std::string::npos;
       at = Text.find(directive, at + 1)) {
    if (at > 0 && Text[at - 1] != '\n') continue;
    const std::size_t start = at + directive.size();
    const std::size_t slash = Text.find('/', start);
    const std::size_t quote = Text.find('"', start);
    if (slash < quote) rooms.push_back(Text.substr(start, slash - start));
  }
  return rooms;
}

TEST(Layout, EveryRoomIsKnownAndOpensWithAComment) {
  for (const fs::directory_entry& entry : fs::directory_iterator(Source_Folder())) {
    if (!entry.is_directory()) continue;
    const std::string room = entry.path().filename().string();
    SCOPED_TRACE(room);
    EXPECT_LT(Rank_Of(room), kRooms.size()) << "a room that is not in the order";
    EXPECT_EQ(Text_Of(entry.path() / "CMakeLists.txt").rfind("# ", 0), 0u)
        << "CMakeLists.txt does not open with what the room holds";
  }
}

TEST(Layout, NoRoomIncludesOneLaterInThePipeline) {
  for (const std::string& room : kRooms) {
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(Source_Folder() / room)) {
      const fs::path& file = entry.path();
      if (!entry.is_regular_file() || Is_Unit_Test(file)) continue;
      if (file.extension() != ".h" && file.extension() != ".cc") continue;
      // The build programs stand outside the library and include none of it.
      if (file.parent_path().filename() == "tools") continue;
      for (const std::string& included : Included_Rooms(Text_Of(file))) {
        SCOPED_TRACE(file.string() + " includes " + included);
        EXPECT_LE(Rank_Of(included), Rank_Of(room));
      }
    }
  }
}

}  // namespace
}  // namespace Vorn::Test
