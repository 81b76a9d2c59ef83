// The built-in rule document, as the build makes it from rules/vorn-glade.xml and its tables.
#ifndef VORN_RULES_BUILT_IN_H
#define VORN_RULES_BUILT_IN_H

#include <cstddef>

#include "rules/rule_model.h"

// The built-in rule document as one bzip2 stream, made from rules/vorn-glade.xml by the build.
extern const unsigned char Comprimido[];
extern const std::size_t Comprimido_Length;

namespace Vorn {

// note [plain rules]: the build also embeds the document that Comprimido packs as plain text,
// with a NUL behind it. A conversion reads the built-in rules compiled (note [rule model]) and
// parses this text only for an element name that the model leaves to the query over the tree;
// unpacking the bzip2 stream would cost a third of the instructions of a run on a small
// window and a 10 MB buffer. Comprimido stays the document of record: --print-rules unpacks
// it, and a test holds both to one tree. The plain text writes the references to '>' plain
// (note [plain greater-than] in src/rules/tools/embed_rules.cc) and is otherwise the same text.
extern const char Built_In_Rules_Text[];
extern const std::size_t Built_In_Rules_Length;

// The built-in document compiled by the build (note [rule model]): what a conversion with the
// built-in rules reads, as constant data. Its tree, parsed from Built_In_Rules_Text, is needed
// only for a name that the model does not answer.
const Rule_Document_Model& Built_In_Rule_Model();

}  // namespace Vorn

#endif
