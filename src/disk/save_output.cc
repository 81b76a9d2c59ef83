#include <sys/stat.h>

#include <chrono>
#include <set>

#include "disk/disk.h"
#include "disk/identity.h"
#include "disk/leftovers.h"
#include "disk/module_lock.h"
#include "disk/save_output.h"
#include "model/module_name.h"
#include "output/assemble.h"
#include "output/charset.h"
#include "output/file_text.h"

namespace Vorn {

namespace {

// What a run says about its files, told to the caller's sink as it happens; each text a format
// of its names and reasons (note [diagnostics]).
class Teller {
 public:
  explicit Teller(Diagnostic_Sink& Said) : Said(Said) {}

  void Error(const char* Format, std::vector<std::string> Arguments) {
    Tell(Diagnostic::Severity::kError, Format, std::move(Arguments));
  }
  void Warning(const char* Format, std::vector<std::string> Arguments) {
    Tell(Diagnostic::Severity::kWarning, Format, std::move(Arguments));
  }
  void Note(const char* Format, std::vector<std::string> Arguments) {
    Tell(Diagnostic::Severity::kNote, Format, std::move(Arguments));
  }
  // What the disk layer said in its own words (note [foreign names]).
  void Pass(const std::vector<Diagnostic>& Notices) {
    for (const Diagnostic& notice : Notices) Said.Tell(notice);
  }
  bool Warn(const std::string& Name, const std::string& Reason) {
    Tell(Diagnostic::Severity::kWarning, N_("%s not written: %s"), {Name, Reason});
    return true;
  }
  // The file is left as it was.
  bool Fail(const std::string& Name, const std::string& Reason) {
    Error(N_("%s not written: %s; it is left as it was"), {Name, Reason});
    return false;
  }

