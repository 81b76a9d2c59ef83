// Build-time tool: compiles the assembled rule document with the compiler a run uses for
// --rules (note [rule model]) and writes the model as a C++ source of constant data, which
// defines Vorn::Built_In_Rule_Model(). A run of the built-in rules then parses nothing.
#include <libxml/parser.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rules/compile_rules.h"
#include "rules/tools/tool_files.h"

namespace {

using Vorn::Items_Of;

// Every text once, each with a NUL behind it, as bytes of one array; the model's views are
// positions in it.
class Text_Pool {
 public:
  std::string View(std::string_view Text) {
    auto [found, added] = Places.emplace(std::string(Text), Bytes.size());
    if (added) {
      Bytes.append(Text);
      Bytes += '\0';
    }
    return "T(" + std::to_string(found->second) + ", " + std::to_string(Text.size()) + ")";
  }
  const std::string& All() const { return Bytes; }

 private:
  std::map<std::string, std::size_t> Places;
  std::string Bytes;
};

// The lists of texts of the model (columns, words, conditions) one after the other in one
// array, each list its first place and its length.
class Word_Lists {
 public:
  explicit Word_Lists(Text_Pool& Pool) : Pool(Pool) {}
  std::string List(Items_Of<std::string_view> Words) {
    const std::size_t first = Count;
    for (const std::string_view word : Words) {
      Out += "    " + Pool.View(word) + ",\n";
      ++Count;
    }
    return "{kWords + " + std::to_string(first) + ", " + std::to_string(Words.size()) + "}";
  }
  std::string Source() const { return Out; }

 private:
  Text_Pool& Pool;
  std::string Out;
  std::size_t Count = 0;
};

// An array of numbers, not a string literal: a literal of the pool's length is longer than
// the 65,536 bytes that compilers must take.
std::string Bytes_Of(const std::string& Text) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  constexpr std::size_t kBytesPerLine = 12;
  std::string out;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (i % kBytesPerLine == 0) out += "\n   ";
    const unsigned char byte = static_cast<unsigned char>(Text[i]);
    const char literal[] = {' ', '\'', '\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 15],
                            '\'', ','};
    out.append(literal, sizeof literal);
  }
  return out;
}

std::string Source_Of(const Vorn::Rule_Document_Model& Model) {
  Text_Pool pool;
  Word_Lists words(pool);
  std::string blocks;
  std::size_t block_count = 0;
  std::string rules;
  std::size_t rule_count = 0;
  std::string named;
  for (const Vorn::Named_Rules& name : Model.Rules) {
    const std::size_t first_rule = rule_count;
    for (const Vorn::Rule_Model& rule : name.Rules) {
      const std::size_t first_block = block_count;
      for (const Vorn::Block_Model& block : rule.Blocks) {
        blocks += "    {" + pool.View(block.Name) + ", " + pool.View(block.Text) + "},\n";
        ++block_count;
      }
      rules += std::string("    {") + (rule.Applicable ? "true" : "false") + ", " +
               words.List(rule.Conditions) + ", {kBlocks + " + std::to_string(first_block) +
               ", " + std::to_string(rule.Blocks.size()) + "}},\n";
      ++rule_count;
    }
    named += "    {" + pool.View(name.Name) + ", {kRules + " + std::to_string(first_rule) + ", " +
             std::to_string(name.Rules.size()) + "}},\n";
  }
  std::string tables;
  for (const Vorn::Table_Model& table : Model.Tables) {
    tables += "    {" + pool.View(table.Name) + ", " + words.List(table.Columns) + ", " +
              pool.View(table.Scope) + ", " + pool.View(table.Inherit) + ", " +
              pool.View(table.Subclasses) + ", " + pool.View(table.Split) + ", " +
              pool.View(table.Join) + ", " + pool.View(table.Text) + "},\n";
  }
  const Vorn::Names_Model& names = Model.Names;
  const std::string names_source =
      "{" + pool.View(names.Element) + ", " + pool.View(names.Id) + ", " +
      pool.View(names.Signal) + ", " + pool.View(names.Handler) + ", " + pool.View(names.Strip) +
      ", " + pool.View(names.Signature) + ", " + pool.View(names.Result) + ", " +
      words.List(names.Reserved) + ", " + words.List(names.Pictures) + ", " +
      words.List(names.Methods) + "}";
  const std::string scoped_keys = words.List(Model.Scoped_Keys);
  const std::string scope_prefix = pool.View(Model.Scope_Prefix);
  const std::string message_kind = pool.View(Model.Message_Kind);
  // Each array ends with an item of its own, so that none is empty.
  return "// Generated from the assembled rule document by vorn-compile-rules. Do not edit.\n"
         "#include \"rules/built_in.h\"\n\n"
         "namespace Vorn {\n"
         "namespace {\n\n"
         "constexpr char kPool[] = {" +
         Bytes_Of(pool.All()) +
         "\n    0};\n\n"
         "constexpr std::string_view T(std::size_t At, std::size_t Size) {\n"
         "  return {kPool + At, Size};\n"
         "}\n\n"
         "constexpr std::string_view kWords[] = {\n" +
         words.Source() +
         "    {}};\n\n"
         "constexpr Block_Model kBlocks[] = {\n" +
         blocks +
         "    {}};\n\n"
         "constexpr Rule_Model kRules[] = {\n" +
         rules +
         "    {}};\n\n"
         "constexpr Named_Rules kNamed[] = {\n" +
         named +
         "    {}};\n\n"
         "constexpr Table_Model kTables[] = {\n" +
         tables +
         "    {}};\n\n"
         "}  // namespace\n\n"
         "const Rule_Document_Model& Built_In_Rule_Model() {\n"
         "  static const Rule_Document_Model model{\n"
         "      {kTables, " +
         std::to_string(Model.Tables.size()) + "},\n      " + names_source + ",\n      " +
         scoped_keys + ",\n      " + scope_prefix + ",\n      " + message_kind +
         ",\n      {kNamed, " + std::to_string(Model.Rules.size()) +
         "},\n"
         "      std::string_view(Built_In_Rules_Text, Built_In_Rules_Length)};\n"
         "  return model;\n"
         "}\n\n"
         "}  // namespace Vorn\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s assembled.xml output.cc\n", argv[0]);
    return 1;
  }
  std::string text;
  if (!Vorn::Tools::Read(argv[0], argv[1], text)) return 1;
  xmlDocPtr document = xmlParseMemory(text.data(), static_cast<int>(text.size()));
  if (!document) {
    std::fprintf(stderr, "%s: %s is no XML document\n", argv[0], argv[1]);
    return 1;
  }
  const std::unique_ptr<Vorn::Compiled_Rule_Document> compiled = Vorn::Compile_Rules(document);
  const bool written = Vorn::Tools::Write(argv[0], argv[2], Source_Of(compiled->Model()));
  xmlFreeDoc(document);
  return written ? 0 : 1;
}
