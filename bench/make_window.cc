// Writes a synthetic Glade-2 window for the benchmark.
//   make_window rows N    a box of rows: label, entry, check button and button, with handlers
//   make_window flat N    one box holding N labels: the long sibling chain
//   make_window vorn N    rows of framework components with configuration texts
//   make_window mixed N   rows that take turns through the containers, widgets, properties
//                         and signals the built-in rules know (tables, notebooks, panes,
//                         frames, toolbars, images, text views, event handlers)
//   make_window peer N    a box of rows: label, entry and button with a handler, the window
//                         that peer-ui writes for Qt's uic
//   make_window peer-ui N the same window as a Qt Designer file (.ui): a row is a widget with
//                         a horizontal layout, the handler a connection to a slot of the form
// N counts widgets (a row is written whole, so the count may be passed by a few); the text
// goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string Pad(int Depth) { return std::string(static_cast<std::size_t>(Depth), ' '); }

std::string Property(const std::string& Name, const std::string& Value, int Depth) {
  return Pad(Depth) + "<property name=\"" + Name + "\">" + Value + "</property>\n";
}

std::string Properties(const Pairs& Values, int Depth) {
  std::string text;
  for (const auto& [name, value] : Values) text += Property(name, value, Depth);
  return text;
}

std::string Signal(const std::string& Name, const std::string& Handler, int Depth,
                   bool After = false) {
  return Pad(Depth) + "<signal name=\"" + Name + "\" handler=\"" + Handler + "\"" +
         (After ? " after=\"yes\"" : "") + "/>\n";
}

// A widget element at Depth; Body is written at Depth + 2 by the caller.
std::string Widget(const std::string& Class, const std::string& Id, const std::string& Body,
                   int Depth) {
  return Pad(Depth) + "<widget class=\"" + Class + "\" id=\"" + Id + "\">\n" + Body + Pad(Depth) +
         "</widget>\n";
}

// A child element at Depth holding Inner (written at Depth + 2) and a packing of Packing.
std::string Child(const std::string& Inner, const Pairs& Packing, int Depth) {
  std::string text = Pad(Depth) + "<child>\n" + Inner;
  if (!Packing.empty()) {
    text += Pad(Depth + 2) + "<packing>\n" + Properties(Packing, Depth + 4) + Pad(Depth + 2) +
            "</packing>\n";
  }
  return text + Pad(Depth) + "</child>\n";
}

Pairs Box_Packing(bool Expand) {
  return {{"padding", "0"}, {"expand", Expand ? "True" : "False"}, {"fill", "True"}};
}

// A widget as the child of a box, at Depth (the child element's depth).
std::string Box_Cell(const std::string& Class, const std::string& Id, const std::string& Body,
                     int Depth, bool Expand = false) {
  return Child(Widget(Class, Id, Body, Depth + 2), Box_Packing(Expand), Depth);
}

// A row of a box: a horizontal box at Depth + 2 inside a child at Depth, holding Cells
// (written by the caller at Depth + 4).
std::string Box_Row(const std::string& Id, const std::string& Cells, int Depth) {
  return Box_Cell(
      "GtkHBox", Id,
      Properties({{"visible", "True"}, {"homogeneous", "False"}, {"spacing", "2"}}, Depth + 4) +
          Cells,
      Depth);
}

// Five widgets: the box and four cells.
std::string Plain_Row(int Row, int Depth) {
  const std::string n = std::to_string(Row);
  const int cell = Depth + 4;
  const int body = cell + 4;
  return Box_Row(
      "hbox" + n,
      Box_Cell("GtkLabel", "label" + n,
               Properties({{"visible", "True"}, {"label", "Campo " + n}}, body), cell) +
          Box_Cell("GtkEntry", "entry" + n,
                   Properties({{"visible", "True"}, {"can_focus", "True"}, {"text", "valor " + n}},
                              body) +
                       Signal("changed", "on_entry" + n + "_changed", body),
                   cell, true) +
          Box_Cell(
              "GtkCheckButton", "check" + n,
              Properties({{"visible", "True"}, {"label", "Ativo"}, {"active", "False"}}, body) +
                  Signal("toggled", "on_check" + n + "_toggled", body),
              cell) +
          Box_Cell("GtkButton", "button" + n,
                   Properties({{"visible", "True"}, {"can_focus", "True"}, {"label", "OK"}}, body) +
                       Signal("clicked", "on_button" + n + "_clicked", body),
                   cell),
      Depth);
}

