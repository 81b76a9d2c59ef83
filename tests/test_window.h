// The one Glade window that the path tests and the fuzzers search: it holds every kind of
// step and of first child a search meets, and needs nothing of the test framework.
#ifndef VORN_TESTS_TEST_WINDOW_H
#define VORN_TESTS_TEST_WINDOW_H

namespace Vorn::Test {

// A paned window whose panes hold a scrolled tree, a placeholder and a text view, with the
// indentation of a file saved by Glade between the elements, a comment in front of the root,
// a second toplevel, packing, signals, a text with tabs and blanks around it and one with
// separators, an accented title, empty elements and an internal entity reference (whose child
// is not a node).
inline constexpr char kTestWindow[] = R"(<?xml version="1.0"?>
<!-- Generated with glade -->
<!DOCTYPE glade-interface [ <!ENTITY company "Vorn &amp; Filhos"> ]>
<glade-interface>
  <widget class="GtkWindow" id="window1">
    <property name="type">GTK_WINDOW_TOPLEVEL</property>
    <property name="visible">True</property>
    <property name="title" translatable="yes">Sauda&#xE7;&#xE3;o &#x20AC; &company;</property>
    <signal name="delete_event" handler="gtk_main_quit"/>
    <signal name="button_press_event" handler="on_press" after="yes"/>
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
            <property name="text" comments="">)"
                                      "\t  Total \n"
                                      R"(</property>
            <property name="visible">True</property>
            <property name="buffer">start|N|A|S|T|1|2|S|clients|active=1</property>
            <property name="tooltip"></property>
            <property name="label">&company;</property>
          </widget>
        </child>
      </widget>
    </child>
  </widget>
  <widget class="GtkDialog" id="dialog1"/>
</glade-interface>
)";

}  // namespace Vorn::Test

#endif
