// Shared helpers of the tests: Glade snippets parsed from strings, scratch folders,
// files read back, and runs of the built program.
#ifndef VORN_TESTS_TEST_UTIL_H
#define VORN_TESTS_TEST_UTIL_H

#include <libxml/tree.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "driver/converter.h"

namespace Vorn::Test {

// A parsed XML text that frees itself; Root() is its root element.
class Parsed_Xml {
 public:
  explicit Parsed_Xml(const std::string& Text);
  xmlNodePtr Root() const { return xmlDocGetRootElement(Document.get()); }
  xmlDocPtr Doc() const { return Document.get(); }
  explicit operator bool() const { return Document != nullptr; }

 private:
  Xml_Document Document;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class Scratch_Dir {
 public:
  Scratch_Dir();
  ~Scratch_Dir();
  Scratch_Dir(const Scratch_Dir&) = delete;
  Scratch_Dir& operator=(const Scratch_Dir&) = delete;
  const std::string& Path() const { return Folder; }
  std::string File(const std::string& Name) const { return Folder + "/" + Name; }

 private:
  std::string Folder;
};

// A Glade file of one window holding Inside, with Prolog (a DOCTYPE, say) in front.
std::string Window(const std::string& Inside, const std::string& Prolog = "");
// A child of a window: a button whose clicked signal calls Handler.
std::string Button(const std::string& Id, const std::string& Handler);

// The first element below From, in document order, named Name whose Attribute is Value.
xmlNodePtr Find_Element(xmlNodePtr From, const char* Name, const char* Attribute,
                        const char* Value);

bool File_Exists(const std::string& Path);
std::string Read_File(const std::string& Path);
void Write_File(const std::string& Path, const std::string& Text);
// Names of the plain files in a folder, sorted.
std::vector<std::string> List_Files(const std::string& Folder);
// Names of the folders in a folder, sorted.
std::vector<std::string> List_Folders(const std::string& Folder);

struct Run_Result {
  int Status = -1;
  std::string Out;
  std::string Err;
};
// Runs the built vorn-glade in Folder with the given arguments (argument zero included).
// With Output_File, standard output goes into that file (opened for writing) instead.
Run_Result Run_Program(const std::vector<std::string>& Arguments, const std::string& Folder,
                       const char* Output_File = nullptr);

// Every plain file of a folder and what it holds.
std::map<std::string, std::string> Folder_Texts(const std::string& Folder);
// How often Part stands in Text, overlaps counted.
std::size_t Occurrences(const std::string& Text, const std::string& Part);

// The user that runs the program when a case needs file permissions to hold (root ignores them).
inline constexpr uid_t kNobody = 65534;

// How the program is started, in the situations that real use puts it in.
struct Run_Setup {
  std::vector<std::string> Arguments = {"vorn-glade", "Main.glade"};
  rlim_t File_Size = RLIM_INFINITY;      // RLIMIT_FSIZE, with SIGXFSZ ignored
  rlim_t Descriptors = RLIM_INFINITY;    // RLIMIT_NOFILE; no descriptor but 0, 1, 2 is open
  bool Unprivileged = false;             // run as kNobody when the suite runs as root
  std::vector<int> Closed;               // standard descriptors closed when the program starts
  bool Output_Nobody_Reads = false;      // standard output is a pipe whose reader is gone
  std::vector<std::string> Environment;  // "NAME=value" settings on top of the suite's own
};

// A started run; its standard output and error go to files outside the folder it runs in, so
// that the folder holds only what the program wrote.
class Started_Run {
 public:
  Started_Run(const std::string& Folder, const Run_Setup& Setup);
  ~Started_Run();  // waits for a run that was not finished
  Started_Run(const Started_Run&) = delete;
  Started_Run& operator=(const Started_Run&) = delete;
  // Waits for the run to end; Status is -1 when a signal ended it.
  Run_Result Finish();
  // What the run has written on standard error so far.
  std::string Error_So_Far() const;

 private:
  Scratch_Dir Logs;
  pid_t Child = -1;
};

// Starts a run and waits for it.
Run_Result Run_Set_Up(const std::string& Folder, const Run_Setup& Setup = Run_Setup());

// A window with one button and its handler, and the same window with a second one.
std::string One_Button_Window();
std::string Two_Button_Window();

// True unless the suite runs as root and kNobody cannot reach the program (below /root, say).
bool Runner_Reaches_Program();
// Hands the folder to kNobody when the suite runs as root, so that permissions count.
void Hand_To_Runner(const Scratch_Dir& Dir);

// The path of a file under the source tree.
std::string Source_Path(const std::string& Relative);

}  // namespace Vorn::Test

#endif
