// Runs side by side on one module, through the built program: a run waits for another, a
// bounded time, saying so; a run that gets no lock changes nothing; a run clears what a killed
// one left; and pairs of runs at once lose nothing of each other's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/module_fixture.h"

namespace Vorn::Test {
namespace {

const std::string kBanner =
    "\nCriando o M\xF3"
    "dulo por Wexmoor\n\n";

// Holds a module's lock as another run would, apart from the code under test; close-on-exec,
// so that a run started meanwhile does not hold it too.
class Lock_Holder {
 public:
  explicit Lock_Holder(const std::string& Path)
      : Descriptor(open(Path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_EQ(flock(Descriptor, LOCK_EX), 0);
  }
  ~Lock_Holder() { Let_Go(); }
  Lock_Holder(const Lock_Holder&) = delete;
  Lock_Holder& operator=(const Lock_Holder&) = delete;
  void Let_Go() {
    if (Descriptor >= 0) close(Descriptor);
    Descriptor = -1;
  }

 private:
  int Descriptor;
};

const std::string kWaiting =
    "vorn-glade: waiting for another run to finish writing Main (.Main.vorn-glade.lock)\n";

// Runs on one module exclude each other through a lock that a run waits for, a bounded time,
// saying so; a run that gets no lock changes nothing, and a run that has it clears what a
// killed run left.
TEST(SideBySide, ARunWaitsForAnotherOnItsModuleAndClearsWhatAKilledOneLeft) {
  enum class Holder { kNone, kUntilTheRunWaits, kThroughout };
  struct Row {
    const char* name;
    void (*arrange)(const Scratch_Dir& Dir);
    std::vector<std::string> environment;
    Holder holder;
    bool converted;                 // the folder ends as a plain run leaves it; else as it was
    std::vector<std::string> kept;  // arranged files that stay beside the converted module
    std::string err;
    int status;
  };
  auto nothing = [](const Scratch_Dir&) {};
  const std::string unchanged = "; none of its files is changed\n";
  const Row rows[] = {
      {"another run holds the lock until this one waits",
       nothing,
       {},
       Holder::kUntilTheRunWaits,
       true,
       {},
       kWaiting,
       0},
      {"another run holds the lock past the wait",
       nothing,
       {"VORN_GLADE_LOCK_WAIT=1"},
       Holder::kThroughout,
       false,
       {},
       kWaiting +
           "vorn-glade: error: Main not written: its lock .Main.vorn-glade.lock is still held by "
           "another run after 1 s" +
           unchanged,
       255},
      {"a killed run left its lock file and temporaries",
       [](const Scratch_Dir& Dir) {
         for (const char* name :
              {".Main.vorn-glade.lock", "Main.mkf.vorn-glade-tmp-Ab3xY9",
               "Main.cpp.bak.vorn-glade-tmp-000000", "Main.cpp.vorn-glade-tmp-ab_def",
               "Main.mkf.vorn-glade-tmp-short", "Other.h.vorn-glade-tmp-abcdef",
               "Main.mkf.tmp-Ab3xY9"}) {
           Write_File(Dir.File(name), "");
         }
       },
       {},
       Holder::kNone,
       true,
       // The last: an earlier version's name, which a user's own file may have.
       {"Main.cpp.vorn-glade-tmp-ab_def", "Main.mkf.vorn-glade-tmp-short",
        "Other.h.vorn-glade-tmp-abcdef", "Main.mkf.tmp-Ab3xY9"},
       "",
       0},
      {"a wait that is no number of seconds",
       nothing,
       {"VORN_GLADE_LOCK_WAIT=soon"},
       Holder::kNone,
       false,
       {},
       "vorn-glade: error: Main not written: VORN_GLADE_LOCK_WAIT=soon is not a whole number of "
       "seconds" +
           unchanged,
       255},
      {"a folder in the lock's place",
       [](const Scratch_Dir& Dir) { mkdir(Dir.File(".Main.vorn-glade.lock").c_str(), 0755); },
       {},
       Holder::kNone,
       false,
       {},
       "vorn-glade: error: Main not written: its lock .Main.vorn-glade.lock cannot be opened (Is a "
       "directory)" +
           unchanged,
       255},
      // Root writing another user's module must not make a file where a link points.
      {"a link in the lock's place",
       [](const Scratch_Dir& Dir) {
         (void)!symlink("elsewhere", Dir.File(".Main.vorn-glade.lock").c_str());
       },
       {},
       Holder::kNone,
       false,
       {},
       "vorn-glade: error: Main not written: its lock .Main.vorn-glade.lock cannot be opened (Too "
       "many levels of symbolic links)" +
           unchanged,
       255},
  };
  Scratch_Dir twin;
  ASSERT_NO_FATAL_FAILURE(Module_To_Regenerate(twin));
  ASSERT_EQ(Run_Set_Up(twin.Path()).Status, 0);
  const std::map<std::string, std::string> converted = Folder_Texts(twin.Path());
  ASSERT_EQ(Occurrences(converted.at("Main.cpp"), "::on_button2_clicked("), 1u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    ASSERT_NO_FATAL_FAILURE(Module_To_Regenerate(dir));
    row.arrange(dir);
    std::unique_ptr<Lock_Holder> holder;
    if (row.holder != Holder::kNone) {
      holder = std::make_unique<Lock_Holder>(dir.File(".Main.vorn-glade.lock"));
    }
    std::map<std::string, std::string> expected = Folder_Texts(dir.Path());
    if (row.converted) {
      expected = converted;
      for (const std::string& name : row.kept) expected[name] = "";
    }
    Run_Setup setup;
    setup.Environment = row.environment;
    Started_Run started(dir.Path(), setup);
    if (row.holder == Holder::kUntilTheRunWaits) {
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (started.Error_So_Far().empty() && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      holder->Let_Go();
    }
    Run_Result run = started.Finish();
    holder.reset();
    Expect_Folder(dir.Path(), expected);
    EXPECT_EQ(run.Out, kBanner);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(run.Status, row.status);
  }
}

// Two Glade files of one module (Main.glade and Main.ui, as a parallel make starts them) with
// different handlers, converted at once again and again: every handler of both ends in the
// callbacks file exactly once, and every hand edit made between the pairs survives.
TEST(SideBySide, PairsOfRunsOnOneModuleLoseNoHandlerAndNoHandEdit) {
  constexpr int kPairs = 50;
  Scratch_Dir dir;
  Write_File(dir.File("Main.glade"), One_Button_Window());
  ASSERT_EQ(Run_Set_Up(dir.Path()).Status, 0);
  Run_Setup glade;
  Run_Setup ui;
  ui.Arguments = {"vorn-glade", "Main.ui"};
  for (int pair = 0; pair < kPairs; ++pair) {
    SCOPED_TRACE(pair);
    const std::string number = std::to_string(pair);
    Write_File(dir.File("Main.cpp"),
               Read_File(dir.File("Main.cpp")) + "// hand edit " + number + "\n");
    Write_File(dir.File("Main.glade"), Window(Button("a" + number, "on_a" + number + "_clicked")));
    Write_File(dir.File("Main.ui"), Window(Button("b" + number, "on_b" + number + "_clicked")));
    Started_Run first(dir.Path(), glade);
    Started_Run second(dir.Path(), ui);
    Run_Result first_run = first.Finish();
    Run_Result second_run = second.Finish();
    ASSERT_EQ(first_run.Status, 0) << first_run.Err;
    ASSERT_EQ(second_run.Status, 0) << second_run.Err;
  }
  const std::string callbacks = Read_File(dir.File("Main.cpp"));
  for (int pair = 0; pair < kPairs; ++pair) {
    SCOPED_TRACE(pair);
    const std::string number = std::to_string(pair);
    EXPECT_EQ(Occurrences(callbacks, "::on_a" + number + "_clicked("), 1u);
    EXPECT_EQ(Occurrences(callbacks, "::on_b" + number + "_clicked("), 1u);
    EXPECT_EQ(Occurrences(callbacks, "// hand edit " + number + "\n"), 1u);
  }
  EXPECT_EQ(Occurrences(callbacks, "::on_button1_clicked("), 1u);
  EXPECT_FALSE(File_Exists(dir.File(".Main.vorn-glade.lock")));
}

}  // namespace
}  // namespace Vorn::Test
