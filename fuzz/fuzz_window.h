// The fixed Glade window that the path and template fuzzers search, and the helpers they
// share: the window is parsed once per process and never changed.
#ifndef VORN_FUZZ_FUZZ_WINDOW_H
#define VORN_FUZZ_FUZZ_WINDOW_H

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Fuzz {

// A paned window with packing, signals, a text with separators, an accented title, an
// empty element and an internal entity reference (whose child is not a node), so that
// every kind of step and every kind of first child can be reached.
inline const char kWindow[] = R"(<?xml version="1.0"?>
<!DOCTYPE glade-interface [ <!ENTITY company "Vorn &amp; Filhos"> ]>
<glade-interface>
  <widget class="GtkWindow" id="window1">
    <property name="visible">True</property>
    <property name="title" translatable="yes">Sauda&#xE7;&#xE3;o &#x20AC; &company;</property>
    <property name="type">GTK_WINDOW_TOPLEVEL</property>
    <signal name="delete_event" handler="gtk_main_quit"/>
    <signal name="button_press_event" handler="on_press" after="yes"/>
    <child>
      <widget class="GtkHPaned" id="paned1">
        <child>
          <widget class="GtkScrolledWindow" id="Vorn__scrolled1">
            <child>
              <widget class="GtkTreeView" id="Vorn__tree1"/>
            </child>
          </widget>
          <packing>
            <property name="resize">False</property>
            <property name="shrink">True</property>
          </packing>
        </child>
        <child>
          <placeholder/>
        </child>
        <child>
          <widget class="GtkEntry" id="Vorn__code">
            <property name="visible">True</property>
            <property name="text">start|N|A|S|T|1|2|S|clients|active=1</property>
            <property name="tooltip"></property>
            <property name="label">&company;</property>
          </widget>
          <packing>
            <property name="resize">True</property>
            <property name="shrink">True</property>
          </packing>
        </child>
      </widget>
    </child>
  </widget>
</glade-interface>
)";

class Window {
 public:
  Window() : Document(xmlReadMemory(kWindow, sizeof kWindow - 1, "window.glade", nullptr, 0)) {
    if (!Document) __builtin_trap();
    Collect(xmlDocGetRootElement(Document));
  }
  ~Window() { xmlFreeDoc(Document); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  xmlNodePtr Root() const { return xmlDocGetRootElement(Document); }
  // The element that a fuzz input's first byte selects: every element can start a search.
  xmlNodePtr Element(std::uint8_t Selector) const { return Elements[Selector % Elements.size()]; }
  // The selector of the first element named Name (0 when there is none).
  std::uint8_t Selector_Of(const char* Name) const {
    for (std::size_t i = 0; i < Elements.size(); ++i) {
      if (xmlStrEqual(Elements[i]->name, reinterpret_cast<const xmlChar*>(Name))) {
        return static_cast<std::uint8_t>(i);
      }
    }
    return 0;
  }

 private:
  void Collect(xmlNodePtr Node) {
    for (; Node; Node = Node->next) {
      if (Node->type != XML_ELEMENT_NODE) continue;
      Elements.push_back(Node);
      Collect(Node->children);
    }
  }

  xmlDocPtr Document;
  std::vector<xmlNodePtr> Elements;
};

// Cuts Data at its NUL bytes into at most Count texts; missing ones are absent from the result.
inline std::vector<std::string> Split_At_Nul(const std::uint8_t* Data, std::size_t Size,
                                             std::size_t Count) {
  std::vector<std::string> parts;
  std::string current;
  for (std::size_t i = 0; i < Size; ++i) {
    if (Data[i] == '\0' && parts.size() + 1 < Count) {
      parts.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(Data[i]));
    }
  }
  parts.push_back(current);
  return parts;
}

}  // namespace Vorn::Fuzz

#endif
