// vorn-glade: turns one Glade-2 window into the source files of a Vorn module.
#include <cerrno>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "driver/converter.h"
#include "driver/diagnostics.h"
#include "driver/options.h"
#include "driver/standard_streams.h"
#include "model/module_name.h"
#include "model/read_xml.h"
#include "rules/check_rules.h"
#include "rules/depth_check.h"
#include "rules/built_in.h"
#include "rules/unpack_rules.h"

namespace {

// Console texts are ISO-8859-1 bytes whatever the locale: 0xF3 is the letter o-acute.
constexpr const char* kUsageBegin = "\nUso: ";
constexpr const char* kUsageEnd = " <nome_do_m\xF3" "dulo.glade>\n\n";
constexpr const char* kBanner = "\nCriando o M\xF3" "dulo por Wexmoor\n\n";
constexpr int kFailure = 255;

[[noreturn]] void Fail(const std::string& Error) {
  std::fputs("\nError: ", stdout);
  std::fwrite(Error.data(), 1, Error.size(), stdout);
  std::fputs("\n\n", stdout);
  std::fflush(stdout);
  std::exit(kFailure);
}

void Print_Usage(const char* Program) {
  std::fputs(kUsageBegin, stdout);
  std::fputs(Program, stdout);
  std::fputs(kUsageEnd, stdout);
}

// The one printer of the program's lines on standard error (note [diagnostics]).
void Print(const Vorn::Diagnostic& Said) {
  std::fputs(Vorn::Diagnostic_Line(Said).c_str(), stderr);
}

// The status of a run whose whole answer is on standard output: a reader that took only part
// of it (a full disk behind a redirection) makes it a failure.
int Flushed() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  Print({Vorn::Diagnostic::Severity::kError, "", 0, N_("standard output: %s"),
         {std::strerror(errno)}});
  return kFailure;
}

int Refuse_Options(const Vorn::Diagnostic& Error, const char* Program) {
  Print(Error);
  Print_Usage(Program);
  return kFailure;
}

// The plain XML text that Comprimido packs, for a team to start its own rule document from.
int Print_Rules() {
  std::unique_ptr<char[]> rules;
  unsigned rules_length = 0;
  if (Vorn::Error error = Vorn::Unpack_Rules(Comprimido, Comprimido_Length, rules, rules_length)) {
    Print(*error);
    return kFailure;
  }
  std::fwrite(rules.get(), 1, rules_length, stdout);
  return Flushed();
}

// --check-rules: every fault of a team's rule document, one line each; a document that cannot
// be read is one fault. Nothing is printed for a sound one.
int Check_Rules_File(const std::string& File) {
  std::optional<Vorn::Diagnostic> report;
  const Vorn::Xml_Document rules = Vorn::Read_Xml_File(File, 0, report);
  if (report) Print(*report);
  if (!rules) return kFailure;
  const std::vector<Vorn::Diagnostic> faults =
      Vorn::Check_Rules(xmlDocGetRootElement(rules.get()), File);
  for (const Vorn::Diagnostic& fault : faults) {
    Print(fault);
  }
  // A document that --rules would refuse for its depth is no sound one either.
  const Vorn::Error deep = Vorn::Check_Depths(rules.get(), File);
  if (deep) Print(*deep);
  return faults.empty() && !deep ? 0 : kFailure;
}

// The requests that convert nothing.
int Answer(const Vorn::Options& Asked, const char* Program) {
  switch (Asked.What) {
    case Vorn::Request::kHelp:
      std::fputs(Vorn::Help_Text(Program).c_str(), stdout);
      return Flushed();
    case Vorn::Request::kVersion:
      std::fputs("vorn-glade " VORN_VERSION "\n", stdout);
      return Flushed();
    case Vorn::Request::kPrintRules:
      return Print_Rules();
    case Vorn::Request::kCheckRules:
      return Check_Rules_File(Asked.Checked_File);
    case Vorn::Request::kUsage:
    case Vorn::Request::kConvert:
      break;
  }
  Print_Usage(Program);
  return kFailure;
}

// See note [rule model]: the built-in rules come compiled.
Vorn::Converter Make_Converter(const Vorn::Options& Options) {
  if (!Options.Rules_File.empty()) return Vorn::Converter(Options.Source, Options.Rules_File);
  return Vorn::Converter(Options.Source, Vorn::Built_In_Rule_Model());
}

// The one printer of the run's diagnostics on standard error, each as soon as it arises.
class Printed_Diagnostics : public Vorn::Diagnostic_Sink {
 public:
  void Tell(Vorn::Diagnostic Said) override {
    Print(Said);
  }
};

// The folder of the message catalogues: VORN_GLADE_LOCALEDIR (the tests' build tree), else the
// install's, found from where the program lies, so that an installed prefix may move as the
// CMake package may; the prefix it was built for when that cannot be read.
std::string Locale_Dir() {
  if (const char* given = std::getenv("VORN_GLADE_LOCALEDIR"); given && *given) return given;
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return VORN_LOCALE_DIR;
  std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1) + VORN_LOCALE_DIR_FROM_PROGRAM;
}

// What the library takes from the environment, which only the program reads.
Vorn::Run_Environment Environment() {
  Vorn::Run_Environment given;
  if (const char* home = std::getenv("HOME")) given.Home = home;
  if (const char* wait = std::getenv("VORN_GLADE_LOCK_WAIT")) given.Lock_Wait = wait;
  return given;
}

// A dry run's answer: what a real run would do to each file that it would write.
void Print_Changes(const std::vector<Vorn::Converter::File_Change>& Changes) {
  using Kind = Vorn::Converter::File_Change::Kind;
  for (const Vorn::Converter::File_Change& change : Changes) {
    const char* what = change.What == Kind::kNew      ? "new"
                       : change.What == Kind::kMerged ? "merged"
                                                      : "changed";
    std::fprintf(stdout, "%s %s\n", what, change.Name.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!Vorn::Prepare_Standard_Streams()) return kFailure;
  const char* program = argc > 0 && argv[0] ? argv[0] : "";
  Vorn::Options options;
  Vorn::Start_Translation(Locale_Dir());
  if (Vorn::Error option_error = Vorn::Parse_Options(argc, argv, options)) {
    return Refuse_Options(*option_error, program);
  }
  if (options.What != Vorn::Request::kConvert) return Answer(options, program);
  const std::string& source = options.Source;
  std::fputs(kBanner, stdout);

  // See note [memory at exit]: the program ends after its one conversion, whose memory it
  // leaves to the end of the process, but for a sanitized build, whose leak check must see
  // every allocation freed.
#ifdef VORN_SANITIZED
  Vorn::Converter converter = Make_Converter(options);
#else
  // Reachable to the end, so that no leak checker takes it for lost.
  static Vorn::Converter& converter = *new Vorn::Converter(Make_Converter(options));
  converter.Keep_Memory_Past_Conversion(true);
#endif
  converter.Dry_Run(options.Dry_Run);
  converter.Environment(Environment());
  converter.Translate_Messages(Vorn::Translated);
  Printed_Diagnostics printed;
  converter.Report_To(printed);
  std::string error = converter.Save_Convertion(Vorn::Module_Name(source));
  if (!error.empty()) Fail(error);
  Print_Changes(converter.Planned_Changes());
  if (converter.Output_Failed()) {
    std::fflush(stdout);
    return kFailure;
  }
  return 0;
}