// Five widgets: the box, an entry, a scrolled window with its tree view, and a button.
std::string Vorn_Row(int Row, int Depth) {
  const std::string n = std::to_string(Row);
  const int cell = Depth + 4;
  const int body = cell + 4;
  const std::string tree = Child(Widget("GtkTreeView", "Vorn__grade" + n,
                                        Properties({{"visible", "True"},
                                                    {"tooltip", "Vorn__itens" + n + "|lista"},
                                                    {"reorderable", "True"}},
                                                   body + 4),
                                        body + 2),
                                 {}, body);
  return Box_Row(
      "hbox" + n,
      Box_Cell("GtkEntry", "Vorn__campo" + n,
               Properties({{"visible", "True"},
                           {"can_focus", "True"},
                           {"text", "inicio|N|A|S|T|nome|codigo|S|clientes" + n + "|ativo=1"}},
                          body) +
                   Signal("changed", "on_campo" + n + "_changed", body),
               cell, true) +
          Box_Cell("GtkScrolledWindow", "Vorn__rolagem" + n,
                   Property("visible", "True", body) + tree, cell, true) +
          Box_Cell("GtkButton", "button" + n,
                   Properties({{"visible", "True"}, {"label", "OK"}}, body) +
                       Signal("clicked", "on_button" + n + "_clicked", body),
                   cell),
      Depth);
}

// ---- The mixed variant: one kind of row after another ----

// A table of two by two labels: five widgets.
std::string Table_Row(const std::string& n, int Depth) {
  std::string cells;
  for (int i = 0; i < 4; ++i) {
    const std::string left = std::to_string(i % 2), top = std::to_string(i / 2);
    Pairs packing = {{"left_attach", left},
                     {"right_attach", std::to_string(i % 2 + 1)},
                     {"top_attach", top},
                     {"bottom_attach", std::to_string(i / 2 + 1)}};
    if (i == 0) packing.push_back({"x_options", "fill"});
    if (i == 1) packing.push_back({"y_options", "expand"});
    if (i == 2) packing.push_back({"x_padding", "4"});
    if (i == 3) packing.push_back({"y_options", ""});
    cells += Child(
        Widget("GtkLabel", "cell" + n + "_" + std::to_string(i),
               Properties({{"visible", "True"}, {"label", "Celula " + left + top}, {"xalign", "0"}},
                          Depth + 8),
               Depth + 6),
        packing, Depth + 4);
  }
  return Box_Cell(
      "GtkTable", "table" + n,
      Properties(
          {{"visible", "True"}, {"n_rows", "2"}, {"n_columns", "2"}, {"homogeneous", "False"}},
          Depth + 4) +
          cells,
      Depth);
}

// A notebook with two pages and their tab labels: five widgets.
std::string Notebook_Row(const std::string& n, int Depth) {
  std::string pages;
  for (int page = 1; page <= 2; ++page) {
    const std::string p = n + "_" + std::to_string(page);
    pages += Child(
        Widget(page == 1 ? "GtkEntry" : "GtkLabel", page == 1 ? "Vorn__pagina" + p : "pagina" + p,
               Property("visible", "True", Depth + 8), Depth + 6),
        {}, Depth + 4);
    pages += Child(
        Widget("GtkLabel", "aba" + p,
               Properties({{"visible", "True"}, {"label", "Aba " + p}}, Depth + 8), Depth + 6),
        {{"type", "tab"}}, Depth + 4);
  }
  return Box_Cell("GtkNotebook", "notebook" + n,
                  Properties({{"visible", "True"}, {"can_focus", "True"}}, Depth + 4) + pages,
                  Depth, true);
}

