// The walk over the Glade tree: rule lookup, rule selection and the block list.
#ifndef VORN_WALK_WALK_H
#define VORN_WALK_WALK_H

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "driver/converter.h"
#include "template/template.h"

namespace Vorn {

// The key of a block whose name gives none: six 0xFF bytes, after every key a name can spell.
inline const std::string kDefaultKey(6, '\xFF');

// The four parts of a block element's name, cut at its first three "..".
struct Block_Name {
  std::string Kind;    // selects the output file
  std::string Key;     // names the section; empty when the name gives none
  std::string Third;   // "exclusive" drops a text that its section already holds
  std::string Fourth;  // "before" puts the text in front of its section
};

Block_Name Cut_Block_Name(const std::string& Name);

// The conditions of a rule's condition list, each from its '<' to its closing quote;
// nothing when the list is malformed, so that its rule never applies.
std::optional<std::vector<std::string>> Cut_Condition_List(const char* List);

// The eight-byte pieces that occur in a text, kept as bits with false alarms but no
// misses: when a piece of a wanted text is missing, the text cannot occur.
// See note [exclusive memory].
class Gram_Filter {
 public:
  static constexpr std::size_t kGram = 8;

  // Forgets everything and takes in all of Text, with room for it to grow.
  void Rebuild(std::string_view Text);
  // Takes in the pieces of Text that start at From up to, not including, To.
  void Add(std::string_view Text, std::size_t From, std::size_t To);
  // True when the filter has grown too small for a text of Size bytes.
  bool Needs_Rebuild(std::size_t Size) const;
  // False only when Wanted, of at least kGram bytes, cannot occur in the text taken in.
  bool May_Contain(const std::string& Wanted) const;

 private:
  std::size_t Word_Of(std::uint64_t Hash) const;
  void Set(std::uint64_t Hash);
  bool Test(std::uint64_t Hash) const;

  std::vector<std::uint64_t> Bits;
  std::uint64_t Mask = 0;  // the number of bits less one, a power of two less one
};

// The lines of a text that stand between two of its line feeds, kept as 64-bit hashes: a
// wanted text that has a line between two line feeds of its own can only occur where the text
// has that very line. See note [exclusive memory].
class Line_Filter {
 public:
  // Forgets everything and takes in all of Text.
  void Rebuild(std::string_view Text);
  // Takes in the lines that the first Joined bytes of Text, just put in front, complete.
  void Add_Front(std::string_view Text, std::size_t Joined);
  // Takes in the lines that the bytes of Text behind its first Old_Size, just put behind,
  // complete.
  void Add_Back(std::string_view Text, std::size_t Old_Size);
  // False only when Wanted has a line between two of its line feeds that the text lacks
  // (or, once in 2^64 times, when it has one that the text lacks but whose hash it has).
  bool May_Contain(std::string_view Wanted) const;

 private:
  void Set(std::string_view Line);
  bool Test(std::string_view Line) const;
  void Insert(std::uint64_t Hash) const;
  void Take_Pending() const;

  // Open addressing; 0 is an empty slot. The hashes of new lines wait in Pending until a
  // batch of them is taken in at once (or a question comes), so that the fetches of their
  // slots overlap; a question sees them all.
  mutable std::vector<std::uint64_t> Slots;
  mutable std::size_t Used = 0;
  static constexpr std::size_t kBatch = 16;
  mutable std::uint64_t Pending[kBatch] = {};
  mutable std::size_t Pending_Count = 0;
  // The bytes before the text's first line feed and behind its last one; npos while it
  // holds none.
  std::size_t Head = std::string_view::npos;
  std::size_t Tail = std::string_view::npos;
};

// Files expanded block texts into a block list by the merge rule. A section that texts
// join in front of keeps its text in the filer until Finish, or the filer's end, puts it
// back into the list; nothing else may change the list meanwhile.
class Block_Filer {
 public:
  explicit Block_Filer(std::vector<Converter::Blocks_Structure>& List);
  ~Block_Filer();
  Block_Filer(const Block_Filer&) = delete;
  Block_Filer& operator=(const Block_Filer&) = delete;

  void File(const Block_Name& Name, const std::string& Text);
  // Puts every section text that the filer keeps back into the list.
  void Finish();

 private:
  // A text that grows at both ends, each in time proportional to what it gains: it
  // runs from Start to the end of Buffer, with room to grow before Start.
  class Two_Ended_Text {
   public:
    explicit Two_Ended_Text(std::string Text) : Buffer(std::move(Text)) {}
    void Prepend(std::string_view Text);
    void Append(std::string_view Text) { Buffer.append(Text); }
    std::string_view View() const { return std::string_view(Buffer).substr(Start); }
    std::string Release() { return Buffer.substr(Start); }

