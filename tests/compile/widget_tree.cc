#include "widget_tree.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Compile_Check {
namespace {

// How often the dialog closer looks for a message dialog to close, in milliseconds.
constexpr guint kDialogPollMilliseconds = 5;
// gtkmm registers a type of its own, named with this prefix, under each GTK class that it
// instantiates from C++.
constexpr const char* kGtkmmTypePrefix = "gtkmm__";
// How many times the window system is waited for before the first click.
constexpr int kSettleRounds = 4;
// Separates an edit field's value from its configuration in its text.
constexpr char kConfigurationBar = '|';
// The packing property that repeats the order in which a container's children are printed.
constexpr const char* kPositionProperty = "position";
// Marks a message dialog that has been answered, so that it is printed once.
constexpr const char* kDialogClosedKey = "vorn-compile-check-closed";

void Print_Line(const std::string& Line) {
  std::fputs(Line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string Quoted(const char* Text) {
  std::string quoted = "\"";
  for (const char* c = Text ? Text : ""; *c; ++c) {
    switch (*c) {
      case '\\':
        quoted += "\\\\";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        quoted += *c;
    }
  }
  return quoted + "\"";
}

// The GTK class of the widget, whether made by gtkmm or by GTK.
const char* Gtk_Class_Of(GtkWidget* Widget) {
  GType type = G_OBJECT_TYPE(Widget);
  while (g_str_has_prefix(g_type_name(type), kGtkmmTypePrefix)) type = g_type_parent(type);
  return g_type_name(type);
}

std::string Adjustment_Of(GtkAdjustment* Adjustment) {
  if (!Adjustment) return " adjustment=none";
  char numbers[6][G_ASCII_DTOSTR_BUF_SIZE];
  const gdouble values[] = {Adjustment->value, Adjustment->lower, Adjustment->upper,
                            Adjustment->step_increment, Adjustment->page_increment,
                            Adjustment->page_size};
  std::string text = " adjustment=";
  for (int i = 0; i < 6; ++i) {
    text += (i ? " " : "") + std::string(g_ascii_formatd(numbers[i], sizeof numbers[i], "%g", values[i]));
  }
  return text;
}

// The texts that the user reads on the widget: a label's, a window's title, an entry's or a
// text view's text.
std::string Texts_Of(GtkWidget* Widget) {
  if (GTK_IS_LABEL(Widget)) return " label=" + Quoted(gtk_label_get_label(GTK_LABEL(Widget)));
  if (GTK_IS_WINDOW(Widget)) return " title=" + Quoted(gtk_window_get_title(GTK_WINDOW(Widget)));
  // A spin button formats its text from its value only once it is realized or its value
  // changes: what it holds is its adjustment.
  if (GTK_IS_SPIN_BUTTON(Widget)) return Adjustment_Of(gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(Widget)));
  if (GTK_IS_ENTRY(Widget)) return " text=" + Quoted(gtk_entry_get_text(GTK_ENTRY(Widget)));
  if (GTK_IS_TEXT_VIEW(Widget)) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(Widget));
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string texts = " text=" + Quoted(text);
    g_free(text);
    return texts;
  }
  return "";
}

// An edit field's text holds its value up to the first bar, its configuration behind it.
std::string Edit_Field_Text_Of(GtkWidget* Widget) {
  if (GTK_IS_COMBO(Widget)) Widget = GTK_COMBO(Widget)->entry;
  if (!GTK_IS_ENTRY(Widget)) return "";
  std::string text = gtk_entry_get_text(GTK_ENTRY(Widget));
  return " text=" + Quoted(text.substr(0, text.find(kConfigurationBar)).c_str());
}

