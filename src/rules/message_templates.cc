#include "rules/message_templates.h"

#include "model/element_walk.h"
#include "rules/block_name.h"
#include "rules/declarations.h"
#include "rules/rule_index.h"

namespace Vorn {

// Every element of the document, with a stack of our own, as any element may be read as a rule.
std::vector<Message_Template> Message_Templates(xmlNodePtr Root) {
  std::vector<Message_Template> found;
  if (!Root) return found;
  const std::string kind = Read_Declarations(Root).Message_Kind;
  if (kind.empty()) return found;
  For_Each_Element_From(Root->children, [&](xmlNodePtr node) {
    const Block_Name name = Cut_Block_Name(reinterpret_cast<const char*>(node->name));
    xmlNodePtr text = node->children;
    if (name.Kind == kind && Is_Message_Level(name.Key) && text &&
        text->type != XML_ELEMENT_NODE && text->content) {
      const long line = xmlGetLineNo(node);
      found.push_back({reinterpret_cast<const char*>(text->content),
                       line > 0 ? static_cast<unsigned long>(line) : 0});
    }
    return true;
  });
  return found;
}

}  // namespace Vorn