   private:
    std::string Buffer;
    std::size_t Start = 0;
  };
  // What one section has learnt about the texts that exclusive blocks offered it, and
  // its text once a text has joined it in front.
  struct Section_Memory {
    // Views of the texts kept in Contained_Texts, whose elements never move.
    std::unordered_set<std::string_view> Contained;
    std::deque<std::string> Contained_Texts;
    bool Lines_Filtered = false;  // Lines follows the section's text
    Line_Filter Lines;
    bool Filtered = false;  // Filter follows the section's text
    Gram_Filter Filter;
    std::unique_ptr<Two_Ended_Text> Kept;  // the section's text, kept here instead of the list
  };

  void Open_Section(const Block_Name& Name, const std::string& Text);
  bool Already_Holds(std::size_t Position, const std::string& Text);
  bool Could_Hold(Section_Memory& Memory, std::string_view Section, const std::string& Text);
  void Join(std::size_t Position, const std::string& Text, bool Before);
  void Follow_Join(std::size_t Position, std::size_t Old_Size, std::size_t Joined, bool Before);
  std::string_view Text_Of(std::size_t Position) const;
  Section_Memory& Memory_Of(std::size_t Position);

  std::vector<Converter::Blocks_Structure>& Blocks;
  // The kind and the key in one text (see Section_Key), and the text that lookups reuse.
  const std::string& Section_Key(const std::string& Kind, const std::string& Key);
  std::unordered_map<std::string, std::size_t> Positions;
  std::string Lookup;
  // The section found last: most blocks go where the block before them went.
  std::string Last_Kind;
  std::string Last_Key;
  std::size_t Last_Position = 0;
  bool Last_Known = false;
  // Parallel to Blocks; made for a section when an exclusive block or a text in front
  // first joins it.
  std::vector<std::unique_ptr<Section_Memory>> Memory;
};

// One rule element, read once: its condition list cut, its block elements named, and every
// text prepared for expanding it many times (see note [prepared]).
//
// note [lazy blocks]: a file selects few of the rules that its element names have (a window
// without a notebook never applies the notebook's rules), and preparing a rule's block texts
// cost more than all its uses on a small window. So the conditions, which select, are
// prepared as the rule is read, and the blocks on the rule's first application. A template
// depends on its text, the search table and the expansion context only, none of which a walk
// changes, so it is the same whenever it is made; the search table takes new searches at any
// time (note [search answers]). Likewise of the conditions only the first, which the dispatch
// reads (note [dispatch]), is prepared as the rule is read; each later one when a rule's
// conditions up to it have held, which for most rules of a name never happens.
struct Rule {
  struct Block {
    Block_Name Name;
    std::string Text;  // the text of the block element's first child
  };
  bool Applicable = false;  // false for a rule without children or with a malformed list
  std::vector<std::string> Condition_Texts;
  std::vector<Block> Blocks;
  Search_Table* Searches = nullptr;
  const Expansion_Context* Context = nullptr;

  // Condition I of Condition_Texts, prepared on the first call for it (note [lazy blocks]).
  const Prepared_Condition& Condition(std::size_t I) const {
    return I < Conditions.size() ? Conditions[I] : Prepare_Condition(I);
  }
  // The prepared templates of Blocks, one for each, made on the first call.
  const std::vector<Prepared_Template>& Templates() const;

 private:
  const Prepared_Condition& Prepare_Condition(std::size_t I) const;
  // The conditions prepared so far, the first ones of Condition_Texts.
  mutable std::vector<Prepared_Condition> Conditions;
  mutable std::vector<Prepared_Template> Prepared;
  mutable bool Made = false;
};

// Searches numbers the rule's searches and Context is what its texts may consult; both must
// outlive the rule.
Rule Read_Rule(xmlNodePtr Rule_Element, Search_Table* Searches = nullptr,
               const Expansion_Context* Context = nullptr);

// note [declarations]: besides rules, the rule document may declare, right under its root:
// tables (note [tables]); the setting of the name pass (note [names]), <names widget="widget"
// id="id" signal="signal" handler="handler" strip="..." signature="..." reserved="...">; the
// section keys that belong to a toplevel, <scope keys="..." prefix="...">, whose blocks have
// the prefix template's expansion put in front of their key, so that every toplevel's class
// gets sections of its own; and <messages kind="...">, whose blocks are no file's sections
// but lines for standard error.
struct Declarations {
  std::vector<Table> Tables;
  Names_Setting Names;
  std::unordered_set<std::string> Scoped_Keys;
  std::string Scope_Prefix;
  std::string Message_Kind;
};

// What the rule document under Root declares; an element it cannot read declares nothing.
Declarations Read_Declarations(xmlNodePtr Root);

// note [dispatch]: most rules of a name begin with a condition that compares one value of the
// element with a literal (the class of a widget with "GtkFrame", the name of a property with
// "visible"), and such rules often stand in a row. For a row whose first conditions compare
// the same value, cut the same way, that value is found once; the rules whose literal it is
// not fail at their first condition and are passed over, and the others are tried in their
// order. The rule chosen is the one that trying every rule in order chooses.
struct Rule_Group {
  struct Run {
    std::size_t First = 0;  // the rules First to End - 1 begin with comparisons of one value
    std::size_t End = 0;
    // Views of the literals, which the rules' conditions keep.
    std::unordered_map<std::string_view, std::vector<std::size_t>> By_Literal;
  };
  std::vector<Rule> Rules;
  std::vector<Run> Runs;
  std::vector<std::size_t> Run_At;  // for each rule, the run it begins, or npos

