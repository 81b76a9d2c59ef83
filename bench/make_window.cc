// Writes a synthetic Glade-2 window for the benchmark.
//   make_window rows N   a box of rows: label, entry, check button and button, with handlers
//   make_window flat N   one box holding N labels: the long sibling chain
//   make_window vorn N   rows of framework components with configuration texts
// N counts widgets; the text goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Property(const std::string& Name, const std::string& Value, int Depth) {
  return std::string(Depth, ' ') + "<property name=\"" + Name + "\">" + Value + "</property>\n";
}

std::string Packing(int Depth, bool Expand) {
  std::string pad(Depth, ' ');
  return pad + "<packing>\n" + Property("padding", "0", Depth + 2) +
         Property("expand", Expand ? "True" : "False", Depth + 2) +
         Property("fill", "True", Depth + 2) + pad + "</packing>\n";
}

std::string Widget(const std::string& Class, const std::string& Id, const std::string& Body,
                   int Depth) {
  std::string pad(Depth, ' ');
  return pad + "<widget class=\"" + Class + "\" id=\"" + Id + "\">\n" + Body + pad + "</widget>\n";
}

std::string Child(const std::string& Inner, int Depth, bool Expand) {
  std::string pad(Depth, ' ');
  return pad + "<child>\n" + Inner + Packing(Depth + 2, Expand) + pad + "</child>\n";
}

std::string Signal(const std::string& Name, const std::string& Handler, int Depth) {
  return std::string(Depth, ' ') + "<signal name=\"" + Name + "\" handler=\"" + Handler + "\"/>\n";
}

std::string Plain_Row(int Row, int Depth) {
  std::string n = std::to_string(Row);
  int d = Depth + 4;
  std::string cells =
      Child(Widget("GtkLabel", "label" + n,
                   Property("visible", "True", d + 2) + Property("label", "Campo " + n, d + 2), d),
            d - 2, false) +
      Child(Widget("GtkEntry", "entry" + n,
                   Property("visible", "True", d + 2) + Property("can_focus", "True", d + 2) +
                       Property("text", "valor " + n, d + 2) +
                       Signal("changed", "on_entry" + n + "_changed", d + 2),
                   d),
            d - 2, true) +
      Child(Widget("GtkCheckButton", "check" + n,
                   Property("visible", "True", d + 2) + Property("label", "Ativo", d + 2) +
                       Property("active", "False", d + 2) +
                       Signal("toggled", "on_check" + n + "_toggled", d + 2),
                   d),
            d - 2, false) +
      Child(Widget("GtkButton", "button" + n,
                   Property("visible", "True", d + 2) + Property("can_focus", "True", d + 2) +
                       Property("label", "OK", d + 2) +
                       Signal("clicked", "on_button" + n + "_clicked", d + 2),
                   d),
            d - 2, false);
  return Child(Widget("GtkHBox", "hbox" + n,
                      Property("visible", "True", Depth + 4) +
                          Property("homogeneous", "False", Depth + 4) +
                          Property("spacing", "2", Depth + 4) + cells,
                      Depth + 2),
               Depth, false);
}

std::string Vorn_Row(int Row, int Depth) {
  std::string n = std::to_string(Row);
  int d = Depth + 4;
  std::string cells =
      Child(Widget("GtkEntry", "Vorn__campo" + n,
                   Property("visible", "True", d + 2) + Property("can_focus", "True", d + 2) +
                       Property("text", "inicio|N|A|S|T|nome|codigo|S|clientes" + n + "|ativo=1",
                                d + 2) +
                       Signal("changed", "on_campo" + n + "_changed", d + 2),
                   d),
            d - 2, true) +
      Child(Widget("GtkScrolledWindow", "Vorn__rolagem" + n,
                   Property("visible", "True", d + 2) +
                       Child(Widget("GtkTreeView", "Vorn__grade" + n,
                                    Property("visible", "True", d + 4) +
                                        Property("tooltip", "Vorn__itens" + n + "|lista", d + 4) +
                                        Property("reorderable", "True", d + 4),
                                    d + 2),
                             d, false),
                   d),
            d - 2, true) +
      Child(Widget("GtkButton", "button" + n,
                   Property("visible", "True", d + 2) + Property("label", "OK", d + 2) +
                       Signal("clicked", "on_button" + n + "_clicked", d + 2),
                   d),
            d - 2, false);
  return Child(Widget("GtkHBox", "hbox" + n, Property("visible", "True", Depth + 4) + cells,
                      Depth + 2),
               Depth, false);
}

void Write(const std::string& Text) { std::fwrite(Text.data(), 1, Text.size(), stdout); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s rows|flat|vorn N\n", argv[0]);
    return 2;
  }
  std::string variant = argv[1];
  long widgets = std::strtol(argv[2], nullptr, 10);
  if ((variant != "rows" && variant != "flat" && variant != "vorn") || widgets < 1) {
    std::fprintf(stderr, "usage: %s rows|flat|vorn N\n", argv[0]);
    return 2;
  }
  Write("<?xml version=\"1.0\" standalone=\"no\"?> <!--*- mode: xml -*-->\n"
        "<!DOCTYPE glade-interface SYSTEM \"http://glade.gnome.org/glade-2.0.dtd\">\n\n"
        "<glade-interface>\n\n"
        "<widget class=\"GtkWindow\" id=\"window1\">\n" +
        Property("visible", "True", 2) + Property("title", "Janela de teste", 2) +
        Property("type", "GTK_WINDOW_TOPLEVEL", 2) +
        Signal("delete_event", "gtk_main_quit", 2) +
        "  <child>\n    <widget class=\"GtkVBox\" id=\"vbox1\">\n" +
        Property("visible", "True", 6) + Property("homogeneous", "False", 6));
  if (variant == "flat") {
    for (long i = 0; i < widgets; ++i) {
      std::string n = std::to_string(i);
      Write(Child(Widget("GtkLabel", "label" + n,
                         Property("visible", "True", 10) + Property("label", "Linha " + n, 10), 8),
                  6, false));
    }
  } else {
    // Every row holds five widgets.
    for (long row = 0; row * 5 < widgets; ++row)
      Write(variant == "rows" ? Plain_Row(static_cast<int>(row), 6)
                              : Vorn_Row(static_cast<int>(row), 6));
  }
  Write("    </widget>\n  </child>\n</widget>\n\n</glade-interface>\n");
  return 0;
}
