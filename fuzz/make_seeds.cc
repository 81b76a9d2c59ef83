// Writes the seed inputs that come from the rule document: every condition list and block
// template as a template seed, and every expression in them as a path seed, each behind the
// selector of a window element of the rule's name.
//   vorn-fuzz-seeds RULES.xml TEMPLATE_SEEDS_DIR PATH_SEEDS_DIR   (both folders must exist)
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <string>

#include "fuzz/fuzz_window.h"

namespace {

class Seed_Writer {
 public:
  explicit Seed_Writer(std::string Folder) : Folder(std::move(Folder)) {}

  void Write(std::uint8_t Selector, const std::string& Text) {
    char name[32];
    std::snprintf(name, sizeof name, "/rules-%05d", ++Count);
    const std::string path = Folder + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fputc(Selector, file);
    std::fwrite(Text.data(), 1, Text.size(), file);
    std::fclose(file);
  }

 private:
  std::string Folder;
  int Count = 0;
};

const char* First_Text(xmlNodePtr Element) {
  return Element->children && Element->children->content
             ? reinterpret_cast<const char*>(Element->children->content)
             : nullptr;
}

// The next c at or after From that is not directly behind a backslash, or npos.
std::size_t Find_Unescaped(const std::string& Text, char C, std::size_t From) {
  for (std::size_t i = From; i < Text.size(); ++i) {
    if (Text[i] == C && (i == From || Text[i - 1] != '\\')) return i;
  }
  return std::string::npos;
}

// Each <...> of a template as a path seed: path NUL pattern NUL follow-up, as the expander
// would hand them to the search (roughly: the seeds only need to be close).
void Write_Paths(Seed_Writer& Paths, std::uint8_t Selector, const std::string& Template) {
  for (std::size_t open = Find_Unescaped(Template, '<', 0); open != std::string::npos;
       open = Find_Unescaped(Template, '<', open + 1)) {
    const std::size_t close = Find_Unescaped(Template, '>', open + 1);
    if (close == std::string::npos) return;
    std::string inner = Template.substr(open + 1, close - open - 1);
    const std::size_t equal = Find_Unescaped(inner, '=', 0);
    if (equal != std::string::npos) {
      const std::size_t quote = inner.find('"', equal);
      const std::size_t end_quote = quote == std::string::npos ? quote : inner.find('"', quote + 1);
      const std::size_t question =
          end_quote == std::string::npos ? end_quote : inner.find('?', end_quote);
      const std::size_t semicolon =
          question == std::string::npos ? question : inner.find(';', question);
      if (semicolon != std::string::npos) {
        inner = inner.substr(0, equal) + '\0' + inner.substr(quote + 1, end_quote - quote - 1) +
                '\0' + inner.substr(question + 1, semicolon - question - 1);
      }
    }
    Paths.Write(Selector, inner);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RULES.xml TEMPLATE_SEEDS_DIR PATH_SEEDS_DIR\n", argv[0]);
    return 2;
  }
  xmlDocPtr rules = xmlReadFile(argv[1], nullptr, 0);
  if (!rules) return 1;
  const Vorn::Fuzz::Window window;
  Seed_Writer templates(argv[2]);
  Seed_Writer paths(argv[3]);
  for (xmlNodePtr rule = xmlDocGetRootElement(rules)->children; rule; rule = rule->next) {
    if (rule->type != XML_ELEMENT_NODE) continue;
    const std::uint8_t selector = window.Selector_Of(reinterpret_cast<const char*>(rule->name));
    if (const char* conditions = First_Text(rule)) {
      templates.Write(selector, conditions);
      Write_Paths(paths, selector, conditions);
    }
    for (xmlNodePtr block = rule->children; block; block = block->next) {
      if (block->type != XML_ELEMENT_NODE) continue;
      if (const char* text = First_Text(block)) {
        templates.Write(selector, text);
        Write_Paths(paths, selector, text);
      }
    }
  }
  xmlFreeDoc(rules);
  return 0;
}
