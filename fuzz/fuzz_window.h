// The fixed Glade window that the path and template fuzzers search (the tests' shared one), and
// the helpers they share: the window is parsed once per process and never changed.
#ifndef VORN_FUZZ_FUZZ_WINDOW_H
#define VORN_FUZZ_FUZZ_WINDOW_H

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/test_window.h"

namespace Vorn::Fuzz {

class Window {
 public:
  Window()
      : Document(xmlReadMemory(Test::kTestWindow, sizeof Test::kTestWindow - 1, "window.glade",
                               nullptr, 0)) {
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
