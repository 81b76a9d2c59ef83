// Micro-benchmarks of the hot paths of a conversion, each beside the plain form it replaces
// where there is one: path queries, condition evaluation, template expansion, rule choice with
// the built-in rules, block filing and the output conversions.
//   build/bench/vorn-hot-paths [--benchmark_filter=REGEX]
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "output/charset.h"
#include "output/merge.h"
#include "paths/search.h"
#include "paths/search_index.h"
#include "rules/built_in.h"
#include "rules/dispatch.h"
#include "rules/rule_index.h"
#include "rules/unpack_rules.h"
#include "template/expand.h"
#include "template/compiled.h"
#include "tests/test_util.h"
#include "walk/block_filer.h"

namespace {

// The node lookups in Fixture depend on this shape. The text property has to stay the last
// property of the entry, and the packing has to stay beside the entry's widget, because the
// benchmarks start their paths from those nodes.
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
            <signal name="changed" handler="on_codigo_changed"/>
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

// Looks at direct children only and returns the first match. The element test passes over the
// whitespace text nodes that the indentation leaves in the tree. A null Parent gives null, so
// calls can be nested without a check between them.
xmlNodePtr Find(xmlNodePtr Parent, const char* Name) {
  for (xmlNodePtr node = Parent ? Parent->children : nullptr; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE &&
        std::strcmp(reinterpret_cast<const char*>(node->name), Name) == 0) {
      return node;
    }
  }
  return nullptr;
}

// Same walk as Find, but it goes on to the end of the siblings, so the last match wins.
xmlNodePtr Last(xmlNodePtr Parent, const char* Name) {
  xmlNodePtr last = nullptr;
  for (xmlNodePtr node = Parent ? Parent->children : nullptr; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE &&
        std::strcmp(reinterpret_cast<const char*>(node->name), Name) == 0) {
      last = node;
    }
  }
  return last;
}

// Each initializer reads members declared above it, so the order of declaration matters: Xml must
// be parsed before Root, and Box must be known before Entry_Child.
struct Fixture {
  Vorn::Test::Parsed_Xml Xml{kWindow};
  xmlNodePtr Root = Xml.Root();
  xmlNodePtr Window = Find(Root, "widget");
  xmlNodePtr Box = Find(Find(Window, "child"), "widget");
  // This is the child element itself, not the widget in it: packing is a sibling of that widget,
  // so a path such as packing/property/name has to start here.
  xmlNodePtr Entry_Child = Find(Box, "child");
  xmlNodePtr Entry = Find(Entry_Child, "widget");
  // The entry has three properties, visible, can_focus and text; Last picks the third, the one
  // with the fields separated by '|'.
  xmlNodePtr Text = Last(Entry, "property");
  xmlNodePtr Signal = Find(Entry, "signal");
};

// Built on the first call and shared after that. The benchmarks call it ahead of their loops, so
// parsing is never timed.
Fixture& Tree() {
  static Fixture fixture;
  return fixture;
}

// The built-in rule document, unpacked and read by a rule index as a conversion reads it.
struct Built_In_Rules {
  // Members are destroyed in reverse order: Index goes before the Context it was given, and
  // Context before the Document it was created on.
  std::unique_ptr<char[]> Buffer;
  unsigned Length = 0;
  Vorn::Xml_Document Document;
  Vorn::Xpath_Context Context;
  std::unique_ptr<Vorn::Rule_Index> Index;

  Built_In_Rules() {
    // A true result means failure here. Leaving early keeps Index null, which is what Choose_Rule
    // tests before it uses the rules.
    if (Vorn::Unpack_Rules(Comprimido, Comprimido_Length, Buffer, Length)) return;
    Document.reset(xmlReadMemory(Buffer.get(), static_cast<int>(Length), "rules.xml", nullptr, 0));
    if (!Document) return;
    Context.reset(xmlXPathNewContext(Document.get()));
    Index = std::make_unique<Vorn::Rule_Index>(Context.get());
  }
};

Built_In_Rules& Rules() {
  static Built_In_Rules rules;
  return rules;
}

// Written for a child element: both packing benchmarks expand it at Entry_Child, whose widget and
// packing children the paths name.
const char* kPackTemplate =
    "  <../id>.pack_start(<widget/id>[1,6]=\"Vorn__\"?<widget/class>=\"GtkScrolledWindow\"?"
    "<widget/child/widget/id>[7,.]:<widget/id>[7,.];:<widget/id>;, "
    "<packing/property/name=\"expand\"?./;>=\"True\"?true:false;, "
    "<packing/property/name=\"fill\"?./;>=\"True\"?true:false;, "
    "<packing/property/name=\"padding\"?./;>);\\n";