// The packing properties of Packed under its container, in the container class's order.
std::string Packing_Of(GtkWidget* Packed) {
  GtkWidget* container = Packed ? gtk_widget_get_parent(Packed) : nullptr;
  if (!container || !GTK_IS_CONTAINER(container)) return "";
  // A toolbar has packing properties for its tool items only; others are appended widgets.
  if (GTK_IS_TOOLBAR(container) && !GTK_IS_TOOL_ITEM(Packed)) return "";
  guint count = 0;
  GParamSpec** child_properties =
      gtk_container_class_list_child_properties(G_OBJECT_GET_CLASS(container), &count);
  std::string packing;
  for (guint i = 0; i < count; ++i) {
    if (!(child_properties[i]->flags & G_PARAM_READABLE)) continue;
    if (std::strcmp(child_properties[i]->name, kPositionProperty) == 0) continue;
    GValue value = G_VALUE_INIT;
    g_value_init(&value, child_properties[i]->value_type);
    gtk_container_child_get_property(GTK_CONTAINER(container), Packed, child_properties[i]->name,
                                     &value);
    gchar* contents = g_strdup_value_contents(&value);
    packing +=
        std::string(packing.empty() ? "" : " ") + child_properties[i]->name + "=" + contents;
    g_free(contents);
    g_value_unset(&value);
  }
  g_free(child_properties);
  return packing.empty() ? "" : " [" + packing + "]";
}

// A file chooser fills itself from the disk while the main loop runs, and its inner buttons
// crash when clicked out of turn: what is inside it is GTK's, not the window's.
bool Is_Filled_By_Gtk(GtkWidget* Widget) {
  return GTK_IS_FILE_CHOOSER_WIDGET(Widget) || GTK_IS_FILE_CHOOSER_BUTTON(Widget);
}

std::vector<GtkWidget*> Children_Of(GtkWidget* Widget) {
  std::vector<GtkWidget*> children;
  if (!GTK_IS_CONTAINER(Widget) || Is_Filled_By_Gtk(Widget)) return children;
  gtk_container_foreach(
      GTK_CONTAINER(Widget),
      [](GtkWidget* Child, gpointer List) {
        static_cast<std::vector<GtkWidget*>*>(List)->push_back(Child);
      },
      &children);
  return children;
}

// One widget as the walk meets it.
struct Visit {
  GtkWidget* Widget;
  GtkWidget* Packed;  // the widget whose packing is printed: Widget, or the one it replaces
  int Depth;
  const char* Mark;  // "tab", "submenu" or null
  bool As_Edit_Field;
};

template <class Visitor>
void Walk(const Visit& Here, Shape_Of Shape_Of_Widget, Visitor& Visit_Widget) {
  switch (Shape_Of_Widget(Here.Widget)) {
    case Shape::Left_Out:
      return;
    case Shape::Replaced_By_Child: {
      GtkWidget* child =
          GTK_IS_BIN(Here.Widget) ? gtk_bin_get_child(GTK_BIN(Here.Widget)) : nullptr;
      if (child)
        Walk({child, Here.Packed, Here.Depth, Here.Mark, false}, Shape_Of_Widget, Visit_Widget);
      return;
    }
    case Shape::Edit_Field:
      Visit_Widget(Visit{Here.Widget, Here.Packed, Here.Depth, Here.Mark, true});
      return;
    case Shape::Kept:
      break;
  }
  Visit_Widget(Here);
  for (GtkWidget* child : Children_Of(Here.Widget)) {
    Walk({child, child, Here.Depth + 1, nullptr, false}, Shape_Of_Widget, Visit_Widget);
    if (GTK_IS_NOTEBOOK(Here.Widget)) {
      GtkWidget* tab = gtk_notebook_get_tab_label(GTK_NOTEBOOK(Here.Widget), child);
      if (tab) Walk({tab, nullptr, Here.Depth + 2, "tab", false}, Shape_Of_Widget, Visit_Widget);
    }
  }
  if (GTK_IS_MENU_ITEM(Here.Widget)) {
    GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(Here.Widget));
    if (submenu)
      Walk({submenu, nullptr, Here.Depth + 1, "submenu", false}, Shape_Of_Widget, Visit_Widget);
  }
}

// Each widget's accessible and the line of the printed tree the widget stands on, from 1.
using Accessible_Lines = std::map<AtkObject*, int>;

