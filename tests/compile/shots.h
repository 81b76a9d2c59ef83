// The pictures of the compile check: each toplevel drawn as the user sees it, once by libglade
// and once by the generated module, in two processes set up alike, and the two pictures
// compared pixel by pixel. See note [steady shots] in shots.cc.
#ifndef VORN_TESTS_COMPILE_SHOTS_H
#define VORN_TESTS_COMPILE_SHOTS_H

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace Vorn::Compile_Check {

// The file that the shot of the toplevel of a Glade id is written to in a folder of shots: the
// id with each byte but a letter, a digit, '_' and '-' written as %XX, and ".png".
std::string Shot_File(const std::string& Folder, const std::string& Id);

// Where a dumper draws its toplevels: no folder for none; Only when the dumper ends once they
// are drawn.
struct Shots {
  const char* Folder = nullptr;
  bool Only = false;
};

// Tells whether a widget stands for a framework component.
using Widget_Test = bool (*)(GtkWidget* Widget);

// Prints the line "shots" and draws each toplevel into Folder, in a file named after its Glade
// id (Shot_File), but for one that holds a framework component: the framework draws its
// components its own way (an edit field, a grid, a picture that shapes the window), which a
// Glade file's widgets do not show, so such a toplevel gets no picture, which is said on
// standard error.
void Shoot_Toplevels(const std::vector<GtkWidget*>& Toplevels, const std::vector<std::string>& Ids,
                     const char* Folder, Widget_Test Is_Framework_Component);

// Draws a toplevel that the check has shown, or a popup menu, once it is mapped and idle, with
// the focus in its window, and writes the picture as PNG. False when it is neither a window
// nor a menu, or the picture could not be taken or written (said on standard error).
bool Shoot(GtkWidget* Toplevel, const std::string& File);

// Compares two shots pixel by pixel and prints one line: "identical", or how they differ. When
// they differ, writes Difference, a picture of the first shot's size, or the larger of the
// two, with each differing pixel red and the others a pale grey of the first shot.
// Returns 0 when they are identical, 1 when they differ, 2 when a shot cannot be read.
int Compare_Shots(const char* First, const char* Second, const char* Difference);

}  // namespace Vorn::Compile_Check

#endif