// A horizontal pane holding a scrolled tree view and a text view: four widgets.
std::string Paned_Row(const std::string& n, int Depth) {
  const int inner = Depth + 4;
  const std::string tree = Child(
      Widget("GtkTreeView", "Vorn__lista" + n,
             Properties({{"visible", "True"}, {"tooltip", "Vorn__dados" + n + "|x"}}, inner + 8),
             inner + 6),
      {}, inner + 4);
  return Box_Cell("GtkHPaned", "paned" + n,
                  Property("visible", "True", inner) +
                      Child(Widget("GtkScrolledWindow", "Vorn__rolo" + n,
                                   Property("visible", "True", inner + 4) + tree, inner + 2),
                            {{"resize", "False"}, {"shrink", "True"}}, inner) +
                      Child(Widget("GtkTextView", "texto" + n,
                                   Properties({{"visible", "True"},
                                               {"editable", "False"},
                                               {"text", "Linha um\nLinha dois"}},
                                              inner + 4),
                                   inner + 2),
                            {{"resize", "True"}, {"shrink", "True"}}, inner),
                  Depth, true);
}

// A frame with a label widget and a combo inside: four widgets.
std::string Frame_Row(const std::string& n, int Depth) {
  const int inner = Depth + 4;
  const std::string combo =
      Child(Widget("GtkCombo", "Vorn__escolha" + n,
                   Property("visible", "True", inner + 4) + Pad(inner + 4) +
                       "<child internal-child=\"entry\">\n" +
                       Widget("GtkEntry", "entrada" + n,
                              Properties({{"visible", "True"}, {"invisible_char", "*"}}, inner + 8),
                              inner + 6) +
                       Pad(inner + 4) + "</child>\n",
                   inner + 2),
            {}, inner);
  return Box_Cell(
      "GtkFrame", "frame" + n,
      Properties({{"visible", "True"}, {"label_xalign", "0"}}, inner) + combo +
          Child(Widget("GtkLabel", "titulo" + n,
                       Properties({{"visible", "True"}, {"label", "Quadro " + n}}, inner + 4),
                       inner + 2),
                {{"type", "label_item"}}, inner),
      Depth);
}

// A toolbar with two buttons, a fixed with an image, a separator and a button box with
// event handlers: eight widgets.
std::string Tools_Row(const std::string& n, int Depth) {
  const int inner = Depth + 4;
  std::string tools;
  for (int i = 0; i < 2; ++i) {
    const std::string id = "ferramenta" + n + "_" + std::to_string(i);
    tools += Child(Widget("GtkButton", id,
                          Properties({{"visible", "True"},
                                      {"tooltip", "Dica " + id},
                                      {"label", "gtk-save"},
                                      {"use_stock", "True"}},
                                     inner + 4) +
                              Signal("clicked", "on_" + id + "_clicked", inner + 4),
                          inner + 2),
                   {}, inner);
  }
  const std::string fixed = Box_Cell(
      "GtkFixed", "fixo" + n,
      Property("visible", "True", inner) +
          Child(
              Widget("GtkImage", "Vorn__logo" + n,
                     Properties({{"visible", "False"}, {"pixbuf", "logo" + n + ".png"}}, inner + 4),
                     inner + 2),
              {{"x", "8"}, {"y", "16"}}, inner),
      Depth);
  const std::string buttons = Box_Cell(
      "GtkHButtonBox", "botoes" + n,
      Properties({{"visible", "True"}, {"layout_style", "GTK_BUTTONBOX_END"}}, inner) +
          Child(Widget("GtkButton", "sair" + n,
                       Properties({{"visible", "True"}, {"sensitive", "False"}, {"label", "Sair"}},
                                  inner + 4) +
                           Signal("button_press_event", "on_sair" + n + "_press", inner + 4) +
                           Signal("enter_notify_event", "on_sair" + n + "_enter", inner + 4, true) +
                           Signal("motion_notify_event", "gtk_main_quit", inner + 4) +
                           Signal("key_press_event", "gtk_main_quit", inner + 4),
                       inner + 2),
                {}, inner),
      Depth);
  return Box_Cell("GtkToolbar", "barra" + n,
                  Properties({{"visible", "True"}, {"tooltips", "True"}}, inner) + tools, Depth) +
         fixed +
         Box_Cell("GtkHSeparator", "separador" + n, Property("visible", "True", inner), Depth) +
         buttons;
}