// What the file set on the widget's accessible: its name, its description and its relations,
// each target by its line in the printed tree (0 for one outside it). Without an accessibility
// module loaded, an accessible has no name or relation that the file did not give it.
std::string Accessible_Of(GtkWidget* Widget, const Accessible_Lines& Lines) {
  AtkObject* accessible = gtk_widget_get_accessible(Widget);
  std::string text;
  if (const char* name = atk_object_get_name(accessible)) text += " accessible-name=" + Quoted(name);
  if (const char* description = atk_object_get_description(accessible)) {
    text += " accessible-description=" + Quoted(description);
  }
  // libglade adds a relation to a widget it builds later once it builds it, a module as the
  // class is made: the relations and their targets are printed in an order of their own.
  std::vector<std::string> printed;
  AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
  for (gint i = 0; relations && i < atk_relation_set_get_n_relations(relations); ++i) {
    AtkRelation* relation = atk_relation_set_get_relation(relations, i);
    std::vector<int> targets;
    GPtrArray* array = atk_relation_get_target(relation);
    for (guint t = 0; array && t < array->len; ++t) {
      const auto line = Lines.find(static_cast<AtkObject*>(g_ptr_array_index(array, t)));
      targets.push_back(line == Lines.end() ? 0 : line->second);
    }
    std::sort(targets.begin(), targets.end());
    std::string item =
        std::string(atk_relation_type_get_name(atk_relation_get_relation_type(relation))) + "=";
    for (std::size_t t = 0; t < targets.size(); ++t) {
      item += (t ? "," : "") + std::to_string(targets[t]);
    }
    printed.push_back(item);
  }
  if (relations) g_object_unref(relations);
  std::sort(printed.begin(), printed.end());
  for (const std::string& item : printed) text += " " + item;
  return text;
}

void Print_Widget(const Visit& Here, const Accessible_Lines& Lines) {
  std::string line(2 * Here.Depth, ' ');
  if (Here.Mark) line += std::string(Here.Mark) + " ";
  line += Here.As_Edit_Field ? "GtkEntry" : Gtk_Class_Of(Here.Widget);
  if (gtk_widget_get_visible(Here.Widget)) line += " visible";
  line += Here.As_Edit_Field ? Edit_Field_Text_Of(Here.Widget) : Texts_Of(Here.Widget);
  line += Packing_Of(Here.Packed);
  line += Accessible_Of(Here.Widget, Lines);
  Print_Line(line);
}

// One step of the handler run, inside a main loop of its own.
struct Step {
  std::function<void()> Act;
  bool Finished = false;
  guint Finish_Source = 0;
};

gboolean Finish_Step(gpointer Data) {
  static_cast<Step*>(Data)->Finished = true;
  gtk_main_quit();
  return FALSE;
}

gboolean Start_Step(gpointer Data) {
  Step* step = static_cast<Step*>(Data);
  step->Act();
  step->Finish_Source = g_idle_add(Finish_Step, step);
  return FALSE;
}

// A handler that quits the main loop ends it before the step's own finish runs.
void Run_Step(std::function<void()> Act) {
  Step current{std::move(Act)};
  g_idle_add(Start_Step, &current);
  gtk_main();
  if (current.Finished) return;
  g_source_remove(current.Finish_Source);
  Print_Line("quit");
}

// The message dialogs that the closer leaves alone: those that stood open before a toplevel was
// shown are the file's own, answered in a handler run, not by the showing.
std::vector<GtkWidget*> Open_Message_Dialogs() {
  std::vector<GtkWidget*> open;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    GtkWidget* window = GTK_WIDGET(item->data);
    if (GTK_IS_MESSAGE_DIALOG(window) && gtk_widget_get_visible(window)) open.push_back(window);
  }
  g_list_free(windows);
  return open;
}

gboolean Answer_Message_Dialog(gpointer Dialog) {
  gtk_dialog_response(GTK_DIALOG(Dialog), GTK_RESPONSE_CLOSE);
  g_object_unref(Dialog);
  return FALSE;
}