  // Finds the runs of Rules.
  void Index();
};

// note [name index]: the rules of a name are the elements that the query "//name" finds in
// the rule document. Each query reads the whole document, and a conversion asks one for each
// element name of its file, so the document is read once into the elements of each name, in
// document order, as the query gives them. A name that the query might read otherwise than
// as a plain name test (a prefix, a word of the query language, a character outside ASCII's
// letters, digits, '_', '-' and '.') is still asked of the query; a test compares both on
// every name of a document.
class Name_Index {
 public:
  explicit Name_Index(xmlDocPtr Document);
  // True when Elements gives what the query "//" + Name gives.
  static bool Answers(std::string_view Name);
  const std::vector<xmlNodePtr>& Elements(const std::string& Name) const;

 private:
  std::unordered_map<std::string, std::vector<xmlNodePtr>> By_Name;
};

// The rules of the rule document for an element name, in document order, and what the
// document declares (note [declarations]).
class Rule_Index {
 public:
  // Context may be null: then no name has a rule. With a source root the name pass runs over
  // it; Module is the module's base name.
  explicit Rule_Index(xmlXPathContextPtr Context, xmlNodePtr Source_Root = nullptr,
                      std::string Module = "");
  Rule_Index(const Rule_Index&) = delete;
  Rule_Index& operator=(const Rule_Index&) = delete;

  const Rule_Group& Rules_For(const xmlChar* Name);
  // The searches of every rule read so far; see note [search answers].
  Search_Table& Searches() { return Table; }
  const Expansion_Context& Expansion() const { return Context_Of_Texts; }
  // The key a block of this element files into: its own, or the prefix's expansion and it.
  const std::string& Key_For(const Block_Name& Name, xmlNodePtr Element, xmlNodePtr Root,
                             std::string& Room);
  bool Is_Message(const Block_Name& Name) const {
    return !Message_Kind.empty() && Name.Kind == Message_Kind;
  }

 private:
  const Rule_Group& Rules_Named(const std::string& Name);

  xmlXPathContextPtr Context;
  Expansion_Context Context_Of_Texts;
  Search_Table Table;  // before the rules, which point into it
  std::unordered_set<std::string> Scoped_Keys;
  std::optional<Prepared_Template> Scope_Prefix;
  std::string Message_Kind;
  // The prefix is the same for every block of one element.
  xmlNodePtr Prefix_Element = nullptr;
  std::string Prefix;
  std::string Prefix_Expanded;  // the room of the prefix's expansion, kept for the next
  std::unordered_map<std::string, Rule_Group> Known;
  std::optional<Name_Index> Rule_Elements;  // made when a name is first asked
  // The parser keeps one copy of each element name, so most lookups are by its address. A
  // name lives as long as its tree, which does not change while it is walked.
  std::unordered_map<const xmlChar*, const Rule_Group*> Known_Names;
};

// The first rule that holds for Element, or null: every rule tried in order.
const Rule* Select_Rule(const std::vector<Rule>& Rules, xmlNodePtr Element, xmlNodePtr Root);
// The same rule, found with the group's runs (note [dispatch]).
const Rule* Select_Rule(const Rule_Group& Group, xmlNodePtr Element, xmlNodePtr Root);

// Visits Node, its following siblings and all their descendants in document order, each
// element before its descendants, and files the blocks of the rule that applies to each.
// The texts of message blocks go to Messages, or nowhere when it is null.
void Walk(xmlNodePtr Node, Rule_Index& Rules, xmlNodePtr Root,
          std::vector<Converter::Blocks_Structure>& Blocks,
          std::vector<std::string>* Messages = nullptr);

}  // namespace Vorn

#endif