 private:
  void Tell(Diagnostic::Severity Level, const char* Format, std::vector<std::string> Arguments) {
    Said.Tell({Level, "", 0, Format, std::move(Arguments)});
  }
  Diagnostic_Sink& Said;
};

// The backup first, then the file; a backup that cannot be written for any reason but being
// refused leaves the file as it was, so a failure never costs the previous text.
// Both texts are converted where they stand: a long file is then held once, not twice.
bool Replace_With_Backup(const std::string& Name, std::string Old, std::string New, Teller& Said,
                         Disk_Interface& Disk) {
  Error unwritable = Utf8_To_Latin1_In_Place(Old);
  if (!unwritable) unwritable = Utf8_To_Latin1_In_Place(New);
  if (unwritable) return Said.Fail(Name, unwritable->Text);
  const std::string& old_bytes = Old;
  const std::string& new_bytes = New;

  File_Replacement file(Disk);
  Error result = file.Begin(Name);
  Said.Pass(file.Notices());
  if (Is_Left_Alone(result)) return Said.Warn(Name, result->Text);
  if (Has_Failed(result)) return Said.Fail(Name, result->Text);

  const std::string backup_name = Name + ".bak";
  File_Replacement backup(Disk);
  if (old_bytes.empty()) {
    // See note [empty backups].
    result = backup.Make_Empty_Backup(backup_name, Name);
  } else {
    result = backup.Begin_Backup(backup_name, Name);
    // The old text must be safe in the backup before the file goes over to the new one.
    const bool keeps_old_text = file.Replaces_A_File();
    if (!result) result = backup.Commit(old_bytes, keeps_old_text);
  }
  Said.Pass(backup.Notices());
  if (Is_Left_Alone(result)) {
    Said.Warning(N_("%s not written: %s; %s is written without a backup"),
                 {backup_name, result->Text, Name});
  } else if (Has_Failed(result)) {
    Said.Error(N_("%s not written: %s; %s is left as it was"), {backup_name, result->Text, Name});
    return false;
  }

  result = file.Commit(new_bytes);
  if (result) return Said.Fail(Name, result->Text);
  return true;
}

// One output file as the run finds it, before anything is written.
struct Output_File {
  std::string Name;
  std::string Old;      // its text on disk, UTF-8; empty for a missing file
  std::string Text;     // the text it must hold
  bool Merged = false;  // a callbacks file: Text is Old with new units merged in
};

// Reads every output file and computes its text, one file at a time so that only one is
// held, and hands each whose text changes to Deliver, which returns false when that file
// could not be written. False when a file could not be read or written.
template <typename Deliver>
bool For_Each_Changed_File(const std::string& Module, std::vector<Kind_Blocks>& Kinds,
                           const std::optional<std::string>& Home, Teller& Said, Deliver&& Take) {
  const std::string base = Module_Base_Name(Module);
  bool all_written = true;
  for (Kind_Blocks& kind : Kinds) {
    Output_File file;
    file.Name = Module + File_Suffix(kind.Kind);
    const Error read = Read_Old_Text(file.Name, file.Old);
    if (Is_Left_Alone(read)) {
      Said.Warn(file.Name, read->Text);
      continue;
    }
    if (Has_Failed(read)) {
      Said.Error(N_("%s not read: %s; it is left as it was"), {file.Name, read->Text});
      all_written = false;
      continue;
    }
    file.Merged = Has_Callbacks_Section(kind.Blocks);
    file.Text = File_Text(std::move(kind.Blocks), file.Old, base, Home);
    if (file.Text != file.Old && !Take(file)) all_written = false;
  }
  return all_written;
}

// How long a run waits for another run on the same module, unless the environment says.
constexpr std::chrono::seconds kDefaultLockWait{60};
constexpr const char* kLockWaitVariable = "VORN_GLADE_LOCK_WAIT";  // named in its error
// Nine digits: a wait of some thirty years at most, which a long holds.
constexpr std::size_t kLockWaitDigits = 9;

// The wait VORN_GLADE_LOCK_WAIT asks for, in whole seconds; an error text for any other value.
[[nodiscard]] std::string Lock_Wait(const std::optional<std::string>& Asked,
                                    std::chrono::seconds& Wait) {
  Wait = kDefaultLockWait;
  if (!Asked) return "";
  const std::string& text = *Asked;
  if (text.empty() || text.size() > kLockWaitDigits ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::string(kLockWaitVariable) + "=" + text + " is not a whole number of seconds";
  }
  Wait = std::chrono::seconds(std::stol(text));
  return "";
}

// True when the run may go on: with the lock, or without one where the folder takes no file.
bool Take_Lock(const std::string& Module, Module_Lock& Lock,
               const std::optional<std::string>& Asked_Wait, Teller& Said) {
  std::chrono::seconds wait;
  std::string error = Lock_Wait(Asked_Wait, wait);
  if (!error.empty()) {
    Said.Error(N_("%s not written: %s; none of its files is changed"), {Module, error});
    return false;
  }
  Error result = Lock.Take();
  if (!result && !Lock.Held()) {
    Said.Note(N_("waiting for another run to finish writing %s (%s)"), {Module, Lock.File()});
    result = Lock.Wait(wait);
  }
  if (!Has_Failed(result)) return true;
  Said.Error(N_("%s not written: its lock %s %s; none of its files is changed"),
             {Module, Lock.File(), result->Text});
  return false;
}

// False, with the reason told, when the run may not touch the module's files.
bool Take_Identity(const std::string& Module, Run_Identity& Identity, Teller& Said) {
  const Error result = Identity.Take_For(Folder_Of(Module));
  if (!result) return true;
  Said.Error(N_("%s not written: %s; none of its files is changed"), {Module, result->Text});
  return false;
}

// The names in the module's folder of its files and of their backups.
std::set<std::string, std::less<>> File_Names(const std::string& Base,
                                              const std::vector<Kind_Blocks>& Kinds) {
  std::set<std::string, std::less<>> names;
  for (const Kind_Blocks& kind : Kinds) {
    names.insert(Base + File_Suffix(kind.Kind));
    names.insert(Base + File_Suffix(kind.Kind) + ".bak");
  }
  return names;
}

// A dangling symbolic link counts as missing: writing through it makes a new file.
bool Exists(const std::string& Name) {
  struct stat info;
  return stat(Name.c_str(), &info) == 0;
}

}  // namespace

bool Save_Output(const std::string& Module, std::vector<Blocks_Structure>& Blocks,
                 const Run_Environment& Environment, Diagnostic_Sink& Sink, Disk_Interface& Disk) {
  Teller said(Sink);
  std::vector<Kind_Blocks> kinds = Split_By_Kind(Blocks);
  if (kinds.empty()) return true;
  // Every file of the module is touched with the identity the folder calls for.
  Run_Identity identity;
  if (!Take_Identity(Module, identity, said)) return false;
  // From the first old text read to the last file renamed (see note [module lock]).
  Module_Lock lock(Lock_File_Name(Module));
  if (!Take_Lock(Module, lock, Environment.Lock_Wait, said)) return false;
  if (lock.Held()) {
    const std::string base = Module_Base_Name(Module);
    said.Pass(Remove_Left_Temporaries(Module.substr(0, Module.size() - base.size()),
                                      File_Names(base, kinds)));
  }
  return For_Each_Changed_File(Module, kinds, Environment.Home, said,
                               [&said, &Disk](Output_File& File) {
                                 return Replace_With_Backup(File.Name, std::move(File.Old),
                                                            std::move(File.Text), said, Disk);
                               });
}

// With the identity of a real run, so that a dry run reads what the real one would.
bool Preview_Output(const std::string& Module, std::vector<Blocks_Structure>& Blocks,
                    std::vector<File_Change>& Changes, const Run_Environment& Environment,
                    Diagnostic_Sink& Sink) {
  using Change = File_Change;
  Teller said(Sink);
  std::vector<Kind_Blocks> kinds = Split_By_Kind(Blocks);
  if (kinds.empty()) return true;
  Run_Identity identity;
  if (!Take_Identity(Module, identity, said)) return false;
  return For_Each_Changed_File(Module, kinds, Environment.Home, said,
                               [&Changes](const Output_File& File) {
    Change::Kind what = !Exists(File.Name) ? Change::Kind::kNew
                        : File.Merged      ? Change::Kind::kMerged
                                           : Change::Kind::kChanged;
    Changes.push_back({File.Name, what});
    return true;
  });
}

}  // namespace Vorn
