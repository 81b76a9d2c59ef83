// The rule document as a run needs it: plain data, no tree.
#ifndef VORN_RULES_RULE_MODEL_H
#define VORN_RULES_RULE_MODEL_H

#include <cstddef>
#include <string_view>

namespace Vorn {

// A run of items that lives elsewhere: in the static data that the build writes for the
// built-in document, or in the storage of a document compiled at run time.
template <typename Item>
struct Items_Of {
  const Item* First = nullptr;
  std::size_t Count = 0;
  constexpr const Item* begin() const { return First; }
  constexpr const Item* end() const { return First + Count; }
  constexpr std::size_t size() const { return Count; }
  constexpr bool empty() const { return Count == 0; }
  constexpr const Item& operator[](std::size_t I) const { return First[I]; }
};

// note [rule model]: what a conversion reads of the rule document, read once by
// Compile_Rules: the declarations (note [declarations]) with the names declaration resolved,
// the tables' attributes and texts, and for every element name of the document the elements
// of that name in document order (note [name index]), each
// as Read_Rule takes it: its condition list cut and its blocks named. The build compiles the
// built-in document so (vorn-compile-rules), and a run takes that model as static data without
// parsing anything; a --rules document goes through the same compiler when it is read. A name
// that the name index does not answer still goes to the query over the document's tree, which
// the run parses only then.
// Every text of a model has a NUL behind it, which a block's template needs.
struct Block_Model {
  std::string_view Name;  // the block element's name, cut by Cut_Block_Name when used
  std::string_view Text;  // the text of its first child
};

struct Rule_Model {
  bool Applicable = false;  // false for an element without children or a malformed list
  Items_Of<std::string_view> Conditions;
  Items_Of<Block_Model> Blocks;
};

// The elements of one name, in document order.
struct Named_Rules {
  std::string_view Name;
  Items_Of<Rule_Model> Rules;
};

// A table element as Table::Read takes it; only tables read without error are kept.
struct Table_Model {
  std::string_view Name;
  Items_Of<std::string_view> Columns;
  std::string_view Scope;
  std::string_view Inherit;
  std::string_view Subclasses;
  std::string_view Split;
  std::string_view Join;
  std::string_view Text;
};

// The names declaration, every <names> element of the document applied in turn.
struct Names_Model {
  std::string_view Element;
  std::string_view Id;
  std::string_view Signal;
  std::string_view Handler;
  std::string_view Strip;
  std::string_view Signature;
  std::string_view Result;
  Items_Of<std::string_view> Reserved;
  Items_Of<std::string_view> Pictures;
  Items_Of<std::string_view> Methods;
};

struct Rule_Document_Model {
  Items_Of<Table_Model> Tables;  // in document order
  Names_Model Names;
  Items_Of<std::string_view> Scoped_Keys;  // each once, in the order first declared
  std::string_view Scope_Prefix;
  std::string_view Message_Kind;
  Items_Of<Named_Rules> Rules;  // sorted by name, bytewise (Named_Rules_Order)
  // The text of the document, parsed only for a name that the name index does not answer;
  // empty when the document's tree is at hand otherwise.
  std::string_view Source_Text;
};

// The order of Rule_Document_Model::Rules: bytewise, unsigned, as std::string_view compares.
constexpr bool Named_Rules_Order(const Named_Rules& Left, std::string_view Right) {
  return Left.Name < Right;
}

// note [name index]: the rules of a name are the elements that the query "//name" finds in
// the rule document. Each query reads the whole document, and a conversion asks one for each
// element name of its file, so the compiler reads the document once into the elements of each
// name, in document order, as the query gives them. A name that the query might read
// otherwise than as a plain name test (a prefix, a word of the query language, a character
// outside ASCII's letters, digits, '_', '-' and '.') is still asked of the query; a test
// compares both on every name of a document.
//
// True when Rules_Of_Name gives what the query "//" + Name gives.
bool Answered_By_Model(std::string_view Name);
// The elements named Name, in document order; none when the document has none.
Items_Of<Rule_Model> Rules_Of_Name(const Rule_Document_Model& Model, std::string_view Name);

}  // namespace Vorn

#endif
