// Turning the block list into files: sections in key order, callbacks merged,
// placeholders expanded, ISO-8859-1 on disk, backups of what changes.
#ifndef VORN_OUTPUT_OUTPUT_H
#define VORN_OUTPUT_OUTPUT_H

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/blocks.h"
#include "model/file_change.h"
#include "model/module_name.h"

namespace Vorn {

// Stands for the module base name in generated and existing text: grave accent, vertical bar
// and acute accent in UTF-8. A backslash in front of it keeps it as it is.
inline constexpr std::string_view kModulePlaceholder = "\x60\x7C\xC2\xB4";
// The key of the one section of a kind whose text is merged into the existing file.
inline constexpr std::string_view kCallbacksKey = "callbacks";
// Expanded by the home pass; its "~" becomes the value of HOME.
inline constexpr std::string_view kHomePrefix = "~/";

// Writes each message of the rules on standard error, one line each, after the program's name.
void Tell_Messages(const std::vector<std::string>& Messages);

// Writes one file per kind under the module name and empties Blocks. Returns false when
// a file that had to change could not be written (the reason is on standard error).
[[nodiscard]] bool Save_Output(const std::string& Module,
                               std::vector<Blocks_Structure>& Blocks);

// Everything Save_Output does but the writing: reads each file, computes its text and adds to
// Changes, in the order in which Save_Output writes them, the files whose text changes. Only
// what the texts show is foreseen: a file that a real run finds read-only is still listed.
// Returns false when a file that had to change could not be read.
[[nodiscard]] bool Preview_Output(const std::string& Module,
                                  std::vector<Blocks_Structure>& Blocks,
                                  std::vector<File_Change>& Changes);

// Empty when no input of the run is a file that the run would replace; otherwise the error
// text, which names both. Inputs are compared with every output of Module that Blocks make,
// and with its backup, by file identity: a link or another spelling of the path counts too.
struct Run_Input {
  std::string What;  // "Source document", "Rules document"
  std::string Name;
};
[[nodiscard]] std::string Check_Inputs_Kept(const std::vector<Run_Input>& Inputs,
                                            const std::string& Module,
                                            const std::vector<Blocks_Structure>& Blocks);

// ---- The text of one file, computed without a disk ----

// The blocks of one kind, in list order.
struct Kind_Blocks {
  std::string Kind;
  std::vector<Blocks_Structure> Blocks;
};

// Moves every block into its kind's group; kinds come in the order of their first block.
std::vector<Kind_Blocks> Split_By_Kind(std::vector<Blocks_Structure>& Blocks);

// "." and the kind; nothing for an empty kind or "."; the kind itself when it begins with '.'.
std::string File_Suffix(const std::string& Kind);

// True when section key Left is written before section key Right.
bool Key_Comes_Before(const std::string& Left, const std::string& Right);

// True when the blocks of a kind hold a "callbacks" section: their file is merged into.
bool Has_Callbacks_Section(const std::vector<Blocks_Structure>& Blocks);

// The texts of the blocks one after the other, in key order; equal keys keep list order.
std::string Assemble_Sections(const std::vector<Blocks_Structure>& Blocks);
// The same, letting go of each block's text as soon as it is in.
std::string Assemble_Sections(std::vector<Blocks_Structure>&& Blocks);

// Adds to Old the units of Block whose first line Old does not hold yet (see note [merge]).
std::string Merge_Callbacks(const std::string& Block, std::string Old, const std::string& Base);

// Placeholder pass: every placeholder becomes Base; a backslash in front is removed instead.
std::string Replace_Placeholders(std::string Text, const std::string& Base);

// Home pass: the "~" of every "~/" becomes Home; a backslash in front is removed instead.
std::string Expand_Home(std::string Text, const std::optional<std::string>& Home);

// The placeholder pass and then the home pass.
std::string Finish_Text(std::string Text, const std::string& Base,
                        const std::optional<std::string>& Home);

// The finished text a file of this kind must hold, in its on-disk form (see note [disk form]),
// given the file's old text (UTF-8, as read back from disk).
std::string File_Text(const std::vector<Blocks_Structure>& Blocks,
                      const std::string& Old, const std::string& Base,
                      const std::optional<std::string>& Home);
// The same, taking the blocks' texts over.
std::string File_Text(std::vector<Blocks_Structure>&& Blocks, const std::string& Old,
                      const std::string& Base, const std::optional<std::string>& Home);

// ---- Character sets ----

// The text with every character that ISO-8859-1 cannot hold written as a universal character
// name and every malformed UTF-8 byte taken as the ISO-8859-1 character of its value.
std::string Escape_For_Latin1(const std::string& Utf8);
// The same, taking the text over when it stands for itself (the common case).
std::string Escape_For_Latin1(std::string&& Utf8);

// Conversions between the files on disk and the texts in memory (see note [charsets]). Each
// returns the error text, empty on success. Utf8_To_Latin1 fails on text that
// Escape_For_Latin1 has not passed.
[[nodiscard]] std::string Latin1_To_Utf8(const std::string& Latin1, std::string& Utf8);
[[nodiscard]] std::string Utf8_To_Latin1(const std::string& Utf8, std::string& Latin1);
// The same conversion of Text into itself; Text is left as it was when it fails.
[[nodiscard]] std::string Utf8_To_Latin1_In_Place(std::string& Text);

// ---- The disk layer ----

// What became of one operation on one file. A file left alone is a warning (the run still
// succeeds); a failure is an error. Reason says why, for the message on standard error.
struct Disk_Result {
  enum class Outcome { kDone, kLeftAlone, kFailed };
  Outcome Result = Outcome::kDone;
  std::string Reason;

