// The message templates of a rule document, for its message catalogue.
#ifndef VORN_RULES_MESSAGE_TEMPLATES_H
#define VORN_RULES_MESSAGE_TEMPLATES_H

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace Vorn {

// A message block's template as the walk reads it (the text of its first child), with the
// line of its element.
struct Message_Template {
  std::string Text;
  unsigned long Line = 0;
};

// Every message block of a level in the document under Root, in document order (note [rule
// messages]): the texts that the message catalogue takes as msgids.
std::vector<Message_Template> Message_Templates(xmlNodePtr Root);

}  // namespace Vorn

#endif
