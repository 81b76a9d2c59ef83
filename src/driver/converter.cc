#include "driver/converter.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

#include "builder/builder.h"
#include "driver/missing_pictures.h"
#include "model/glade_names.h"
#include "model/module_name.h"
#include "model/read_xml.h"
#include "model/source_kind.h"
#include "disk/identity.h"
#include "disk/inputs_kept.h"
#include "disk/save_output.h"
#include "rules/depth_check.h"
#include "rules/rule_index.h"
#include "rules/table.h"
#include "walk/walk.h"

namespace Vorn {

namespace {

// The rule document's messages, as note [rule messages] has them: those of a level once each
// at their element's line, those of the earlier form line by line as they are.
void Tell_Messages(const std::vector<Walk_Message>& Messages, const std::string& Source,
                   Diagnostic_Sink& Said) {
  std::set<std::pair<Diagnostic::Severity, std::string>> said;
  for (const Walk_Message& message : Messages) {
    const bool leveled = Is_Message_Level(message.Key);
    const Diagnostic::Severity level = message.Key == "warning" ? Diagnostic::Severity::kWarning
                                                                : Diagnostic::Severity::kNote;
    const long line = leveled && message.Element ? xmlGetLineNo(message.Element) : 0;
    std::size_t start = 0;
    while (start < message.Text.size()) {
      std::size_t end = message.Text.find('\n', start);
      if (end == std::string::npos) end = message.Text.size();
      std::string text = message.Text.substr(start, end - start);
      start = end + 1;
      if (text.empty()) continue;
      if (!leveled) {
        Said.Tell({Diagnostic::Severity::kNote, "", 0, std::move(text)});
      } else if (said.emplace(level, text).second) {
        Said.Tell({level, Source, line > 0 ? static_cast<unsigned long>(line) : 0, std::move(text)});
      }
    }
  }
}

// The files a conversion reads, which none of its outputs may replace.
std::vector<Run_Input> Inputs_Of(const std::string& Source, const char* Rules_Buffer,
                                 const std::string& Rules_File) {
  std::vector<Run_Input> inputs = {{"Source document", Source}};
  if (!Rules_Buffer) inputs.push_back({"Rules document", Rules_File});
  return inputs;
}

// What the rule document's class table says a class is, for the GtkBuilder reader: a window
// (its window column), an object (its is column begins with "object": an adjustment, a model,
// a cell renderer), a class it does not know (or the root GtkObject), or else a widget.
Kind_Of_Class Class_Kinds_Of(const Rule_Document_Model& Rules) {
  auto table = std::make_shared<std::optional<Table>>();
  for (const Table_Model& model : Rules.Tables) {
    if (model.Name == "class") table->emplace(Table::Of(model));
  }
  return [table](std::string_view Class) {
    const std::vector<std::string_view>* row =
        *table ? (*table)->Row("", Class) : nullptr;
    if (!row || Class == "GtkObject") return Class_Kind::kUnknown;
    const std::optional<std::size_t> window = (*table)->Column("window");
    if (window && *window < row->size() && (*row)[*window] == "yes") return Class_Kind::kWindow;
    const std::optional<std::size_t> is = (*table)->Column("is");
    if (is && *is < row->size() && (*row)[*is].substr(0, 6) == "object") return Class_Kind::kObject;
    return Class_Kind::kWidget;
  };
}

// Reads the input Name with the identity its path calls for (note [inputs read]) and tells
// what the read had to say; a file that another user's identity could not read is also said to
// have been read as them, as the caller may read what that user may not.
Xml_Document Read_Input(const std::string& Name, int Options, Diagnostic_Sink& Said) {
  Run_Identity identity;
  if (const Error taken = identity.Take_For_Input(Name)) {
    Said.Tell({Diagnostic::Severity::kError, Name, 0, N_("not read: %s"), {taken->Text}});
    return Xml_Document();
  }
  std::optional<Diagnostic> report;
  Xml_Document document(Read_Xml_File(Name, Options, report));
  if (report) Said.Tell(std::move(*report));
  // A file that is missing for them is missing for the caller too: only a refusal is theirs.
  const bool refused_to_them = identity.Taken_On() &&
                               faccessat(AT_FDCWD, Name.c_str(), R_OK, AT_EACCESS) != 0 &&
                               (errno == EACCES || errno == EPERM);
  if (!document && refused_to_them) {
    Said.Tell({Diagnostic::Severity::kNote, Name, 0,
               N_("read as user %s, who can change its folder or a link on its path"),
               {std::to_string(Working_User())}});
  }
  return document;
}

}  // namespace

Converter::Converter(std::string Source, std::string Rules)
    : Source_File(std::move(Source)), Rules_File(std::move(Rules)) {}

Converter::Converter(std::string Source, const char* Rules, int Length)
    : Source_File(std::move(Source)), Rules_Buffer(Rules), Rules_Length(Length) {}

Converter::Converter(std::string Source, const Rule_Document_Model& Rules)
    : Source_File(std::move(Source)), Given_Model(&Rules) {}

std::string Converter::Source_Name(std::string Name) {
  if (!Name.empty()) Source_File = std::move(Name);
  return Source_File;
}

std::string Converter::Rules_Name(std::string Name) {
  if (!Name.empty()) Rules_File = std::move(Name);
  return Rules_File;
}

// A buffer given to the constructor wins over any rules file name.
Xml_Document Converter::Parse_Rules() {
  if (Rules_Buffer) return Xml_Document(xmlParseMemory(Rules_Buffer, Rules_Length));
  return Read_Input(Rules_File, 0, Sink());
}

std::string Converter::Load_Rules() {
  if (Given_Model) {
    Rules_Model = Given_Model;
    return "";
  }
  Rules_Tree = Parse_Rules();
  if (!Rules_Tree) return "Rules document not parsed successfully.";
  // The built-in document is held to the same limits by its test; a file may be anyone's.
  if (!Rules_Buffer) {
    if (Error deep = Check_Depths(Rules_Tree.get(), Rules_File)) {
      Sink().Tell(std::move(*deep));
      return "Rules document goes deeper than the template language reads.";
    }
  }
  Compiled_Rules = Compile_Rules(Rules_Tree.get());
  Rules_Model = &Compiled_Rules->Model();
  return "";
}

xmlXPathContextPtr Converter::Rules_Tree_Context() {
  if (!Rules_Model) return nullptr;
  if (!Rules_Tree && !Rules_Model->Source_Text.empty()) {
    Rules_Tree.reset(xmlParseMemory(Rules_Model->Source_Text.data(),
                                    static_cast<int>(Rules_Model->Source_Text.size())));
  }
  if (Rules_Tree && !Rules_Context) Rules_Context.reset(xmlXPathNewContext(Rules_Tree.get()));
  return Rules_Context.get();
}

// A refused run leaves the block list empty, as a run that writes does.
std::string Converter::Write_Output(const std::string& Module) {
  if (Error refusal =
          Check_Inputs_Kept(Inputs_Of(Source_File, Rules_Buffer, Rules_File), Module, Blocks)) {
    Blocks.clear();
    return refusal->Text;
  }
  if (Dry) {
    Write_Failed = !Preview_Output(Module, Blocks, Planned, Given_Environment, Sink());
  } else {
    Write_Failed = !Save_Output(Module, Blocks, Given_Environment, Sink(), *Written_Through);
  }
  return "";
}

std::string Converter::Save_Convertion(std::string Module) {
  Write_Failed = false;
  Kept.All.clear();
  Planned.clear();
  if (Source_File.empty()) return "No XML source file defined.";
  if (!Given_Model && !Rules_Buffer && Rules_File.empty()) {
    return "No XML Rules file or buffer defined.";
  }
  if (Module.empty()) Module = Source_File;
  // Before anything is read or written: a refused name costs no time and changes no file.
  if (Error refused = Check_Module_Name(Module)) return refused->Text;
  // What the last conversion kept goes now (note [memory at exit]).
  Left = Left_Memory();
  // The rules of a conversion are let go of when it ends, however it ends, or kept.
  struct Rules_Of_The_Run {
    Converter& Run;
    ~Rules_Of_The_Run() {
      if (Run.Keep_Memory) {
        Run.Left.Rules_Context = std::move(Run.Rules_Context);
        Run.Left.Rules_Tree = std::move(Run.Rules_Tree);
        Run.Left.Compiled_Rules = std::move(Run.Compiled_Rules);
      }
      Run.Rules_Context.reset();
      Run.Rules_Tree.reset();
      Run.Compiled_Rules.reset();
      Run.Rules_Model = nullptr;
    }
  } rules_of_the_run{*this};
  if (std::string error = Load_Rules(); !error.empty()) return error;
  // Compact text nodes, as xmllint makes them: short texts live inside their node, which
  // saves an allocation for most of the indentation between elements. The tree reads the same.
  // Messages name an element's line, beyond 65535 too.
  Xml_Document source(Read_Input(Source_File, XML_PARSE_COMPACT | XML_PARSE_BIG_LINES, Sink()));
  if (!source) return "Source document not parsed successfully.";
  Source_Root = xmlDocGetRootElement(source.get());
  if (!Source_Root) return "The source is an empty document.";
  // A GtkBuilder file is read as the Glade-2 file of the same window (note [builder shape]),
  // which then takes the same way as one.
  if (Kind_Of_Source(Source_Root) == Source_Kind::kGtkBuilder) {
    if (Error refused = Builder_To_Glade(source.get(), Source_File, Class_Kinds_Of(*Rules_Model))) {
      Sink().Tell(std::move(*refused));
      return "Source document not parsed successfully.";
    }
    Source_Root = xmlDocGetRootElement(source.get());
  }
  if (Error refusal = Refusal_Of_Source(Source_Root, Source_File)) {
    Sink().Tell(std::move(*refusal));
    Source_Root = nullptr;
    return "The source is not a Glade-2 interface.";
  }
  Canonicalize_Glade_Names(Source_Root);
  Module_Written = Module;
  Messages.clear();
  std::string error = Convert(Source_Root);
  if (error.empty()) error = Write_Output(Module);
  if (Keep_Memory) Left.Source = std::move(source);
  // Nothing reads the root outside a conversion; clearing it keeps a stale pointer out of reach.
  Source_Root = nullptr;
  return error;
}

namespace {

// See note [memory at exit]: past this many elements the rules' memory is let go of before the
// files are made.
constexpr std::size_t kMostElementsOfKeptRules = 10000;

// True when the tree under Root holds more than Most elements; it stops counting there.
bool Has_More_Elements_Than(xmlNodePtr Root, std::size_t Most) {
  std::size_t count = 0;
  for (xmlNodePtr node = Root; node;) {
    if (node->type == XML_ELEMENT_NODE && ++count > Most) return true;
    if (node->type == XML_ELEMENT_NODE && node->children) {
      node = node->children;
      continue;
    }
    while (node && node != Root && !node->next) node = node->parent;
    if (!node || node == Root) break;
    node = node->next;
  }
  return false;
}

}  // namespace

// Convert has no failure of its own; outside a conversion there are no rules and so no rule.
std::string Converter::Convert(xmlNodePtr Node) {
  std::shared_ptr<Rule_Index> ruled;
  if (Rules_Model) {
    ruled = std::make_shared<Rule_Index>(*Rules_Model, [this] { return Rules_Tree_Context(); },
                                         Module_Base_Name(Module_Written), Source_File);
  } else {
    ruled = std::make_shared<Rule_Index>(static_cast<xmlXPathContextPtr>(nullptr),
                                         Module_Base_Name(Module_Written), Source_File);
  }
  Rule_Index& rules = *ruled;
  if (Translation) rules.Translate_Messages(Translation);
  rules.Name_Elements(Source_Root);
  Walk(Node, rules, Source_Root, Blocks, &Messages);
  Tell_Messages(Messages, Source_File, Sink());
  Messages.clear();
  // See note [missing pictures].
  const std::vector<Picture_Read> pictures =
      Pictures_Read(Source_Root, rules.Names_Declared().Pictures, rules.Expansion(), Blocks);
  for (Diagnostic& warning : Missing_Picture_Warnings(Source_File, Module_Written, pictures)) {
    Sink().Tell(std::move(warning));
  }
  // See note [memory at exit].
  if (Keep_Memory && !Has_More_Elements_Than(Source_Root, kMostElementsOfKeptRules)) {
    Left.Rules = ruled;
  }
  return "";
}

}  // namespace Vorn
