// Stand-in for the Vorn framework in the compile check: the trace.
#ifndef VORNBASE_RASTRO_H
#define VORNBASE_RASTRO_H

#include <cstdio>

namespace Vorn {

// One line per call on standard output, flushed at once so that it stays in order with what
// the compile check's driver prints around it: "RASTRO <function>: <text>".
inline void Rastro(const char* Funcao, const char* Texto) {
  std::printf("RASTRO %s: %s\n", Funcao, Texto);
  std::fflush(stdout);
}

}  // namespace Vorn

// Records the text with the function that the call stands in.
#define RASTRO(text) ::Vorn::Rastro(__PRETTY_FUNCTION__, text)

#endif