gboolean Close_Message_Dialogs(gpointer Left_Alone) {
  const auto* left_alone = static_cast<const std::vector<GtkWidget*>*>(Left_Alone);
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    GtkWidget* window = GTK_WIDGET(item->data);
    if (!GTK_IS_MESSAGE_DIALOG(window) || !gtk_widget_get_visible(window)) continue;
    if (g_object_get_data(G_OBJECT(window), kDialogClosedKey)) continue;
    if (left_alone &&
        std::find(left_alone->begin(), left_alone->end(), window) != left_alone->end())
      continue;
    g_object_set_data(G_OBJECT(window), kDialogClosedKey, window);
    gchar* text = nullptr;
    g_object_get(window, "text", &text, nullptr);
    Print_Line(std::string("dialog ") + (text ? text : ""));
    g_free(text);
    // Answered once the closer has returned: a response handler that opens a dialog of its own
    // (a stub's warning) runs a main loop in which the closer must run again to close it.
    g_idle_add_full(G_PRIORITY_HIGH, Answer_Message_Dialog, g_object_ref(window), nullptr);
  }
  g_list_free(windows);
  return TRUE;
}

// A stub's dialog over the window brings new exposes too, and every client of the X server
// shares its selections: another process that selects a text takes the primary selection from
// an entry here, which then unselects its own text. See Events_In_Turn.
bool Comes_Out_Of_Turn(GdkEventType Type) {
  switch (Type) {
    case GDK_SELECTION_CLEAR:
    case GDK_EXPOSE:
    case GDK_NO_EXPOSE:
    case GDK_DAMAGE:
    case GDK_VISIBILITY_NOTIFY:
    case GDK_WINDOW_STATE:
    case GDK_MOTION_NOTIFY:
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_SCROLL:
    case GDK_ENTER_NOTIFY:
    case GDK_LEAVE_NOTIFY:
    case GDK_FOCUS_CHANGE:
    case GDK_PROXIMITY_IN:
    case GDK_PROXIMITY_OUT:
    case GDK_GRAB_BROKEN:
      return true;
    default:
      return false;
  }
}

void Deliver_In_Turn(GdkEvent* Event, gpointer) {
  if (!Comes_Out_Of_Turn(Event->type)) gtk_main_do_event(Event);
}
void Deliver_Event(GdkEvent* Event, gpointer) { gtk_main_do_event(Event); }

void Send_Delete(GtkWidget* Window) {
  GdkWindow* window = gtk_widget_get_window(Window);
  if (!window) return;
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  event->any.window = GDK_WINDOW(g_object_ref(window));
  event->any.send_event = TRUE;
  gtk_main_do_event(event);
  gdk_event_free(event);
}

// note [the end of a toplevel]: GTK destroys a window that its delete handlers let go, and its
// destroy handlers run then; gtkmm only hides a window that C++ owns, whose destroy handlers run
// when the C++ object is deleted. So that both run the same handlers at the same step, the
// check's own delete handler, connected last, keeps every window open and records that it was
// let go ("closed"), and a step of its own then ends the toplevel in both dumpers: libglade's is
// destroyed, the module's deleted.
struct Toplevel_End {
  bool Let_Go = false;
  bool Destroyed = false;
};

gboolean Keep_Open(GtkWidget*, GdkEvent*, gpointer End) {
  static_cast<Toplevel_End*>(End)->Let_Go = true;
  return TRUE;
}

void Mark_Destroyed(GtkWidget*, gpointer End) { static_cast<Toplevel_End*>(End)->Destroyed = true; }

void Print_Log(const gchar* Domain, GLogLevelFlags Level, const gchar* Message, gpointer) {
  const char* level = (Level & G_LOG_LEVEL_ERROR)      ? "ERROR"
                      : (Level & G_LOG_LEVEL_CRITICAL) ? "CRITICAL"
                      : (Level & G_LOG_LEVEL_WARNING)  ? "WARNING"
                      : (Level & G_LOG_LEVEL_MESSAGE)  ? "MESSAGE"
                                                       : "INFO";
  std::fprintf(stderr, "log %s-%s: %s\n", Domain ? Domain : "", level, Message);
}

}  // namespace

Shape As_Built(GtkWidget*) { return Shape::Kept; }

Events_In_Turn::Events_In_Turn(bool Spare_Open_Dialogs) {
  if (Spare_Open_Dialogs) Left_Alone = Open_Message_Dialogs();
  gdk_event_handler_set(Deliver_In_Turn, nullptr, nullptr);
  Closer = g_timeout_add(kDialogPollMilliseconds, Close_Message_Dialogs, &Left_Alone);
}