// A framework entry with a full configuration text: one widget.
std::string Component_Row(const std::string& n, int Depth) {
  return Box_Cell(
      "GtkEntry", "Vorn__codigo" + n,
      Properties({{"visible", "True"},
                  {"can_focus", "False"},
                  {"editable", "False"},
                  {"text", "inicio|B|S|S|T|nome|descricao|S|produtos" + n + "|ativo=1"}},
                 Depth + 4) +
          Signal("changed", "on_codigo" + n + "_changed", Depth + 4),
      Depth, true);
}

struct Mixed_Row {
  std::string (*Write)(const std::string&, int);
  int Widgets;
};

const Mixed_Row kMixedRows[] = {{Table_Row, 5}, {Notebook_Row, 5}, {Paned_Row, 4},
                                {Frame_Row, 4}, {Tools_Row, 8},    {Component_Row, 1}};

void Write(const std::string& Text) { std::fwrite(Text.data(), 1, Text.size(), stdout); }
// Four widgets: the box, a label, an entry and a button with a handler.
std::string Peer_Row(int Row, int Depth) {
  const std::string n = std::to_string(Row);
  const int cell = Depth + 4;
  const int body = cell + 4;
  return Box_Row(
      "hbox" + n,
      Box_Cell("GtkLabel", "label" + n,
               Properties({{"visible", "True"}, {"label", "Campo " + n}}, body), cell) +
          Box_Cell("GtkEntry", "entry" + n,
                   Properties({{"visible", "True"}, {"can_focus", "True"}, {"text", "valor " + n}},
                              body),
                   cell, true) +
          Box_Cell("GtkButton", "button" + n,
                   Properties({{"visible", "True"}, {"can_focus", "True"}, {"label", "OK"}}, body) +
                       Signal("clicked", "on_button" + n + "_clicked", body),
                   cell),
      Depth);
}

// A property of a Qt Designer file, its value of Type (string, number, bool).
std::string Qt_Property(const std::string& Name, const std::string& Type, const std::string& Value,
                        int Depth) {
  return Pad(Depth) + "<property name=\"" + Name + "\"><" + Type + ">" + Value + "</" + Type +
         "></property>\n";
}

std::string Qt_Item(const std::string& Class, const std::string& Name, const std::string& Body,
                    int Depth) {
  return Pad(Depth) + "<item>\n" + Pad(Depth + 1) + "<widget class=\"" + Class + "\" name=\"" +
         Name + "\">\n" + Body + Pad(Depth + 1) + "</widget>\n" + Pad(Depth) + "</item>\n";
}

// The row of Peer_Row as Qt Designer writes it: a widget, its layout and three cells.
std::string Qt_Row(int Row, int Depth) {
  const std::string n = std::to_string(Row);
  const int cell = Depth + 3;
  return Qt_Item("QWidget", "hbox" + n,
                 Pad(Depth + 2) + "<layout class=\"QHBoxLayout\" name=\"hbox" + n + "_layout\">\n" +
                     Qt_Property("spacing", "number", "2", Depth + 3) +
                     Qt_Item("QLabel", "label" + n,
                             Qt_Property("text", "string", "Campo " + n, cell + 2), cell) +
                     Qt_Item("QLineEdit", "entry" + n,
                             Qt_Property("text", "string", "valor " + n, cell + 2), cell) +
                     Qt_Item("QPushButton", "button" + n,
                             Qt_Property("text", "string", "OK", cell + 2), cell) +
                     Pad(Depth + 2) + "</layout>\n",
                 Depth);
}

