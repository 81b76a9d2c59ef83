// The loaded rule document: its rules by element name, its declarations applied.
#ifndef VORN_RULES_RULE_INDEX_H
#define VORN_RULES_RULE_INDEX_H

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "rules/block_name.h"
#include "rules/compile_rules.h"
#include "rules/dispatch.h"
#include "rules/rule_context.h"
#include "rules/rule_model.h"
#include "template/compiled.h"

namespace Vorn {

// note [rule messages]: the blocks of the kind that <messages kind="..."/> declares are no
// file's sections but lines for standard error. A block whose key is a level, "warning" or
// "note" (<log..warning>), says each line of its text that is not empty as one diagnostic of
// that level at the line of the Glade element it was made at, and says a text once however
// many elements make it, so that a message naming a class alone comes once, at its first
// widget. Its text is English, and a translation may stand in its place: the template as a
// whole is the message catalogue's msgid (po/vorn-glade.pot takes the built-in ones), and
// a translation that is out of form is passed over for the English. A block without a key,
// the earlier form, says its lines as they are, one note each without a place, as it always
// has.
bool Is_Message_Level(const std::string& Key);

// A message template in the user's language; the English one where there is no translation.
using Message_Translation = std::function<std::string(const std::string& English)>;

// The rules of the rule document for an element name, in document order, and what the
// document declares (note [declarations]).
class Rule_Index {
 public:
  // The query over the document's tree for a name that the model does not answer (note
  // [rule model]); it gives null when there is no tree, and then such a name has no rule.
  using Tree_Query = std::function<xmlXPathContextPtr()>;

  // Takes the declarations of a compiled document, which must outlive the index, and links
  // the tables. Module is the module's base name, Source the Glade file's name as it was given.
  Rule_Index(const Rule_Document_Model& Model, Tree_Query Tree, std::string Module = "",
             std::string Source = "");
  // Compiles the document of Context first. Context may be null: then no name has a rule.
  explicit Rule_Index(xmlXPathContextPtr Context, std::string Module = "",
                      std::string Source = "");
  Rule_Index(const Rule_Index&) = delete;
  Rule_Index& operator=(const Rule_Index&) = delete;

  // The name pass over the Glade tree under Source_Root (note [names]), a step of its own
  // between the loading of the rules and the walk.
  void Name_Elements(xmlNodePtr Source_Root);

  Rule_Group& Rules_For(const xmlChar* Name);
  // The searches of every rule read so far; see note [search answers].
  Search_Index& Searches() { return Table; }
  const Expansion_Context& Expansion() const { return Context_Of_Texts; }
  // The names declaration as the name pass took it.
  const Names_Setting& Names_Declared() const { return Context_Of_Texts.Names.Setting(); }
  // The key a block of this element files into: its own, or the prefix's expansion and it.
  const std::string& Key_For(const Block_Name& Name, xmlNodePtr Element, xmlNodePtr Root,
                             std::string& Room);
  bool Is_Message(const Block_Name& Name) const {
    return !Message_Kind.empty() && Name.Kind == Message_Kind;
  }
  // The rules read from now on take their messages' templates through Translate.
  void Translate_Messages(Message_Translation Translate) { Translation = std::move(Translate); }

 private:
  Rule_Group& Rules_Named(const std::string& Name);
  void Take_Declarations();
  // Made's message templates in the user's language (note [rule messages]).
  Rule Translated(Rule Made);

  std::unique_ptr<Compiled_Rule_Document> Compiled;  // a document compiled here
  const Rule_Document_Model* Model;
  Tree_Query Tree;
  bool Declared = false;  // false without a document: no declaration, no name pass
  Rule_Context Context_Of_Texts;
  Search_Index Table;  // before the rules, which point into it
  std::unordered_set<std::string> Scoped_Keys;
  std::optional<Compiled_Template> Scope_Prefix;
  std::string Message_Kind;
  Message_Translation Translation;
  Names_Setting Declared_Names;
  // The prefix is the same for every block of one element.
  xmlNodePtr Prefix_Element = nullptr;
  std::string Prefix;
  std::string Prefix_Expanded;  // the room of the prefix's expansion, kept for the next
  std::unordered_map<std::string, Rule_Group> Known;
  // The parser keeps one copy of each element name, so most lookups are by its address. A
  // name lives as long as its tree, which does not change while it is walked.
  std::unordered_map<const xmlChar*, Rule_Group*> Known_Names;
};

}  // namespace Vorn

#endif
