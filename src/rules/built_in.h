// The built-in rule document, as the build makes it from rules/vorn-glade.xml and its tables.
#ifndef VORN_RULES_BUILT_IN_H
#define VORN_RULES_BUILT_IN_H

#include <cstddef>

// The built-in rule document as one bzip2 stream, made from rules/vorn-glade.xml by the build.
extern const unsigned char Comprimido[];
extern const std::size_t Comprimido_Length;

namespace Vorn {

// note [plain rules]: the build also embeds the document that Comprimido packs as plain text,
// with a NUL behind it, and a conversion parses that text in place. Unpacking the bzip2 stream
// cost a third of the instructions of a run on a small window and a 10 MB buffer. Comprimido
// stays the document of record: --print-rules unpacks it, and a test holds both to one tree.
// The plain text writes the references to '>' plain (note [plain greater-than] in
// src/rules/tools/embed_rules.cc) and is otherwise the same text.
extern const char Built_In_Rules_Text[];
extern const std::size_t Built_In_Rules_Length;

}  // namespace Vorn

#endif
