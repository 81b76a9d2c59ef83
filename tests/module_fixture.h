// The test expectations and the module that the tests through the program share.
#ifndef VORN_TESTS_MODULE_FIXTURE_H
#define VORN_TESTS_MODULE_FIXTURE_H

#include <map>
#include <string>

#include "tests/test_util.h"

namespace Vorn::Test {

// The folder holds exactly the files of Expected, each byte for byte.
void Expect_Folder(const std::string& Folder, const std::map<std::string, std::string>& Expected);

// In Dir: the module converted from One_Button_Window by Setup, with a hand edit behind its
// callbacks file ("// written by hand"), and Main.glade holding Two_Button_Window to convert.
void Module_To_Regenerate(const Scratch_Dir& Dir, const Run_Setup& Setup = Run_Setup());

}  // namespace Vorn::Test

#endif
