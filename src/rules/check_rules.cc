// The check of a rule document: every text a conversion reads, held to the language's form and
// to the document's own tables.
#include "rules/check_rules.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string_view>

#include "model/attributes.h"
#include "rules/block_name.h"
#include "rules/declarations.h"
#include "rules/rule_index.h"
#include "rules/table.h"
#include "template/filters.h"
#include "template/form_check.h"

namespace Vorn {

namespace {

// The declarations the rule document may make besides its rules (note [declarations]).
constexpr const char* kTableElement = "table";
constexpr const char* kDeclarationElements[] = {"names", "scope", "messages"};

std::string Name_Of(xmlNodePtr Node) { return reinterpret_cast<const char*>(Node->name); }

// The text of an element's first child, as the walk reads a rule's list and a block's
// template; null when it has none.
const char* First_Child_Text(xmlNodePtr Node) {
  if (!Node->children) return nullptr;
  return reinterpret_cast<const char*>(Node->children->content);
}

unsigned long Line_Of(xmlNodePtr Node) {
  const long line = xmlGetLineNo(Node);
  return line > 0 ? static_cast<unsigned long>(line) : 0;
}

// The line of byte At of a text that begins on line First.
unsigned long Line_Within(unsigned long First, std::string_view Text, std::size_t At) {
  if (First == 0) return 0;
  At = std::min(At, Text.size());
  return First + static_cast<unsigned long>(std::count(Text.begin(), Text.begin() + At, '\n'));
}

class Rule_Checker {
 public:
  Rule_Checker(xmlNodePtr Root, std::string File) : Root(Root), File(std::move(File)) {
    if (Root) Message_Kind = Read_Declarations(Root).Message_Kind;
    for (xmlNodePtr child = Root ? Root->children : nullptr; child; child = child->next) {
      if (child->type == XML_ELEMENT_NODE && Name_Of(child) == kTableElement) {
        Columns[Attribute(child, "name")] = Words_Of(Attribute(child, "columns"));
      }
    }
  }

  std::vector<Diagnostic> Run() {
    for (xmlNodePtr child = Root ? Root->children : nullptr; child; child = child->next) {
      if (child->type != XML_ELEMENT_NODE) continue;
      const std::string name = Name_Of(child);
      if (name == kTableElement) {
        Check_Table(child);
      } else if (name == "names") {
        Check_Names(child);
      } else if (name == "scope") {
        Check_Text(Attribute(child, "prefix"), Line_Of(child), "the scope's prefix", false);
      } else if (std::find(std::begin(kDeclarationElements), std::end(kDeclarationElements),
                           name) == std::end(kDeclarationElements)) {
        Check_Rule(child);
      }
    }
    return std::move(Found);
  }

 private:
  void Add(unsigned long Line, std::string Text) {
    Found.push_back({Diagnostic::Severity::kError, File, Line, std::move(Text)});
  }

  // The fault of a filter word: a built-in, or a table and one of its columns.
  std::string Filter_Fault(const std::string& Word) const {
    if (Template_Internal::Is_Built_In_Filter(Word)) return "";
    const std::size_t dot = Word.find('.');
    if (dot == std::string::npos) return "unknown filter %" + Word;
    const auto table = Columns.find(Word.substr(0, dot));
    if (table == Columns.end()) return "unknown table in %" + Word;
    const std::string column = Word.substr(dot + 1, Word.find('@') - dot - 1);
    if (std::find(table->second.begin(), table->second.end(), column) == table->second.end()) {
      return "unknown column in %" + Word;
    }
    return "";
  }

  // A template, or a condition list, that begins on line First; What names it in a message.
  void Check_Text(std::string_view Text, unsigned long First, const std::string& What,
                  bool Condition_List) {
    const Form_Report report =
        Condition_List ? Check_Condition_List_Form(Text) : Check_Template_Form(Text);
    if (report.Fault) {
      Add(Line_Within(First, Text, report.Fault->Byte), What + ": " + report.Fault_Text());
    }
    for (const std::string& word : report.Filter_Words) {
      const std::string fault = Filter_Fault(word);
      if (!fault.empty()) Add(First, What + ": " + fault);
    }
  }

  void Check_Rule(xmlNodePtr Rule) {
    const std::string label = "rule <" + Name_Of(Rule) + ">";
    const char* list = First_Child_Text(Rule);
    if (!list) {
      Add(Line_Of(Rule), label + " has no condition list");
      return;
    }
    Check_Text(list, Line_Of(Rule), label + ", its condition list", true);
    for (xmlNodePtr block = Rule->children; block; block = block->next) {
      if (block->type != XML_ELEMENT_NODE) continue;
      const char* text = First_Child_Text(block);
      if (!text) continue;
      const std::string block_label = label + ", block <" + Name_Of(block) + ">";
      Check_Text(text, Line_Of(block), block_label, false);
      // A misspelt level would make the message one of the earlier form, said without its line.
      const Block_Name name = Cut_Block_Name(Name_Of(block));
      if (!Message_Kind.empty() && name.Kind == Message_Kind && !name.Key.empty() &&
          !Is_Message_Level(name.Key)) {
        Add(Line_Of(block), block_label + ": a message's key is its level, warning or note");
      }
    }
  }

  void Check_Names(xmlNodePtr Names) {
    // The signature and the result are expressions, as between the angle brackets.
    for (const char* attribute : {"signature", "result"}) {
      const std::string expression = Attribute(Names, attribute);
      if (expression.empty()) continue;
      Check_Text("<" + expression + ">", Line_Of(Names), "the names' " + std::string(attribute),
                 false);
    }
  }

  void Check_Table(xmlNodePtr Element) {
    const std::string name = Attribute(Element, "name");
    const std::string label = "table " + (name.empty() ? std::string("without a name") : name);
    Table read;
    if (const Error error = Table::Read(Element, read)) Add(Line_Of(Element), error->Text);
    const std::size_t columns = Columns[name].size();
    const char* text = First_Child_Text(Element);
    const std::string_view rows = text ? text : "";
    for (std::size_t start = 0; start < rows.size();) {
      const std::size_t end = std::min(rows.find('\n', start), rows.size());
      const std::string_view row = rows.substr(start, end - start);
      const std::size_t cells =
          static_cast<std::size_t>(std::count(row.begin(), row.end(), '\t')) + 1;
      if (!row.empty() && cells > columns) {
        Add(Line_Within(Line_Of(Element), rows, start),
            label + ": a row of " + std::to_string(cells) + " cells, more than its " +
                std::to_string(columns) + " columns");
      }
      start = end + 1;
    }
    const std::string scope = Attribute(Element, "scope");
    if (!scope.empty()) Check_Text(scope, Line_Of(Element), label + ", its scope", false);
    const std::string inherit = Attribute(Element, "inherit");
    if (!inherit.empty()) {
      const std::string fault = Filter_Fault(inherit);
      if (!fault.empty()) Add(Line_Of(Element), label + ", its inherit: " + fault);
    }
  }

  xmlNodePtr Root;
  std::string File;
  std::string Message_Kind;  // the declared kind of message blocks; empty: none
  std::map<std::string, std::vector<std::string>> Columns;
  std::vector<Diagnostic> Found;
};

}  // namespace

std::vector<Diagnostic> Check_Rules(xmlNodePtr Root, const std::string& File) {
  return Rule_Checker(Root, File).Run();
}

}  // namespace Vorn
