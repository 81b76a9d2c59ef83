/*
 * Gives tests scratch folders, sample Glade texts, file helpers and two ways to run the built
 * program as a child process. Run_Program collects output through pipes, which must be read while
 * the child runs; Started_Run sends it to files in Logs, so a test can read the errors so far
 * before it calls Finish. In both, status 127 also stands for a child that could not get as far as
 * the program, and -1 for one that did not exit normally. Run_Set_Up starts and finishes a run in
 * one call, after which Folder_Texts shows what the folder holds.
 */
#include "tests/test_util.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <libxml/parser.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Vorn::Test {

Parsed_Xml::Parsed_Xml(const std::string& Text)
    : Document(xmlReadMemory(Text.data(), static_cast<int>(Text.size()), "snippet.xml", nullptr, 0)) {}

// An empty TMPDIR counts as unset. If mkdtemp fails, Folder stays empty, and the destructor then
// removes nothing.
Scratch_Dir::Scratch_Dir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vorn-test-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable copy that ends in a null
  // byte.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data())) Folder = name.data();
}

namespace {

// Uses lstat so that a symbolic link is unlinked itself and the folder it points to is never
// entered.
void Remove_Tree(const std::string& Path) {
  struct stat info;
  if (lstat(Path.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    // A test may have left the folder read-only (0555, say), and its entries could not be unlinked
    // then.
    chmod(Path.c_str(), 0700);
    if (DIR* dir = opendir(Path.c_str())) {
      while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") Remove_Tree(Path + "/" + name);
      }
      closedir(dir);
    }
    rmdir(Path.c_str());
  } else {
    unlink(Path.c_str());
  }
}

// Reads both pipes to their ends together, so a child that fills one never blocks.
void Drain_Both(int Out, int Err, std::string& Out_Text, std::string& Err_Text) {
  pollfd fds[2] = {{Out, POLLIN, 0}, {Err, POLLIN, 0}};
  std::string* texts[2] = {&Out_Text, &Err_Text};
  int open_count = 2;
  char chunk[4096];
  while (open_count > 0) {
    if (poll(fds, 2, -1) < 0) return;
    for (int i = 0; i < 2; ++i) {
      // A closed write end shows up as POLLHUP without POLLIN, so any event leads to a read, which
      // returns 0 at the end.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t got = read(fds[i].fd, chunk, sizeof chunk);
      if (got > 0) {
        texts[i]->append(chunk, static_cast<size_t>(got));
      } else {
        // poll skips a negative descriptor, so a finished pipe no longer wakes the loop while the
        // other is still open.
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
}

}  // namespace

Scratch_Dir::~Scratch_Dir() {
  if (!Folder.empty()) Remove_Tree(Folder);
}

// Searches depth first in document order, below From but not From itself; a null From finds
// nothing.
xmlNodePtr Find_Element(xmlNodePtr From, const char* Name, const char* Attribute,
                        const char* Value) {
  for (xmlNodePtr node = From ? From->children : nullptr; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    xmlChar* found = xmlGetProp(node, reinterpret_cast<const xmlChar*>(Attribute));
    const bool matches = found &&
                         std::strcmp(reinterpret_cast<const char*>(node->name), Name) == 0 &&
                         std::strcmp(reinterpret_cast<const char*>(found), Value) == 0;
    // xmlGetProp returns a copy that the caller owns; it is freed here, after the comparison and
    // before either return.
    xmlFree(found);
    if (matches) return node;
    if (xmlNodePtr below = Find_Element(node, Name, Attribute, Value)) return below;
  }
  return nullptr;
}

// Prolog lands between the XML declaration and the root element, where a DOCTYPE may stand. Both
// texts go in unescaped.
std::string Window(const std::string& Inside, const std::string& Prolog) {
  return "<?xml version=\"1.0\"?>\n" + Prolog +
         "<glade-interface>\n"
         "<widget class=\"GtkWindow\" id=\"window1\">\n"
         "  <property name=\"visible\">True</property>\n" +
         Inside +
         "</widget>\n"
         "</glade-interface>\n";
}

std::string Button(const std::string& Id, const std::string& Handler) {
  const std::string open = "    <widget class=\"GtkButton\" id=\"" + Id + "\">\n";
  const std::string label = "      <property name=\"label\">" + Id + "</property>\n";
  const std::string signal = "      <signal name=\"clicked\" handler=\"" + Handler + "\"/>\n";
  return "  <child>\n" + open + label + signal + "    </widget>\n  </child>\n";
}

// With lstat, a symbolic link counts as existing even when its target is gone.
bool File_Exists(const std::string& Path) {
  struct stat info;
  return lstat(Path.c_str(), &info) == 0;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string Read_File(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write_File(const std::string& Path, const std::string& Text) {
  std::ofstream out(Path, std::ios::binary | std::ios::trunc);
  out << Text;
}

namespace {

// The names in a folder whose kind Wanted says yes to, sorted; "." and ".." are none.
template <typename Kind_Test>
std::vector<std::string> List_Entries(const std::string& Folder, Kind_Test Wanted) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(Folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      struct stat info;
      // stat follows links, so a link is listed by the kind of its target, and a dangling one is
      // left out.
      if (name != "." && name != ".." && stat((Folder + "/" + name).c_str(), &info) == 0 &&
          Wanted(info.st_mode)) {
        names.push_back(name);
      }
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> List_Files(const std::string& Folder) {
  return List_Entries(Folder, [](mode_t Mode) { return S_ISREG(Mode); });
}

std::vector<std::string> List_Folders(const std::string& Folder) {
  return List_Entries(Folder, [](mode_t Mode) { return S_ISDIR(Mode); });
}

// Output_File must already exist, since it is opened without O_CREAT; result.Out then stays empty.
Run_Result Run_Program(const std::vector<std::string>& Arguments, const std::string& Folder,
                       const char* Output_File) {
  Run_Result result;
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return result;
  pid_t child = fork();
  if (child == 0) {
    int out = Output_File ? open(Output_File, O_WRONLY) : out_pipe[1];
    if (out < 0) _exit(127);
    dup2(out, 1);
    dup2(err_pipe[1], 2);
    close(out_pipe[0]);
    close(err_pipe[0]);
    if (chdir(Folder.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (const std::string& argument : Arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(VORN_GLADE_BIN, argv.data());
    _exit(127);
  }
  // While the parent holds the write ends, the pipes never reach their end and Drain_Both would
  // not return.
  close(out_pipe[1]);
  close(err_pipe[1]);
  Drain_Both(out_pipe[0], err_pipe[0], result.Out, result.Err);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

namespace {

// Stops a runaway child instead of letting it hang the suite; no case needs a tenth of it.
constexpr rlim_t kCpuSecondsAllowed = 60;

// The groups must go before the user: after setuid the process no longer has the right to change
// them.
bool Become_Nobody() {
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void Exec_Set_Up(const std::string& Folder, const Run_Setup& Setup,
                              const std::string& Out_Path, const std::string& Err_Path) {
  // Opened while the process still has its starting user and folder; the descriptors stay usable
  // after both change.
  int out = open(Out_Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int err = open(Err_Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
  close(out);
  close(err);
  if (Setup.Output_Nobody_Reads) {
    int ends[2];
    // With the read end closed at once, the program's first write to standard output finds no
    // reader.
    if (pipe(ends) != 0 || close(ends[0]) != 0 || dup2(ends[1], 1) < 0) _exit(127);
    close(ends[1]);
  }
  // As a shell starts it: a write to a pipe whose reader is gone raises SIGPIPE.
  signal(SIGPIPE, SIG_DFL);
  rlimit cpu = {kCpuSecondsAllowed, kCpuSecondsAllowed};
  setrlimit(RLIMIT_CPU, &cpu);
  if (Setup.File_Size != RLIM_INFINITY) {
    // Ignoring the signal survives execv, so a write beyond the limit fails with EFBIG instead of
    // killing the program.
    signal(SIGXFSZ, SIG_IGN);
    rlimit size = {Setup.File_Size, Setup.File_Size};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(127);
  }
  if (Setup.Descriptors != RLIM_INFINITY) {
    // The limit bounds descriptor numbers: 4 allows 0 to 3, which leaves one besides the three
    // standard streams.
    rlimit descriptors = {Setup.Descriptors, Setup.Descriptors};
    if (setrlimit(RLIMIT_NOFILE, &descriptors) != 0) _exit(127);
  }
  if (Setup.Unprivileged && geteuid() == 0 && !Become_Nobody()) _exit(127);
  if (chdir(Folder.c_str()) != 0) _exit(127);
  // putenv keeps the pointer itself; the strings belong to Setup, which outlives the way to execv.
  for (const std::string& setting : Setup.Environment) putenv(const_cast<char*>(setting.c_str()));
  std::vector<char*> argv;
  for (const std::string& argument : Setup.Arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  // What the suite happens to have open is not the program's.
  closefrom(3);
  // Comes last, so that no descriptor opened during the set-up can take a freed number from 0 to
  // 2.
  for (int descriptor : Setup.Closed) close(descriptor);
  execv(VORN_GLADE_BIN, argv.data());
  _exit(127);
}

}  // namespace

Started_Run::Started_Run(const std::string& Folder, const Run_Setup& Setup) {
  const std::string out_path = Logs.File("out");
  const std::string err_path = Logs.File("err");
  Child = fork();
  if (Child == 0) Exec_Set_Up(Folder, Setup, out_path, err_path);
}

Started_Run::~Started_Run() {
  if (Child > 0) Finish();
}

// Waits for the child and then clears Child, so that neither the destructor nor a second call
// waits for it again. If fork failed, Status keeps its initial value.
Run_Result Started_Run::Finish() {
  Run_Result result;
  int status = 0;
  if (Child > 0 && waitpid(Child, &status, 0) == Child) {
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  Child = -1;
  result.Out = Read_File(Logs.File("out"));
  result.Err = Read_File(Logs.File("err"));
  return result;
}

std::string Started_Run::Error_So_Far() const { return Read_File(Logs.File("err")); }

Run_Result Run_Set_Up(const std::string& Folder, const Run_Setup& Setup) {
  return Started_Run(Folder, Setup).Finish();
}

bool Runner_Reaches_Program() {
  if (geteuid() != 0) return true;
  pid_t child = fork();
  // Tried in a child because the change of user cannot be undone. access checks the real user,
  // which setuid changes too when root calls it.
  if (child == 0) _exit(Become_Nobody() && access(VORN_GLADE_BIN, X_OK) == 0 ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Hand_To_Runner(const Scratch_Dir& Dir) {
  // mkdtemp makes the folder with mode 0700, so nobody could not enter it while root owns it.
  // Files already inside keep their owner.
  if (geteuid() == 0) (void)!chown(Dir.Path().c_str(), kNobody, kNobody);
}

// Every plain file of a folder and what it holds.
std::map<std::string, std::string> Folder_Texts(const std::string& Folder) {
  std::map<std::string, std::string> texts;
  for (const std::string& name : List_Files(Folder)) texts[name] = Read_File(Folder + "/" + name);
  return texts;
}

std::size_t Occurrences(const std::string& Text, const std::string& Part) {
  std::size_t found = 0;
  // Moving on by one byte counts overlapping matches: "aa" is found twice in "aaa".
  for (std::size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1)) {
    ++found;
  }
  return found;
}

std::string One_Button_Window() { return Window(Button("button1", "on_button1_clicked")); }

std::string Two_Button_Window() {
  return Window(Button("button1", "on_button1_clicked") + Button("button2", "on_button2_clicked"));
}

std::string Source_Path(const std::string& Relative) {
  return std::string(VORN_SOURCE_DIR) + "/" + Relative;
}

}  // namespace Vorn::Test