  bool Done() const { return Result == Outcome::kDone; }
  bool Left_Alone() const { return Result == Outcome::kLeftAlone; }
  bool Failed() const { return Result == Outcome::kFailed; }
};

// The file's bytes, read whole, from ISO-8859-1 into UTF-8; a missing file gives the empty
// text. A file that exists but is not a regular file or cannot be opened is left alone.
[[nodiscard]] Disk_Result Read_Old_Text(const std::string& Name, std::string& Utf8);

// A temporary is named after the file it replaces: this marker, which no other program's
// files carry, then six letters and digits drawn at random (see note [temporaries]).
inline constexpr std::string_view kTemporaryInfix = ".vorn-glade-tmp-";
inline constexpr std::size_t kTemporaryUniqueLength = 6;

// For tests, which must know a temporary's name to plant something there: the letters of the
// temporaries made from now on come from Letters. Null, the default, draws them at random.
using Temporary_Letters = std::string (*)();
void Set_Temporary_Letters(Temporary_Letters Letters);

// The folder of a path: what stands in front of its last '/', "." when there is none.
std::string Folder_Of(const std::string& Path);

// Creating a file is refused where the target stands (a missing or read-only folder, no
// permission): the output is then left alone. Any other error is a failure.
bool Refuses_Creation(int Error);

// Replaces a file all or nothing: the bytes go into a temporary beside the real file, which is
// renamed over it only once it is written and on disk. An output that is a symbolic link is
// followed when the link is the working user's or root's; a backup is replaced as a name
// (see note [links]).
class File_Replacement {
 public:
  File_Replacement() = default;
  ~File_Replacement();  // removes a temporary that was not renamed
  File_Replacement(const File_Replacement&) = delete;
  File_Replacement& operator=(const File_Replacement&) = delete;

  // Checks that the output Name (or the file its link leads to) may be replaced and creates
  // the temporary beside it. A new file takes the mode that the umask leaves.
  [[nodiscard]] Disk_Result Begin(const std::string& Name);
  // The same for the backup Name of the file Of. A link in the backup's place is replaced,
  // never followed. The backup takes the permission bits, owner and group of Of (it holds Of's
  // text, so it is as private as Of and stays its owner's).
  [[nodiscard]] Disk_Result Begin_Backup(const std::string& Name, const std::string& Of);
  // Writes Bytes into the temporary, with the mode of the file it replaces, and renames it.
  // Keeps_Old_Text says that Bytes are the only other copy of a text that the caller replaces
  // next: they and their name are then on disk before this returns. See note [syncs].
  [[nodiscard]] Disk_Result Commit(const std::string& Bytes, bool Keeps_Old_Text = false);
  // True once Begin found a file in the target's place, which Commit replaces.
  bool Replaces_A_File() const { return Target_Exists; }

 private:
  // Takes the mode and owner of what stands at Target (Info, from lstat), or of Model, and
  // creates the temporary.
  [[nodiscard]] Disk_Result Prepare(const struct stat* Info, const struct stat* Model);

  std::string Target;
  std::string Temporary;
  bool Target_Exists = false;
  int Descriptor = -1;
  unsigned Mode = 0;
  bool Keep_Owner = false;
  unsigned Owner = 0;
  unsigned Group = 0;
};

// The steps of writing a temporary that fail on a sound system: no space or descriptor left
// for it, or an input/output error. Syncing the folder after a rename is asked too, though
// its failure is passed over (a file system may not sync folders at all).
enum class Write_Step { kCreate, kWrite, kSync, kRename, kSyncFolder };
// The error number a step on the temporary of Target fails with; 0 lets the step run.
using Write_Fault = int (*)(Write_Step Step, const std::string& Target);
// For tests, which cannot fill a disk: every step asks Fault first. Null, the default, asks none.
void Set_Write_Fault(Write_Fault Fault);

// ---- Runs on one module ----

// An advisory lock (flock) on a file in the module's folder that keeps runs writing one module
// apart (see note [module lock]).
class Module_Lock {
 public:
  explicit Module_Lock(std::string Path) : Path(std::move(Path)) {}
  ~Module_Lock();  // a held lock: its file is removed, then the lock is let go
  Module_Lock(const Module_Lock&) = delete;
  Module_Lock& operator=(const Module_Lock&) = delete;

