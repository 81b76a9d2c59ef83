#include "rules/rule.h"

#include "rules/compile_rules.h"

namespace Vorn {

Rule Make_Rule(const Rule_Model& Model, Search_Index* Searches,
               const Expansion_Context* Context) {
  Rule rule;
  rule.Searches = Searches;
  rule.Context = Context;
  if (!Model.Applicable) return rule;
  rule.Applicable = true;
  rule.Condition_Texts.assign(Model.Conditions.begin(), Model.Conditions.end());
  // See note [lazy blocks]: the first condition is read for the dispatch now.
  if (!rule.Condition_Texts.empty()) rule.Condition(0);
  rule.Blocks.reserve(Model.Blocks.size());
  for (const Block_Model& block : Model.Blocks) {
    rule.Blocks.push_back({Cut_Block_Name(std::string(block.Name)), block.Text, nullptr});
  }
  return rule;
}

Rule Read_Rule(xmlNodePtr Rule_Element, Search_Index* Searches,
               const Expansion_Context* Context) {
  auto source = std::make_shared<const Rule_Source>(Read_Rule_Source(Rule_Element));
  std::vector<std::string_view> conditions(source->Conditions.begin(), source->Conditions.end());
  std::vector<Block_Model> blocks;
  for (const Rule_Source::Block& block : source->Blocks) blocks.push_back({block.Name, block.Text});
  Rule_Model model;
  model.Applicable = source->Applicable;
  model.Conditions = {conditions.data(), conditions.size()};
  model.Blocks = {blocks.data(), blocks.size()};
  Rule rule = Make_Rule(model, Searches, Context);
  rule.Owned = std::move(source);
  return rule;
}

// See note [lazy blocks]. The conditions are compiled in order, so a condition's place is
// its place in the texts.
const Compiled_Condition& Rule::Compile_Condition_At(std::size_t I) {
  while (Conditions.size() <= I) {
    Conditions.emplace_back(std::string(Condition_Texts[Conditions.size()]), Searches, Context);
  }
  return Conditions[I];
}

// See note [lazy blocks]. A block's text has a NUL behind it (note [rule model]).
const std::vector<Compiled_Template>& Rule::Templates() {
  if (Made) return Compiled;
  Compiled.reserve(Blocks.size());
  for (const Block& block : Blocks) Compiled.emplace_back(block.Text.data(), Searches, Context);
  Made = true;
  return Compiled;
}

}  // namespace Vorn
