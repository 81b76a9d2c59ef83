#include "shots.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "widget_tree.h"

// note [steady shots]: two processes draw the same window alike only when nothing of the draw
// comes from outside the window. What the check fixes, and where:
// - The look: both dumpers read the check's gtkrc alone (GTK2_RC_FILES, set by
//   check_module.sh): GTK's built-in theme, one installed font, a fixed resolution and
//   rendering of text, no blinking cursor, no animations. The X server has no settings daemon,
//   so nothing overrides them.
// - What covers a window: many checks share one X server, without a window manager, so windows
//   of other processes may lie over this one, or past the screen's edge. The picture is drawn
//   into a pixmap of the window's own (gtk_widget_get_snapshot), not read off the screen.
// - The pointer and the focus: the server's input, crossing and focus events are dropped while
//   the picture is taken (Events_In_Turn), so no button lights up under a pointer that happens
//   to be there; each window is given the focus, so the widget that has it draws its focus and
//   an entry its cursor, as in front of the user.
// - Timing: the picture is taken once the window system has answered the showing and GTK's
//   idle work (sizes, the validation of a tree view's rows) is done.
// - The size: no window manager changes a window's size, so it has the size it asks for.
// - A popup menu, which only the user pops up, is drawn in its own popup window at the
//   screen's corner, shown and hidden again without the pointer and keyboard grabs of a real
//   popup: a grab that another process holds would keep it from showing.
// A run of libglade against itself proves the shots steady (check_module.sh).