// Expanded at the text property of the entry, so ../id is the id of the widget around it,
// Vorn__codigo.
const char* kConfigurationTemplate =
    "<../id>=\"Vorn__*\"?<>['|'8,'|']!=\"\"?  <../id>[7,.].Liga_Tabela(<>['|'8,'|'])\\;\\n:;:;";

void BM_PathQuery_Plain(benchmark::State& State) {
  Fixture& tree = Tree();
  for (auto _ : State) {
    // Both strings are made afresh in each pass, so their construction is part of the plain time
    // and no result carries over to the next pass.
    std::string name, value = "expand";
    Vorn::PropSearch("packing/property/name", tree.Entry_Child, tree.Root, name, value, "./");
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_PathQuery_Plain);

void BM_PathQuery_Prepared(benchmark::State& State) {
  Fixture& tree = Tree();
  // Prepared once outside the loop, so only Find is timed. The arguments must stay those of the
  // plain benchmark for the two times to compare.
  const Vorn::Compiled_Search search("packing/property/name", "expand", "./");
  for (auto _ : State) benchmark::DoNotOptimize(search.Find(tree.Entry_Child, tree.Root));
}
BENCHMARK(BM_PathQuery_Prepared);

// The answer kept for the element: what the second and later askers of a search pay.
void BM_PathQuery_Answered(benchmark::State& State) {
  Fixture& tree = Tree();
  Vorn::Search_Index table;
  const std::size_t search = table.Add("packing/property/name", "expand", "./");
  // Called once, ahead of the loop: the first pass finds the answer and later passes ask again for
  // the same element. Inside the loop it would start the element anew in each pass.
  table.Begin_Element();
  for (auto _ : State) benchmark::DoNotOptimize(table.Find(search, tree.Entry_Child, tree.Root));
}
BENCHMARK(BM_PathQuery_Answered);

void BM_Condition_Plain(benchmark::State& State) {
  Fixture& tree = Tree();
  for (auto _ : State) {
    benchmark::DoNotOptimize(
        Vorn::PrepareOutput("<class>[1,6]=\"GtkEnt\"", tree.Entry, tree.Root, true));
  }
}
BENCHMARK(BM_Condition_Plain);

void BM_Condition_Prepared(benchmark::State& State) {
  Fixture& tree = Tree();
  const Vorn::Compiled_Condition condition("<class>[1,6]=\"GtkEnt\"");
  for (auto _ : State) benchmark::DoNotOptimize(condition.Holds(tree.Entry, tree.Root));
}
BENCHMARK(BM_Condition_Prepared);

void BM_PackingTemplate_Plain(benchmark::State& State) {
  Fixture& tree = Tree();
  for (auto _ : State) {
    benchmark::DoNotOptimize(Vorn::MakeOutput(kPackTemplate, tree.Entry_Child, tree.Root));
  }
}
BENCHMARK(BM_PackingTemplate_Plain);

void BM_PackingTemplate_Prepared(benchmark::State& State) {
  Fixture& tree = Tree();
  const Vorn::Compiled_Template compiled(kPackTemplate);
  // Kept outside the loop so that all passes work in the same buffers instead of making new ones.
  Vorn::Compiled_Template::Buffers work;
  for (auto _ : State) {
    benchmark::DoNotOptimize(compiled.Make(tree.Entry_Child, tree.Root, work).size());
  }
}
BENCHMARK(BM_PackingTemplate_Prepared);

void BM_ConfigurationText_Plain(benchmark::State& State) {
  Fixture& tree = Tree();
  for (auto _ : State) {
    benchmark::DoNotOptimize(Vorn::MakeOutput(kConfigurationTemplate, tree.Text, tree.Root));
  }
}
BENCHMARK(BM_ConfigurationText_Plain);

void BM_ConfigurationText_Prepared(benchmark::State& State) {
  Fixture& tree = Tree();
  const Vorn::Compiled_Template compiled(kConfigurationTemplate);
  Vorn::Compiled_Template::Buffers work;
  for (auto _ : State) benchmark::DoNotOptimize(compiled.Make(tree.Text, tree.Root, work).size());
}
BENCHMARK(BM_ConfigurationText_Prepared);

// Choosing the rule of an element among the built-in rules of its name: every rule in order,
// then with the runs of the rule group.
void Choose_Rule(benchmark::State& State, xmlNodePtr Fixture::*Element, bool By_Runs) {
  Fixture& tree = Tree();
  Built_In_Rules& rules = Rules();
  // Index is null when the rules could not be unpacked or parsed; the benchmark is then reported
  // as an error rather than timed.
  if (!rules.Index) {
    State.SkipWithError("the built-in rules did not unpack");
    return;
  }
  // The element comes as a pointer to member, so the captures below can name a node at
  // registration, before the fixture exists.
  xmlNodePtr element = tree.*Element;
  Vorn::Rule_Group& group = rules.Index->Rules_For(element->name);
  for (auto _ : State) {
    // Starts the element anew in each pass, for both ways of choosing; otherwise answers kept from
    // one pass would make the next look cheaper than a real element.
    rules.Index->Searches().Begin_Element();
    if (By_Runs) {
      benchmark::DoNotOptimize(Vorn::Select_Rule(group, element, tree.Root));
    } else {
      benchmark::DoNotOptimize(Vorn::First_Rule_That_Holds(group.Rules, element, tree.Root));
    }
  }
}
BENCHMARK_CAPTURE(Choose_Rule, widget_in_order, &Fixture::Entry, false);
BENCHMARK_CAPTURE(Choose_Rule, widget_by_runs, &Fixture::Entry, true);
BENCHMARK_CAPTURE(Choose_Rule, property_in_order, &Fixture::Text, false);
BENCHMARK_CAPTURE(Choose_Rule, property_by_runs, &Fixture::Text, true);
BENCHMARK_CAPTURE(Choose_Rule, packing_child_in_order, &Fixture::Entry_Child, false);
BENCHMARK_CAPTURE(Choose_Rule, packing_child_by_runs, &Fixture::Entry_Child, true);
BENCHMARK_CAPTURE(Choose_Rule, signal_by_runs, &Fixture::Signal, true);

// Filing distinct handler declarations into an exclusive section that grows with them.
void BM_FileExclusiveBlocks(benchmark::State& State) {
  const Vorn::Block_Name name = Vorn::Cut_Block_Name("h..50..exclusive");
  for (auto _ : State) {
    // A new list and filer in each pass, so each one grows the section from empty to the full
    // count.
    std::vector<Vorn::Blocks_Structure> list;
    Vorn::Block_Filer filer(list);
    for (int i = 0; i < State.range(0); ++i) {
      filer.File(name, "    void on_button" + std::to_string(i) + "_clicked();\n");
    }
    filer.Finish();
    benchmark::DoNotOptimize(list.size());
  }
  State.SetComplexityN(State.range(0));
}
// Runs with 1024, 4096 and 16384 blocks and fits a growth curve to the times, which shows whether
// the cost per block rises with the section.
BENCHMARK(BM_FileExclusiveBlocks)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();

std::string Generated_Source(std::size_t Lines) {
  std::string text;
  for (std::size_t i = 0; i < Lines; ++i) {
    // The two accented letters take two bytes each in UTF-8 and one in Latin-1, so every line
    // shrinks when converted. The last escape ends at the "o" because that is not a hex digit; a
    // letter from a to f there would be read as part of it.
    text += "  button" + std::to_string(i) + ".property_label() = TXT(\"Op\xC3\xA7\xC3\xA3o\");\n";
  }
  return text;
}

void BM_EscapeAndConvert(benchmark::State& State) {
  const std::string text = Generated_Source(static_cast<std::size_t>(State.range(0)));
  for (auto _ : State) {
    // The conversion overwrites its argument, so each pass needs its own escaped string, and the
    // escaping is timed with it.
    std::string bytes = Vorn::Escape_For_Latin1(text);
    if (Vorn::Utf8_To_Latin1_In_Place(bytes)) State.SkipWithError("no conversion");
    benchmark::DoNotOptimize(bytes.size());
  }
  // Counts the UTF-8 input, not the shorter output. The argument of 16384 is a number of lines,
  // not of bytes.
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * text.size()));
}
BENCHMARK(BM_EscapeAndConvert)->Arg(1 << 14);

void BM_MergeCallbacksIntoNewFile(benchmark::State& State) {
  std::string block;
  for (int i = 0; i < State.range(0); ++i) {
    // The number makes each callback name distinct, and the class before :: is the same Janela
    // that is passed to Merge_Callbacks.
    block += "\nvoid Janela::on_button" + std::to_string(i) +
             "_clicked(){\n  RASTRO(\"Iniciando...\");\n  // Insira aqui seu codigo\n}\n";
  }
  for (auto _ : State) benchmark::DoNotOptimize(Vorn::Merge_Callbacks(block, "", "Janela").size());
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_MergeCallbacksIntoNewFile)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace; it also reads the
// --benchmark_filter option.
BENCHMARK_MAIN();