Events_In_Turn::~Events_In_Turn() {
  g_source_remove(Closer);
  gdk_event_handler_set(Deliver_Event, nullptr, nullptr);
}

void Settle() {
  for (int round = 0; round < kSettleRounds; ++round) {
    gdk_display_sync(gdk_display_get_default());
    if (!gtk_events_pending()) return;
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  }
}

void Log_To_Standard_Error() { g_log_set_default_handler(Print_Log, nullptr); }

void Show_Toplevel(GtkWidget* Toplevel) {
  if (!GTK_IS_WINDOW(Toplevel)) return;
  // A window that the file leaves hidden runs its handlers when it is shown here (an
  // assistant's "prepare", a widget's "realize"): a stub's warning dialog is answered, and the
  // events that its main loop would deliver out of turn are dropped, as in a handler run.
  Events_In_Turn in_turn(true);
  gtk_widget_show(Toplevel);
}

void Print_Tree(GtkWidget* Toplevel, Shape_Of Shape_Of_Widget) {
  Accessible_Lines lines;
  int line = 0;
  auto number = [&lines, &line](const Visit& Here) {
    lines.emplace(gtk_widget_get_accessible(Here.Widget), ++line);
  };
  Walk({Toplevel, nullptr, 0, nullptr, false}, Shape_Of_Widget, number);
  auto print = [&lines](const Visit& Here) { Print_Widget(Here, lines); };
  Walk({Toplevel, nullptr, 0, nullptr, false}, Shape_Of_Widget, print);
}

void Run_Handlers(GtkWidget* Toplevel, Shape_Of Shape_Of_Widget, Destroyer Destroy) {
  std::vector<GtkWidget*> buttons;
  auto collect = [&buttons](const Visit& Here) {
    if (!Here.As_Edit_Field && GTK_IS_BUTTON(Here.Widget)) {
      buttons.push_back(GTK_WIDGET(g_object_ref(Here.Widget)));
    }
  };
  Walk({Toplevel, nullptr, 0, nullptr, false}, Shape_Of_Widget, collect);

  g_object_ref(Toplevel);
  Toplevel_End end;
  gulong keep_open = 0;
  if (GTK_IS_WINDOW(Toplevel)) {
    keep_open = g_signal_connect_after(Toplevel, "delete-event", G_CALLBACK(Keep_Open), &end);
  }
  gulong destroyed = g_signal_connect(Toplevel, "destroy", G_CALLBACK(Mark_Destroyed), &end);
  auto in_turn = std::make_unique<Events_In_Turn>(false);
  Print_Line("settle");
  // A message dialog of the file's own stands open from the start: it is answered as the window
  // has settled, however soon the closer first looks.
  Run_Step([] {
    Settle();
    Close_Message_Dialogs(nullptr);
  });
  int number = 0;
  for (GtkWidget* button : buttons) {
    Print_Line("click " + std::to_string(++number) + " " + Gtk_Class_Of(button));
    Run_Step([button] { gtk_button_clicked(GTK_BUTTON(button)); });
    g_object_unref(button);
  }
  if (GTK_IS_WINDOW(Toplevel)) {
    Print_Line("delete");
    Run_Step([Toplevel] { Send_Delete(Toplevel); });
    if (end.Let_Go) Print_Line("closed");
  }
  // See note [the end of a toplevel].
  Print_Line("destroy");
  Run_Step([Toplevel, Destroy, &end] {
    if (!end.Destroyed) Destroy(Toplevel);
  });
  // GTK drops a destroyed object's handlers itself; the check's point into this frame, so none
  // may outlast it should the toplevel outlast its run.
  for (gulong handler : {keep_open, destroyed}) {
    if (handler && g_signal_handler_is_connected(Toplevel, handler)) {
      g_signal_handler_disconnect(Toplevel, handler);
    }
  }
  in_turn.reset();
  g_object_unref(Toplevel);
}

}  // namespace Vorn::Compile_Check
