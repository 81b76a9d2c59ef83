#include "rules/depth_check.h"

#include <vector>

#include "model/attributes.h"
#include "model/element_walk.h"
#include "template/compiled.h"

namespace Vorn {

namespace {

const char* Name_Of(xmlNodePtr Element) { return reinterpret_cast<const char*>(Element->name); }

// The template texts an element declares in its attributes, by the declarations' names; the
// names' expressions stand between angle brackets as they are read.
struct Declared_Text {
  const char* Element;
  const char* Attribute;
  bool Expression;
};
constexpr Declared_Text kDeclaredTexts[] = {
    {"scope", "prefix", false},
    {"table", "scope", false},
    {"names", "signature", true},
    {"names", "result", true},
};

// What an element is to the walk: a rule (right under the root) or a block of the rule that
// holds it. Any element of the document may be asked as a rule, so each text is checked.
std::string What_It_Is(xmlNodePtr Element, xmlNodePtr Root) {
  const std::string name = std::string("<") + Name_Of(Element) + ">";
  xmlNodePtr parent = Element->parent;
  if (parent == Root || !parent || parent->type != XML_ELEMENT_NODE) return "the rule " + name;
  return "the block " + name + " of the rule <" + Name_Of(parent) + "> (line " +
         std::to_string(xmlGetLineNo(parent)) + ")";
}

Error Refusal(const std::string& File, xmlNodePtr Element, const std::string& What,
              const std::string& Why) {
  const long line = xmlGetLineNo(Element);
  return Diagnostic{Diagnostic::Severity::kError, File, line > 0 ? static_cast<unsigned long>(line) : 0,
                    What + ": " + Why};
}

// The declared texts of an element right under the root.
Error Check_Declared(xmlNodePtr Element, const std::string& File) {
  for (const Declared_Text& declared : kDeclaredTexts) {
    if (!Is_Element_Named(Element, declared.Element)) continue;
    std::string text = Attribute(Element, declared.Attribute);
    if (declared.Expression) text = "<" + text + ">";
    if (const Error why = Depth_Error(text)) {
      return Refusal(File, Element,
                     std::string("the ") + declared.Attribute + " of <" + declared.Element + ">",
                     why->Text);
    }
  }
  return std::nullopt;
}

}  // namespace

// Every element in document order, through the walk that costs no call level per element.
Error Check_Depths(xmlDocPtr Rules, const std::string& File) {
  const xmlNodePtr root = xmlDocGetRootElement(Rules);
  if (!root) return std::nullopt;
  Error refused;
  For_Each_Element_From(root->children, [&](xmlNodePtr node) {
    if (node->parent == root && (refused = Check_Declared(node, File))) return false;
    // The text of the first child, as rules and blocks are read.
    if (node->children && node->children->type != XML_ELEMENT_NODE && node->children->content) {
      if (const Error why = Depth_Error(reinterpret_cast<const char*>(node->children->content))) {
        refused = Refusal(File, node, What_It_Is(node, root), why->Text);
        return false;
      }
    }
    return true;
  });
  return refused;
}

}  // namespace Vorn
