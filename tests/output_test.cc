// Output files under a write that fails part-way, as on a full disk: run in a child process
// whose file size limit is small, so that writes past it fail with EFBIG.
#include "disk/save_output.h"
#include "driver/diagnostics.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/test_util.h"

namespace Vorn::Test {
namespace {

// Prints each line as the program does.
class Printed : public Diagnostic_Sink {
 public:
  void Tell(Diagnostic Said) override { std::fputs(Diagnostic_Line(Said).c_str(), stderr); }
};

// Runs Save_Output in a child limited to Limit bytes per file, with its standard error in
// Errors_Path; returns the child's exit status: 0 when Save_Output returned true.
int Save_With_File_Size_Limit(const std::string& Module,
                              std::vector<Blocks_Structure> Blocks, rlim_t Limit,
                              const std::string& Errors_Path) {
  pid_t child = fork();
  if (child == 0) {
    int errors = open(Errors_Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errors < 0 || dup2(errors, 2) < 0) _exit(3);
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {Limit, Limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
    Printed said;
    _exit(Save_Output(Module, Blocks, Run_Environment(), said) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OutputFaults, AFailedWriteLeavesThePreviousFilesAndReportsFailure) {
  const std::string hand_written =
      "\nvoid Main::on_ok_clicked()\n{\n  // written by hand\n" + std::string(2000, 'x') + "\n}\n";
  std::string big_block = "void Main::on_ok_clicked()\n{\n}\n";
  for (int handler = 0; handler < 2000; ++handler) {
    big_block += "\nvoid Main::on_" + std::to_string(handler) + "_clicked()\n{\n}\n";
  }
  struct Row {
    const char* name;
    rlim_t limit;
    const char* failed;  // the file named in the message
    const char* kept;    // the file said to be left as it was, or null for the failed one
    std::vector<std::string> files_after;
  };
  const Row rows[] = {
      {"file write fails, backup written", 4096, "Main.cpp", nullptr, {"Main.cpp", "Main.cpp.bak"}},
      {"backup write fails, file not replaced", 1024, "Main.cpp.bak", "Main.cpp", {"Main.cpp"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scratch_Dir dir;
    Scratch_Dir log;
    Write_File(dir.File("Main.cpp"), hand_written);
    int status = Save_With_File_Size_Limit(dir.File("Main"), {{"cpp", "callbacks", big_block}},
                                           row.limit, log.File("errors"));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Read_File(dir.File("Main.cpp")), hand_written);
    EXPECT_EQ(List_Files(dir.Path()), row.files_after);
    EXPECT_EQ(Read_File(log.File("errors")),
              "vorn-glade: error: " + dir.File(row.failed) + " not written: File too large; " +
                  (row.kept ? dir.File(row.kept) + " is" : std::string("it is")) +
                  " left as it was\n");
  }
}

}  // namespace
}  // namespace Vorn::Test
