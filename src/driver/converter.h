// One conversion of a Glade file into the files of a Vorn module.
#ifndef VORN_DRIVER_CONVERTER_H
#define VORN_DRIVER_CONVERTER_H

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "disk/save_output.h"
#include "model/blocks.h"
#include "model/diagnostic.h"
#include "model/file_change.h"
#include "model/xml_holders.h"
#include "rules/compile_rules.h"
#include "rules/rule_index.h"
#include "rules/rule_model.h"
#include "walk/walk.h"

namespace Vorn {

class Converter {
 public:
  // The block list's sections and a dry run's files, by the names callers know them by.
  using Blocks_Structure = Vorn::Blocks_Structure;
  using File_Change = Vorn::File_Change;

  Converter(std::string Source, std::string Rules);              // rules from a file
  Converter(std::string Source, const char* Rules, int Length);  // rules from memory, borrowed
  // Rules compiled already (note [rule model]), borrowed: the built-in document's.
  Converter(std::string Source, const Rule_Document_Model& Rules);

  // A non-empty name replaces the current one; the current one is returned.
  std::string Source_Name(std::string Name);
  std::string Rules_Name(std::string Name);

  // Runs one conversion; returns the error text, empty on success.
  [[nodiscard]] std::string Save_Convertion(std::string Module);

  // Walks the Glade tree from Node and files the expanded blocks into the block list.
  [[nodiscard]] std::string Convert(xmlNodePtr Node);

  // In a dry run Save_Convertion writes nothing and lists in Planned_Changes the files that
  // it would write; each run starts the list afresh.
  void Dry_Run(bool On) { Dry = On; }
  const std::vector<File_Change>& Planned_Changes() const { return Planned; }

  // True when the last Save_Convertion could not write a file that had to change.
  bool Output_Failed() const { return Write_Failed; }
  const std::vector<Blocks_Structure>& Block_List() const { return Blocks; }

  // What the run takes from its environment; the library reads none, so a caller that wants
  // HOME's "~" expanded or VORN_GLADE_LOCK_WAIT obeyed hands them down. None by default.
  void Environment(Run_Environment Given) { Given_Environment = std::move(Given); }
  // Where what the run has to say goes as it arises (a document that could not be read, or was
  // read in spite of libxml2's complaints, a refused source, the rule document's messages, the
  // files written); by default it is kept, for Diagnostics().
  void Report_To(Diagnostic_Sink& Sink) { Said = &Sink; }
  // The rule document's messages of a level in the user's language (note [rule messages]);
  // by default in the document's own.
  void Translate_Messages(Message_Translation Translate) { Translation = std::move(Translate); }
  // The disk that files are written through (note [disk interface]); by default the real one.
  void Use_Disk(Disk_Interface& Disk) { Written_Through = &Disk; }
  // What the last Save_Convertion had to say, when no sink was given.
  const std::vector<Diagnostic>& Diagnostics() const { return Kept.All; }
  // note [memory at exit]: a program that ends after its conversion need not free the trees
  // and rules of it, which costs a small run a tenth of its instructions; then each conversion
  // keeps them until the next one begins or the converter goes. Off by default. The rules of a
  // tree of more than ten thousand elements still go before the files are made: kept, they
  // stand between the holes that the walk leaves, the files cannot take that room back, and
  // the peak of a 50,000-widget window grew by 2%; freeing them costs such a run nothing that
  // shows.
  void Keep_Memory_Past_Conversion(bool On) { Keep_Memory = On; }
  bool Has_Rules_Context() const { return Rules_Model != nullptr; }

 private:
  [[nodiscard]] Xml_Document Parse_Rules();
  // The rules of this conversion, compiled from their document unless they were given so;
  // returns the error text.
  [[nodiscard]] std::string Load_Rules();
  // The query over the rule document's tree (note [rule model]), parsed from a compiled
  // model's text when it is first needed; null when there is none.
  xmlXPathContextPtr Rules_Tree_Context();
  // Writes the files of the block list, or foresees them in a dry run, unless that would
  // replace an input; returns the error text.
  [[nodiscard]] std::string Write_Output(const std::string& Module);

  std::string Source_File;
  std::string Rules_File;
  const char* Rules_Buffer = nullptr;
  int Rules_Length = 0;
  const Rule_Document_Model* Given_Model = nullptr;
  // During a conversion: the model its rules come from, and the tree and compiled document
  // behind it when there are any.
  const Rule_Document_Model* Rules_Model = nullptr;
  std::unique_ptr<Compiled_Rule_Document> Compiled_Rules;
  Xml_Document Rules_Tree;
  Xpath_Context Rules_Context;
  // What the last conversion left for its end (note [memory at exit]).
  struct Left_Memory {
    Xml_Document Source;
    Xml_Document Rules_Tree;
    Xpath_Context Rules_Context;
    std::unique_ptr<Compiled_Rule_Document> Compiled_Rules;
    std::shared_ptr<void> Rules;
  } Left;
  bool Keep_Memory = false;
  xmlNodePtr Source_Root = nullptr;
  std::vector<Blocks_Structure> Blocks;
  // The lines the rules have for standard error, and the module the walk writes for.
  std::vector<Walk_Message> Messages;
  Message_Translation Translation;
  std::string Module_Written;
  bool Write_Failed = false;
  Run_Environment Given_Environment;
  Kept_Diagnostics Kept;
  Diagnostic_Sink* Said = nullptr;  // null: Kept
  Disk_Interface* Written_Through = &Default_Disk();
  Diagnostic_Sink& Sink() { return Said ? *Said : Kept; }
  bool Dry = false;
  std::vector<File_Change> Planned;
};

}  // namespace Vorn

#endif