std::string Qt_Connection(int Row) {
  const std::string n = std::to_string(Row);
  return "  <connection>\n   <sender>button" + n +
         "</sender>\n   <signal>clicked()</signal>\n   <receiver>Janela</receiver>\n"
         "   <slot>on_button" + n + "_clicked()</slot>\n  </connection>\n";
}

void Usage(const char* Program) {
  std::fprintf(stderr, "usage: %s rows|flat|vorn|mixed|peer|peer-ui N\n", Program);
}

// The window of make_window peer N as a Qt Designer file.
void Write_Qt_Window(long Widgets) {
  Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Janela</class>\n"
        " <widget class=\"QWidget\" name=\"Janela\">\n" +
        Qt_Property("windowTitle", "string", "Janela de teste", 2) +
        "  <layout class=\"QVBoxLayout\" name=\"vbox1\">\n");
  long rows = 0;
  for (long written = 2; written < Widgets; ++rows, written += 4) {
    Write(Qt_Row(static_cast<int>(rows), 3));
  }
  Write("  </layout>\n </widget>\n <resources/>\n <connections>\n");
  for (long row = 0; row < rows; ++row) Write(Qt_Connection(static_cast<int>(row)));
  Write(" </connections>\n <slots>\n");
  for (long row = 0; row < rows; ++row) {
    Write("  <slot>on_button" + std::to_string(row) + "_clicked()</slot>\n");
  }
  Write(" </slots>\n</ui>\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    Usage(argv[0]);
    return 2;
  }
  const std::string variant = argv[1];
  const long widgets = std::strtol(argv[2], nullptr, 10);
  if ((variant != "rows" && variant != "flat" && variant != "vorn" && variant != "mixed" &&
       variant != "peer" && variant != "peer-ui") ||
      widgets < 1) {
    Usage(argv[0]);
    return 2;
  }
  if (variant == "peer-ui") {
    Write_Qt_Window(widgets);
    return 0;
  }
  // The window and its box count as two of the N widgets.
  Write(
      "<?xml version=\"1.0\" standalone=\"no\"?> <!--*- mode: xml -*-->\n"
      "<!DOCTYPE glade-interface SYSTEM \"http://glade.gnome.org/glade-2.0.dtd\">\n\n"
      "<glade-interface>\n\n"
      "<widget class=\"GtkWindow\" id=\"window1\">\n" +
      Properties({{"visible", "True"},
                  {"title", "Janela de teste"},
                  {"type", "GTK_WINDOW_TOPLEVEL"},
                  {"window_position", "GTK_WIN_POS_NONE"}},
                 2) +
      Signal("delete_event", "gtk_main_quit", 2) +
      "  <child>\n    <widget class=\"GtkVBox\" id=\"vbox1\">\n" +
      Properties({{"visible", "True"}, {"homogeneous", "False"}}, 6));
  long written = 2;
  if (variant == "flat") {
    for (long i = 0; written < widgets; ++i, ++written) {
      const std::string n = std::to_string(i);
      Write(Box_Cell("GtkLabel", "label" + n,
                     Properties({{"visible", "True"}, {"label", "Linha " + n}}, 10), 6));
    }
  } else if (variant == "mixed") {
    for (long row = 0; written < widgets; ++row) {
      const Mixed_Row& kind = kMixedRows[row % (sizeof kMixedRows / sizeof kMixedRows[0])];
      Write(kind.Write(std::to_string(row), 6));
      written += kind.Widgets;
    }
  } else if (variant == "peer") {
    for (long row = 0; written < widgets; ++row, written += 4) {
      Write(Peer_Row(static_cast<int>(row), 6));
    }
  } else {
    for (long row = 0; written < widgets; ++row, written += 5) {
      Write(variant == "rows" ? Plain_Row(static_cast<int>(row), 6)
                              : Vorn_Row(static_cast<int>(row), 6));
    }
  }
  Write("    </widget>\n  </child>\n</widget>\n\n</glade-interface>\n");
  return 0;
}
