// Micro-benchmarks of the hot paths of a conversion: path queries, condition evaluation
// and template expansion against one widget of a small window.
#include <benchmark/benchmark.h>

#include <string>

#include "paths/paths.h"
#include "template/template.h"
#include "tests/test_util.h"

namespace {

const char* kWindow = R"(<glade-interface>
  <widget class="GtkWindow" id="window1">
    <property name="visible">True</property>
    <property name="type">GTK_WINDOW_TOPLEVEL</property>
    <child>
      <widget class="GtkHBox" id="hbox1">
        <property name="visible">True</property>
        <child>
          <widget class="GtkEntry" id="Vorn__codigo">
            <property name="visible">True</property>
            <property name="can_focus">True</property>
            <property name="text">inicio|N|A|S|T|nome|codigo|S|clientes|ativo=1</property>
          </widget>
          <packing>
            <property name="padding">0</property>
            <property name="expand">True</property>
            <property name="fill">True</property>
          </packing>
        </child>
      </widget>
    </child>
  </widget>
</glade-interface>
)";

struct Fixture {
  Vorn::Test::Parsed_Xml Xml{kWindow};
  xmlNodePtr Root = Xml.Root();
  xmlNodePtr Window = Next_Element(Root->children);
  xmlNodePtr Child = Find(Window, "child");
  xmlNodePtr Box = Find(Child, "widget");
  xmlNodePtr Entry_Child = Find(Box, "child");
  xmlNodePtr Entry = Find(Entry_Child, "widget");

  static xmlNodePtr Next_Element(xmlNodePtr Node) {
    while (Node && Node->type != XML_ELEMENT_NODE) Node = Node->next;
    return Node;
  }
  static xmlNodePtr Find(xmlNodePtr Parent, const char* Name) {
    for (xmlNodePtr node = Parent->children; node; node = node->next)
      if (node->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(node->name)) == Name)
        return node;
    return nullptr;
  }
};

Fixture& Tree() {
  static Fixture fixture;
  return fixture;
}

void BM_PathQuery(benchmark::State& State) {
  Fixture& tree = Tree();
  for (auto _ : State) {
    std::string name, value = "visible";
    Vorn::PropSearch("property/name", tree.Entry, tree.Root, name, value, "./");
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_PathQuery);

void BM_Condition(benchmark::State& State) {
  Fixture& tree = Tree();
  for (auto _ : State)
    benchmark::DoNotOptimize(
        Vorn::PrepareOutput("<class>=\"GtkEntry\"", tree.Entry, tree.Root, true));
}
BENCHMARK(BM_Condition);

void BM_PackingTemplate(benchmark::State& State) {
  Fixture& tree = Tree();
  const char* pack =
      "  <../id>.pack_start(<widget/id>[1,6]=\"Vorn__\"?<widget/id>[7,.]:<widget/id>;, "
      "<packing/property/name=\"expand\"?./;>=\"True\"?true:false;, "
      "<packing/property/name=\"fill\"?./;>=\"True\"?true:false;, "
      "<packing/property/name=\"padding\"?./;>);\\n";
  for (auto _ : State) benchmark::DoNotOptimize(Vorn::MakeOutput(pack, tree.Entry_Child, tree.Root));
}
BENCHMARK(BM_PackingTemplate);

void BM_ConfigurationText(benchmark::State& State) {
  Fixture& tree = Tree();
  xmlNodePtr text = nullptr;
  for (xmlNodePtr node = tree.Entry->children; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) text = node;
  for (auto _ : State)
    benchmark::DoNotOptimize(Vorn::MakeOutput(
        "  <../id>[7,.].Tipo(\"<>['|','|']\")\\;\\n<>['|'8,'|']!=\"\"?x:y;", text, tree.Root));
}
BENCHMARK(BM_ConfigurationText);

}  // namespace

BENCHMARK_MAIN();
