// The walk over the Glade tree: each element's rule applied, its blocks filed.
#ifndef VORN_WALK_WALK_H
#define VORN_WALK_WALK_H

#include <libxml/tree.h>

#include <string>
#include <vector>

#include "model/blocks.h"
#include "rules/rule_index.h"

namespace Vorn {

// The text of a message block as the walk made it, with its block's key (its level, in the
// form of note [rule messages]) and the element it was made at.
struct Walk_Message {
  std::string Key;
  std::string Text;
  xmlNodePtr Element = nullptr;
};

// Visits Node, its following siblings and all their descendants in document order, each
// element before its descendants, and files the blocks of the rule that applies to each.
// The message blocks' texts that are not empty go to Messages, or nowhere when it is null.
void Walk(xmlNodePtr Node, Rule_Index& Rules, xmlNodePtr Root,
          std::vector<Blocks_Structure>& Blocks,
          std::vector<Walk_Message>* Messages = nullptr);

}  // namespace Vorn

#endif
