// The libglade dumper's part for GtkBuilder files (builder_dump.cc).
#ifndef VORN_TESTS_COMPILE_BUILDER_DUMP_H
#define VORN_TESTS_COMPILE_BUILDER_DUMP_H

#include "shots.h"

namespace Vorn::Compile_Check {

// True when the file's root is a GtkBuilder <interface>.
bool Is_Builder_File(const char* Path);

// Builds the file with GtkBuilder and prints what the libglade dumper prints for a Glade file:
// with Top_Only one line "<class> <id>" per toplevel, else the trees, the shots and the
// handler runs. GTK must be initialised. Returns the exit status.
int Dump_Builder_File(const char* Path, bool Top_Only, const Shots& Shots);

}  // namespace Vorn::Compile_Check

#endif
