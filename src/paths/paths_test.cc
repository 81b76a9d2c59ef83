#include "paths/paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace Vorn {
namespace {

// A paned window whose panes hold a scrolled tree, a placeholder and a text view, with the
// indentation of a file saved by Glade between the elements.
const std::string kWindow = std::string(R"(<?xml version="1.0"?>
<!-- Generated with glade -->
<glade-interface>
  <widget class="GtkWindow" id="window1">
    <property name="type">GTK_WINDOW_TOPLEVEL</property>
    <child>
      <widget class="GtkHPaned" id="Vorn__paned1">
        <child>
          <widget class="GtkScrolledWindow" id="Vorn__scrolled1">
            <child>
              <widget class="GtkTreeView" id="Vorn__tree1"/>
            </child>
          </widget>
          <packing>
            <property name="shrink">True</property>
          </packing>
        </child>
        <child>
          <placeholder/>
          <packing>
            <property name="resize">True</property>
            <property name="shrink">False</property>
          </packing>
        </child>
        <child>
          <widget class="GtkTextView" id="text1">
            <property name="text">)") + "\t  Total \n" + R"(</property>
          </widget>
        </child>
      </widget>
    </child>
  </widget>
</glade-interface>
)";

// The n-th (from 1) child element of Parent named Name, or null.
xmlNodePtr Child_Element(xmlNodePtr Parent, const char* Name, int Nth = 1) {
  if (!Parent) return nullptr;
  for (xmlNodePtr node = Parent->children; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name),
                                                      Name) == 0 && --Nth == 0) {
      return node;
    }
  }
  return nullptr;
}

// The element under From whose id attribute is Id, or null.
xmlNodePtr Element_By_Id(xmlNodePtr From, const char* Id) {
  for (xmlNodePtr node = From; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>("id"));
    const bool found = value && std::strcmp(reinterpret_cast<const char*>(value), Id) == 0;
    xmlFree(value);
    if (found) return node;
    if (xmlNodePtr inside = Element_By_Id(node->children, Id)) return inside;
  }
  return nullptr;
}

// Inside a TEST body, Test names gtest's base class.
using Glade = Test::Parsed_Xml;

struct Search_Row {
  const char* name;
  std::function<xmlNodePtr(const Glade&)> node;
  std::string path;
  std::string pattern;
  std::string then_path;
  std::string expected_value;
  std::string expected_name;
  bool expected_found;
};

xmlNodePtr Paned(const Glade& Xml) { return Element_By_Id(Xml.Root(), "Vorn__paned1"); }
xmlNodePtr First_Pane(const Glade& Xml) { return Child_Element(Paned(Xml), "child"); }
xmlNodePtr Text_Property(const Glade& Xml) {
  return Child_Element(Element_By_Id(Xml.Root(), "text1"), "property");
}
xmlNodePtr Window(const Glade& Xml) { return Element_By_Id(Xml.Root(), "window1"); }

// Name starts as this in every row, so that a row shows whether the search wrote it.
const char* const kNameBefore = "unset";

TEST(PropSearch, WorkedExample) {
  const Search_Row rows[] = {
      {"paned id", Paned, "id", "*", "", "Vorn__paned1", "id", true},
      {"paned class", Paned, "class", "*", "", "GtkHPaned", "class", true},
      {"paned element name", Paned, "@", "*", "", "widget", "@", true},
      {"paned text is indentation", Paned, "", "*", "", "", "", true},
      {"paned self text", Paned, "./", "*", "", "", "", true},
      {"parent child element has no id", Paned, "../id", "*", "", "?", "?", false},
      {"grandparent id", Paned, "../../id", "*", "", "window1", "id", true},
      {"first child widget", Paned, "child/widget/id", "*", "", "Vorn__scrolled1", "id", true},
      {"widget inside first child widget", Paned, "child/widget/child/widget/id", "*", "",
       "Vorn__tree1", "id", true},
      {"second child backtracks to third", Paned, "2child/widget/id", "*", "", "text1", "id",
       true},
      {"no candidate from second child succeeds", Paned, "2child/widget/child/widget/id", "*", "",
       "?", "?", false},
      {"second child name", Paned, "2child/@", "*", "", "child", "@", true},
      {"only three children", Paned, "4child/@", "*", "", "?", "?", false},
      {"placeholder is no direct child", Paned, "placeholder/@", "*", "", "?", "?", false},
      {"placeholder of second child", Paned, "2child/placeholder/@", "*", "", "placeholder", "@",
       true},
      {"resize from the second child", Paned, "child/packing/property/name", "resize", "./", "True",
       "", true},
      {"shrink of the second child", Paned, "2child/packing/property/name", "shrink", "./", "False",
       "", true},
      {"filtered id then class", Paned, "child/widget/id", "Vorn__*", "class", "GtkScrolledWindow",
       "class", true},
      {"third child id does not match", Paned, "2child/widget/id", "Vorn__*", "class", "?", "?",
       false},
      {"missing property", Paned, "property/name", "visible", "./", "?", "?", false},
      {"absolute top-level widget", Paned, "/widget/id", "*", "", "window1", "id", true},
      {"pane packing name", First_Pane, "packing/@", "*", "", "packing", "@", true},
      {"pane has no placeholder", First_Pane, "placeholder/@", "*", "", "?", "?", false},
      {"pane widget", First_Pane, "widget/id", "*", "", "Vorn__scrolled1", "id", true},
      {"pane parent class", First_Pane, "../class", "*", "", "GtkHPaned", "class", true},
      {"pane shrink", First_Pane, "packing/property/name", "shrink", "./", "True", "", true},
      {"pane shrink by name", First_Pane, "packing/property/name", "shrink", "./name", "shrink",
       "name", true},
      {"pane without x_padding", First_Pane, "packing/property/name", "x_padding", "./", "?", "?",
       false},
      {"text is trimmed", Text_Property, "", "*", "", "  Total", "", true},
      {"property name", Text_Property, "name", "*", "", "text", "name", true},
      {"property owner id", Text_Property, "../id", "*", "", "text1", "id", true},
      {"window type", Window, "property/name", "type", "./", "GTK_WINDOW_TOPLEVEL", "", true},
      {"window has no widget child", Window, "widget/property/name", "visible", "./", "?", "?",
       false},
      {"root has no id", Window, "../id", "*", "", "?", "?", false},
      {"parent steps stop at root", Window, "../../../id", "*", "", "?", "?", false},
  };
  Glade xml(kWindow);
  ASSERT_TRUE(xml);
  for (const Search_Row& row : rows) {
    SCOPED_TRACE(row.name);
    xmlNodePtr node = row.node(xml);
    ASSERT_NE(node, nullptr);
    std::string name = kNameBefore;
    std::string value = row.pattern;
    const bool found = PropSearch(row.path, node, xml.Root(), name, value, row.then_path);
    EXPECT_EQ(value, row.expected_value);
    EXPECT_EQ(name, row.expected_name);
    EXPECT_EQ(found, row.expected_found);
  }
}

}  // namespace
}  // namespace Vorn
