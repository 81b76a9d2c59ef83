/*
 * Runs fragments of Glade XML through the renaming and compares the serialized result with the
 * expected text. Each row wraps its fragment in a root element, so the walk starts above it as it
 * does for a whole file. The rows cover names that change as well as values, handlers, ids and
 * classes that must not.
 */
#include "model/glade_names.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/test_util.h"

namespace Vorn {
namespace {

// Inside must be a single element with no text before it, since only the root's first child is
// dumped.
std::string Canonical(const std::string& Inside) {
  Test::Parsed_Xml tree("<glade-interface>" + Inside + "</glade-interface>");
  Canonicalize_Glade_Names(tree.Root());
  xmlBufferPtr buffer = xmlBufferCreate();
  // Level and format are 0, so no indentation is added and the texts can be compared byte for
  // byte.
  xmlNodeDump(buffer, tree.Doc(), tree.Root()->children, 0, 0);
  std::string text = reinterpret_cast<const char*>(xmlBufferContent(buffer));
  // The content belongs to the buffer, so it is copied into text before the buffer is freed.
  xmlBufferFree(buffer);
  return text;
}

TEST(GladeNames, PropertyAndSignalNamesTakeTheUnderscoreAsLibgladeAndGlibDo) {
  struct Row {
    const char* name;
    std::string inside;
    std::string canonical;
  };
  // The last row expects its input unchanged: a widget's name attribute and an accelerator's
  // signal attribute keep their '-', because neither element is one of the three renamed.
  const Row rows[] = {
      {"a widget's property, its value kept",
       "<widget class=\"GtkWindow\" id=\"w\"><property name=\"window-position\">a-b</property>"
       "</widget>",
       "<widget class=\"GtkWindow\" id=\"w\"><property name=\"window_position\">a-b</property>"
       "</widget>"},
      {"packing, deep in the tree",
       "<widget class=\"GtkTable\" id=\"t\"><child><widget class=\"GtkLabel\" id=\"l\"/>"
       "<packing><property name=\"left-attach\">1</property></packing></child></widget>",
       "<widget class=\"GtkTable\" id=\"t\"><child><widget class=\"GtkLabel\" id=\"l\"/>"
       "<packing><property name=\"left_attach\">1</property></packing></child></widget>"},
      {"a signal, its handler kept; a name of both spellings",
       "<widget class=\"GtkWindow\" id=\"w\"><signal name=\"window-state_event\" "
       "handler=\"on-state\"/></widget>",
       "<widget class=\"GtkWindow\" id=\"w\"><signal name=\"window_state_event\" "
       "handler=\"on-state\"/></widget>"},
      {"an ATK property",
       "<widget class=\"GtkButton\" id=\"b\"><accessibility><atkproperty name=\"accessible-name\">"
       "x</atkproperty></accessibility></widget>",
       "<widget class=\"GtkButton\" id=\"b\"><accessibility><atkproperty name=\"accessible_name\">"
       "x</atkproperty></accessibility></widget>"},
      {"ids, classes and an accelerator's signal stay",
       "<widget class=\"Gtk-X\" id=\"a-b\" name=\"c-d\"><accelerator key=\"a\" "
       "signal=\"grab-focus\"/></widget>",
       "<widget class=\"Gtk-X\" id=\"a-b\" name=\"c-d\"><accelerator key=\"a\" "
       "signal=\"grab-focus\"/></widget>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Canonical(row.inside), row.canonical);
  }
}

}  // namespace
}  // namespace Vorn