namespace Vorn::Compile_Check {
namespace {

// Of each pixel that two shots share, the difference picture keeps the first shot's grey,
// lightened to a quarter of its darkness, so that red stands out.
constexpr int kPaleness = 4;
// The colour of a pixel that differs between two shots, or lies outside one of them.
constexpr guchar kDifferenceRed[] = {255, 0, 0};

struct Object_Unref {
  void operator()(gpointer Object) const { g_object_unref(Object); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, Object_Unref>;
using Pixmap = std::unique_ptr<GdkPixmap, Object_Unref>;

struct Error_Free {
  void operator()(GError* Error) const { g_error_free(Error); }
};

// The window in which a toplevel is drawn: its own, or a menu's popup window.
GtkWidget* Window_Of(GtkWidget* Toplevel) {
  if (GTK_IS_MENU(Toplevel)) return GTK_MENU(Toplevel)->toplevel;
  return GTK_IS_WINDOW(Toplevel) ? Toplevel : nullptr;
}

// A popup menu drawn for its shot: shown in its popup window at the screen's corner while one
// lives, left as it was after.
class Shown_Menu {
 public:
  explicit Shown_Menu(GtkWidget* Toplevel) {
    if (!GTK_IS_MENU(Toplevel)) return;
    Menu = Toplevel;
    Was_Visible = gtk_widget_get_visible(Menu);
    gtk_widget_show(Menu);
    gtk_window_move(GTK_WINDOW(GTK_MENU(Menu)->toplevel), 0, 0);
    gtk_widget_show(GTK_MENU(Menu)->toplevel);
  }
  ~Shown_Menu() {
    if (!Menu) return;
    gtk_widget_hide(GTK_MENU(Menu)->toplevel);
    if (!Was_Visible) gtk_widget_hide(Menu);
  }
  Shown_Menu(const Shown_Menu&) = delete;
  Shown_Menu& operator=(const Shown_Menu&) = delete;

 private:
  GtkWidget* Menu = nullptr;
  bool Was_Visible = false;
};

// A window that the user works in has the focus; a popup window never does.
void Send_Focus(GtkWidget* Window, bool In) {
  if (gtk_window_get_window_type(GTK_WINDOW(Window)) != GTK_WINDOW_TOPLEVEL) return;
  GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
  event->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(Window)));
  event->focus_change.send_event = TRUE;
  event->focus_change.in = In;
  gtk_main_do_event(event);
  gdk_event_free(event);
}

// GTK sizes a window when it first shows it, from its requisition and default size, and keeps
// that size when the requisition changes later: how early a handler's main loop (a stub's
// dialog, shown while the window maps) lets a change of the requisition in would decide the
// size. So the window is sized again as on its first showing, from what it asks for once idle.
void At_Requested_Size(GtkWidget* Window) {
  GTK_WINDOW(Window)->need_default_size = TRUE;
  gtk_widget_queue_resize(Window);
  Settle();
}

Pixbuf Picture_Of(GtkWidget* Window) {
  Pixmap pixmap(gtk_widget_get_snapshot(Window, nullptr));
  if (!pixmap) return nullptr;
  gint width = 0, height = 0;
  gdk_drawable_get_size(pixmap.get(), &width, &height);
  return Pixbuf(
      gdk_pixbuf_get_from_drawable(nullptr, pixmap.get(), nullptr, 0, 0, 0, 0, width, height));
}

Pixbuf Read_Shot(const char* File) {
  GError* error = nullptr;
  Pixbuf shot(gdk_pixbuf_new_from_file(File, &error));
  std::unique_ptr<GError, Error_Free> owned(error);
  if (!shot) std::fprintf(stderr, "%s: %s\n", File, error ? error->message : "unreadable");
  return shot;
}

// A pixel of a shot as red, green and blue, or null outside it.
guchar* Pixel(GdkPixbuf* Shot, int X, int Y) {
  if (X >= gdk_pixbuf_get_width(Shot) || Y >= gdk_pixbuf_get_height(Shot)) return nullptr;
  return gdk_pixbuf_get_pixels(Shot) + Y * gdk_pixbuf_get_rowstride(Shot) +
         X * gdk_pixbuf_get_n_channels(Shot);
}

bool Same_Colour(const guchar* First, const guchar* Second) {
  return First && Second && std::equal(First, First + 3, Second);
}

void Paint(guchar* Pixel, const guchar* Shot_Pixel, bool Differs) {
  if (Differs) {
    std::copy(kDifferenceRed, kDifferenceRed + 3, Pixel);
    return;
  }
  int grey = (Shot_Pixel[0] + Shot_Pixel[1] + Shot_Pixel[2]) / 3;
  std::fill(Pixel, Pixel + 3, static_cast<guchar>(255 - (255 - grey) / kPaleness));
}

bool Holds(GtkWidget* Widget, Widget_Test Is_Framework_Component) {
  if (Is_Framework_Component(Widget)) return true;
  std::vector<GtkWidget*> inside;
  if (GTK_IS_CONTAINER(Widget)) {
    gtk_container_forall(
        GTK_CONTAINER(Widget),
        [](GtkWidget* Child, gpointer List) {
          static_cast<std::vector<GtkWidget*>*>(List)->push_back(Child);
        },
        &inside);
  }
  if (GTK_IS_MENU_ITEM(Widget) && gtk_menu_item_get_submenu(GTK_MENU_ITEM(Widget))) {
    inside.push_back(gtk_menu_item_get_submenu(GTK_MENU_ITEM(Widget)));
  }
  return std::any_of(inside.begin(), inside.end(), [Is_Framework_Component](GtkWidget* Child) {
    return Holds(Child, Is_Framework_Component);
  });
}

}  // namespace

void Shoot_Toplevels(const std::vector<GtkWidget*>& Toplevels, const std::vector<std::string>& Ids,
                     const char* Folder, Widget_Test Is_Framework_Component) {
  std::printf("shots\n");
  std::fflush(stdout);
  for (std::size_t i = 0; i < Toplevels.size() && i < Ids.size(); ++i) {
    std::string file = Shot_File(Folder, Ids[i]);
    if (Holds(Toplevels[i], Is_Framework_Component)) {
      std::fprintf(stderr, "%s: no shot, the window holds framework components\n", file.c_str());
      continue;
    }
    Shoot(Toplevels[i], file);
  }
}

std::string Shot_File(const std::string& Folder, const std::string& Id) {
  std::string name;
  for (unsigned char c : Id) {
    if (g_ascii_isalnum(c) || c == '_' || c == '-') {
      name += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      name += escaped;
    }
  }
  return Folder + "/" + name + ".png";
}

bool Shoot(GtkWidget* Toplevel, const std::string& File) {
  GtkWidget* window = Window_Of(Toplevel);
  if (!window) return false;
  Events_In_Turn in_turn(true);
  Shown_Menu shown(Toplevel);
  Settle();
  if (!gtk_widget_get_mapped(window)) {
    std::fprintf(stderr, "%s: no shot, the window is not mapped\n", File.c_str());
    return false;
  }
  At_Requested_Size(window);
  Send_Focus(window, true);
  Settle();
  Pixbuf picture = Picture_Of(window);
  Send_Focus(window, false);
  GError* error = nullptr;
  if (!picture || !gdk_pixbuf_save(picture.get(), File.c_str(), "png", &error, nullptr)) {
    std::unique_ptr<GError, Error_Free> owned(error);
    std::fprintf(stderr, "%s: no shot: %s\n", File.c_str(),
                 error ? error->message : "the window draws no picture");
    return false;
  }
  return true;
}

int Compare_Shots(const char* First, const char* Second, const char* Difference) {
  Pixbuf first = Read_Shot(First), second = Read_Shot(Second);
  if (!first || !second) return 2;
  int width = std::max(gdk_pixbuf_get_width(first.get()), gdk_pixbuf_get_width(second.get()));
  int height = std::max(gdk_pixbuf_get_height(first.get()), gdk_pixbuf_get_height(second.get()));
  Pixbuf difference(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
  long differing = 0;
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const guchar* one = Pixel(first.get(), x, y);
      bool differs = !Same_Colour(one, Pixel(second.get(), x, y));
      Paint(Pixel(difference.get(), x, y), one ? one : kDifferenceRed, differs);
      if (!differs) continue;
      ++differing;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (differing == 0) {
    std::printf("identical\n");
    return 0;
  }
  std::printf("%dx%d against %dx%d, %ld pixels differ in %d,%d to %d,%d\n",
              gdk_pixbuf_get_width(first.get()), gdk_pixbuf_get_height(first.get()),
              gdk_pixbuf_get_width(second.get()), gdk_pixbuf_get_height(second.get()), differing,
              left, top, right, bottom);
  GError* error = nullptr;
  if (!gdk_pixbuf_save(difference.get(), Difference, "png", &error, nullptr)) {
    std::unique_ptr<GError, Error_Free> owned(error);
    std::fprintf(stderr, "%s: %s\n", Difference, error ? error->message : "not written");
  }
  return 1;
}

}  // namespace Vorn::Compile_Check