  // Takes the lock unless another run holds it, then Held() stays false. Left alone: the
  // folder takes no new file (it is missing or read-only), so the run goes on without a lock.
  [[nodiscard]] Disk_Result Take();
  // Tries again after short, growing pauses until the lock is held or Longest is over.
  [[nodiscard]] Disk_Result Wait(std::chrono::seconds Longest);
  bool Held() const { return Is_Held; }
  const std::string& File() const { return Path; }

 private:
  [[nodiscard]] Disk_Result Attempt();
  void Let_Go();

  std::string Path;
  int Descriptor = -1;
  bool Is_Held = false;
};

// The lock file of a module: "." and the base name and ".vorn-glade.lock" in its folder.
std::string Lock_File_Name(const std::string& Module);

// Removes from Folder the temporaries of the files named Names that a killed run left: a
// name, kTemporaryInfix and six letters or digits, a regular file of the working user with
// no other name. Anything else, or what cannot be removed, stays.
void Remove_Left_Temporaries(const std::string& Folder,
                             const std::set<std::string, std::less<>>& Names);

// ---- Whose powers a run uses ----

// The user whose file-system identity the run has now (its file-system user id).
unsigned Working_User();

// True when a symbolic link of Owner may be followed: it is the working user's or root's.
bool Link_Owner_Trusted(unsigned Owner);

// The identity a run works with in the folder of its module (see note [identity]): another
// user who can change what the folder's path stands for is taken on for every file the run
// touches there, when the run may; the run's own identity comes back as this ends.
class Run_Identity {
 public:
  Run_Identity() = default;
  ~Run_Identity();
  Run_Identity(const Run_Identity&) = delete;
  Run_Identity& operator=(const Run_Identity&) = delete;

  // Looks at the owners of Folder and of the folders and links on its path. Failed when the
  // path is in the hands of more than one other user, or that user's identity could not be
  // taken on although the run may take it.
  [[nodiscard]] Disk_Result Take_For(const std::string& Folder);

 private:
  void Give_Back();

  bool Taken = false;
  unsigned Own_User = 0;
  unsigned Own_Group = 0;
  std::vector<unsigned> Own_Groups;
};

// ---- The merge's working text ----

// A set of texts kept one after the other in one pool, found by their hashes: adding a text
// that is there already costs no allocation.
class Text_Set {
 public:
  // True when Text was not in the set and is now.
  bool Insert(std::string_view Text);

 private:
  struct Slot {
    std::uint64_t Hash = 0;
    std::size_t Offset = 0;
    std::size_t Length = 0;
    bool Used = false;
  };
  std::size_t Find_Slot(std::string_view Text, std::uint64_t Hash) const;

  std::string Pool;
  std::vector<Slot> Slots = std::vector<Slot>(64);
  std::size_t Count = 0;
};

// A text that grows by appends at its end and by insertions at line starts that move forward,
// with an index of its lines so that a search line is found in time near its own length.
class Merge_Target {
 public:
  explicit Merge_Target(std::string Old);

  // True when the text holds Search_Line (which ends in a line feed) anywhere.
  bool Contains(const std::string& Search_Line) const;
  // The same, taking a carriage return in front of that line feed as well (see note [line ends]).
  bool Contains_Either_Ending(const std::string& Search_Line) const;
  // True when most line ends of the text as it was given were "\r\n" (see note [line ends]).
  bool Ends_Lines_With_Crlf() const { return Crlf_Style; }
  void Append(std::string_view Bytes);
  // Include placement: Line (one line with its line feed, beginning with '#') goes behind the
  // run of lines at the top that hold a '#'.
  void Place_Include(const std::string& Line);
  std::string Take();

 private:
  std::size_t Size() const { return Front.size() + Back.size() - Back_Start; }
  char At(std::size_t Position) const;
  // The first Byte in [From, To), or npos when there is none.
  std::size_t Find(char Byte, std::size_t From, std::size_t To) const;
  void Insert(std::size_t Position, const std::string& Bytes);
  void Index_Bytes(std::string_view Bytes);
  void Index_Line(std::string_view Line);
  std::string Flat() const;

  // The text is Front followed by Back from Back_Start on; insertions go to the end of Front.
  std::string Front;
  std::string Back;
  std::size_t Back_Start = 0;
  // Every line that ends in a line feed, reversed and without it; and the unfinished last line.
  std::set<std::string, std::less<>> Reversed_Lines;
  Text_Set Known_Lines;  // the same lines, forward, for finding repeats
  std::string Open_Line;
  // Lines indexed so far that end in a carriage return and line feed, and in a line feed alone.
  std::size_t Crlf_Lines = 0;
  std::size_t Lf_Lines = 0;
  bool Crlf_Style = false;
  // Where include placement takes up its walk again (see note [include resume]).
  std::size_t Resume = 0;
  bool Resume_At_Start = true;
};

}  // namespace Vorn

#endif
