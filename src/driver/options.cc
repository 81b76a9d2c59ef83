// The command line's options: read GNU style in front of the Glade file, and their help.
#include <algorithm>
#include <cstring>

#include "driver/diagnostics.h"
#include "driver/options.h"

namespace Vorn {

namespace {

Error Usage_Error(const char* Format, std::string Argument) {
  return Diagnostic{Diagnostic::Severity::kError, "", 0, Format, {std::move(Argument)}};
}

Error Unknown(std::string Argument) {
  return Usage_Error(N_("unknown option '%s'"), std::move(Argument));
}

enum class Option { kHelp, kVersion, kRules, kPrintRules, kCheckRules, kDryRun };

struct Option_Name {
  const char* Long;   // without its "--"
  char Short;         // '\0': none
  const char* Value;  // the name of the value it takes; null: none
  const char* Help;   // its line in the help text
  Option Id;
};

// One table for the parser and the help text, so that the help names what is parsed.
constexpr Option_Name kOptions[] = {
    {"help", 'h', nullptr, N_("print this help and exit"), Option::kHelp},
    {"version", '\0', nullptr, N_("print the name and version and exit"), Option::kVersion},
    {"rules", '\0', "FILE", N_("convert with the rule document in FILE, not the built-in"),
     Option::kRules},
    {"print-rules", '\0', nullptr, N_("print the built-in rule document and exit"),
     Option::kPrintRules},
    {"check-rules", '\0', "FILE", N_("check the rule document in FILE and exit"),
     Option::kCheckRules},
    {"dry-run", 'n', nullptr, N_("write nothing; list each file a run would write"),
     Option::kDryRun},
};

// The options met so far; the requests among them are weighed once all are read.
struct Seen {
  bool Help = false;
  bool Version = false;
  bool Print_Rules = false;
};

void Apply(Option Id, const std::string& Value, Seen& Flags, Options& Parsed) {
  switch (Id) {
    case Option::kHelp:
      Flags.Help = true;
      break;
    case Option::kVersion:
      Flags.Version = true;
      break;
    case Option::kPrintRules:
      Flags.Print_Rules = true;
      break;
    case Option::kRules:
      Parsed.Rules_File = Value;
      break;
    case Option::kCheckRules:
      Parsed.Checked_File = Value;
      break;
    case Option::kDryRun:
      Parsed.Dry_Run = true;
      break;
  }
}

const Option_Name* Find_Long(const std::string& Name) {
  for (const Option_Name& option : kOptions) {
    if (Name == option.Long) return &option;
  }
  return nullptr;
}

const Option_Name* Find_Short(char Letter) {
  for (const Option_Name& option : kOptions) {
    if (option.Short != '\0' && option.Short == Letter) return &option;
  }
  return nullptr;
}

// "--name" or "--name=value"; a value that is not in the argument is the next argument,
// whatever it looks like, as getopt takes it. Next is moved past every argument used.
[[nodiscard]] Error Read_Long(int Count, const char* const* Arguments, int& Next, Seen& Flags,
                              Options& Parsed) {
  const std::string argument = Arguments[Next++];
  const std::string::size_type equals = argument.find('=');
  const Option_Name* option = Find_Long(argument.substr(2, equals - 2));
  if (!option || (equals != std::string::npos && !option->Value)) return Unknown(argument);
  std::string value;
  if (option->Value) {
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (Next < Count) {
      value = Arguments[Next++];
    }
    if (value.empty()) {
      return Usage_Error(N_("option '%s' needs a file name"), "--" + std::string(option->Long));
    }
  }
  Apply(option->Id, value, Flags, Parsed);
  return std::nullopt;
}

// "-n", or letters together as in "-nh"; no short option takes a value.
[[nodiscard]] Error Read_Short(const char* Argument, Seen& Flags, Options& Parsed) {
  if (Argument[1] == '\0') return Unknown("-");
  for (const char* letter = Argument + 1; *letter != '\0'; ++letter) {
    const Option_Name* option = Find_Short(*letter);
    if (!option) return Unknown("-" + std::string(1, *letter));
    Apply(option->Id, "", Flags, Parsed);
  }
  return std::nullopt;
}

// A conversion takes exactly one argument behind the options. One that looks like an option,
// behind the file, was most likely meant as one; "-" alone may be a file's name.
[[nodiscard]] Error Wrong_Count(int Count, const char* const* Arguments, int Next,
                                bool Options_Ended) {
  if (!Options_Ended) {
    for (int i = Next + 1; i < Count; ++i) {
      if (Arguments[i][0] == '-' && Arguments[i][1] != '\0') {
        return Usage_Error(N_("option '%s' stands after the Glade file; options come before it"),
                           Arguments[i]);
      }
    }
  }
  return Usage_Error(N_("expected one Glade file, got %s"), std::to_string(std::max(Count - Next, 0)));
}

// Option names in a column of their own, the help behind them.
std::string Help_Line(std::string Names, const char* Help) {
  constexpr std::size_t kNamesWidth = 20;
  Names.resize(std::max(Names.size() + 2, kNamesWidth), ' ');
  return "  " + Names + Translated(Help) + "\n";
}

}  // namespace

Error Parse_Options(int Count, const char* const* Arguments, Options& Parsed) {
  Parsed = Options();
  Seen flags;
  int next = 1;
  bool options_ended = false;
  while (next < Count) {
    const char* argument = Arguments[next];
    if (argument[0] != '-') break;
    if (std::strcmp(argument, "--") == 0) {
      ++next;
      options_ended = true;
      break;
    }
    Error error = argument[1] == '-' ? Read_Long(Count, Arguments, next, flags, Parsed)
                                     : Read_Short(Arguments[next++], flags, Parsed);
    if (error) return error;
  }
  if (flags.Help) {
    Parsed.What = Request::kHelp;
  } else if (flags.Version) {
    Parsed.What = Request::kVersion;
  } else if (flags.Print_Rules) {
    Parsed.What = Request::kPrintRules;
  } else if (!Parsed.Checked_File.empty()) {
    Parsed.What = Request::kCheckRules;
  } else if (Count - next == 1) {
    Parsed.What = Request::kConvert;
    Parsed.Source = Arguments[next];
  } else {
    return Wrong_Count(Count, Arguments, next, options_ended);
  }
  return std::nullopt;
}

// The option names and FILE stay as they are in every language: they are what is typed.
std::string Help_Text(const std::string& Program) {
  std::string text = Formatted(Translated(N_("Usage: %s [OPTION]... FILE.glade\n")), {Program});
  text += Translated(
      N_("Turns the windows of a Glade-2 file into the source files of a Vorn module,\n"
         "a class for each toplevel. With the built-in rules they are FILE.h, FILE.cc,\n"
         "FILE.cpp, FILE.hh, FILE.members and FILE.mkf, beside the Glade file, where\n"
         "FILE is the argument without its last extension. A file whose text changes\n"
         "keeps its previous text in a .bak file beside it; FILE.cpp, FILE.hh and\n"
         "FILE.members keep what was written in them by hand and only gain what is new.\n"));
  text += "\n";
  text += Translated(N_("Options, before the Glade file:\n"));
  for (const Option_Name& option : kOptions) {
    std::string names = option.Short != '\0' ? std::string("-") + option.Short + ", " : "    ";
    names += "--" + std::string(option.Long);
    if (option.Value) names += " " + std::string(option.Value);
    text += Help_Line(names, option.Help);
  }
  text += Help_Line("    --", N_("end the options: the next argument is the Glade file"));
  text += "\n";
  text += Translated(
      N_("A dry run prints one line per file, \"new\", \"changed\" or \"merged\" and its name,\n"
         "and nothing for a file that stays as it is.\n"));
  text += Translated(
      N_("Exit status: 0 on success; 255 after the usage text, an error, or a file that\n"
         "could not be written.\n"));
  text += "\n";
  text += Translated(
      N_("Messages on standard error read \"vorn-glade: FILE:LINE: warning: ...\" (or\n"
         "\"error:\"), in the language that LC_MESSAGES asks for where there is a\n"
         "catalogue of it, else in English.\n"));
  return text;
}

}  // namespace Vorn
