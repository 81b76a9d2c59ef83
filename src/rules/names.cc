// The names that generated code gives elements and methods; see note [names].
#include "rules/names.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <unordered_set>

#include "model/attributes.h"
#include "paths/trim.h"
#include "template/compiled.h"
#include "template/cpp_naming.h"

namespace Vorn {

// The lists are assigned by range, which converts item by item, so the model and the setting may
// hold different string types.
Names_Setting Names_Setting_Of(const Names_Model& Model) {
  Names_Setting setting;
  setting.Element = Model.Element;
  setting.Id = Model.Id;
  setting.Signal = Model.Signal;
  setting.Handler = Model.Handler;
  setting.Strip = Model.Strip;
  setting.Signature = Model.Signature;
  setting.Result = Model.Result;
  setting.Reserved.assign(Model.Reserved.begin(), Model.Reserved.end());
  setting.Pictures.assign(Model.Pictures.begin(), Model.Pictures.end());
  setting.Methods.assign(Model.Methods.begin(), Model.Methods.end());
  return setting;
}
namespace {

// The elements named Name under Node, in document order, each before those inside it.
void Collect(xmlNodePtr Node, const std::string& Name, std::vector<xmlNodePtr>& Found) {
  // In libxml2 the child of an entity reference is the entity's declaration, not content of the
  // element, so such a node is taken to have no children.
  for (xmlNodePtr child = Node->type == XML_ENTITY_REF_NODE ? nullptr : Node->children; child;
       child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (Is_Element_Named(child, Name)) Found.push_back(child);
    Collect(child, Name, Found);
  }
}

// A property's text, trimmed as a path's value is.
std::string Text_Of(xmlNodePtr Property) {
  // libxml2 returns an allocated copy here, which must be released with xmlFree after the trimmed
  // text has been copied out of it.
  xmlChar* content = xmlNodeGetContent(Property);
  std::string text(Trim_Ctrl_Chars(content ? reinterpret_cast<const char*>(content) : ""));
  xmlFree(content);
  return text;
}

// Gives each wanted name a name that is free in Taken, in two rounds (note [names]).
class Name_Giver {
 public:
  // Both references must outlive the giver. Taken may hold names beforehand and keeps those given,
  // so a later giver on the same set avoids them.
  Name_Giver(const Names& Mapping, std::unordered_set<std::string>& Taken)
      : Mapping(Mapping), Taken(Taken) {}

  std::vector<std::string> Give(const std::vector<std::string>& Wanted) {
    std::vector<std::string> given(Wanted.size());
    std::vector<std::string> standalone(Wanted.size());
    // Names that need no change are settled first, so that an earlier name which has to be altered
    // cannot take them. If "a-b" maps to "a_b", the wanted names "a-b" and "a_b" give "a_b_2" and
    // "a_b".
    for (std::size_t i = 0; i < Wanted.size(); ++i) {
      standalone[i] = Mapping.Standalone(Wanted[i]);
      if (standalone[i] == Wanted[i] && Taken.insert(Wanted[i]).second) given[i] = Wanted[i];
    }
    for (std::size_t i = 0; i < Wanted.size(); ++i) {
      if (given[i].empty()) given[i] = Free_Name(standalone[i]);
    }
    return given;
  }

 private:
  std::string Free_Name(const std::string& Base) {
    // The insertion both tests a name and claims it. With "ok" and "ok_2" taken, the base "ok"
    // yields "ok_3".
    if (Taken.insert(Base).second) return Base;
    for (std::size_t number = 2;; ++number) {
      std::string candidate = Base + "_" + std::to_string(number);
      if (Taken.insert(candidate).second) return candidate;
    }
  }

  const Names& Mapping;
  std::unordered_set<std::string>& Taken;
};

}  // namespace

// Rebuilds every mapping from the tree under Root, so pointers handed out earlier by the Of_
// methods must not be kept across a call. Within a toplevel, members are named before methods, and
// handlers' methods before those named by properties; changing that order changes which name gets
// a number on a clash.
void Names::Compute(xmlNodePtr Root, const Names_Setting& Setting,
                    const Expansion_Context* Context) {
  // Name_Pictures and Properties_Naming_Methods read this copy instead of the parameter, so it
  // must be set before either is called.
  Used_Setting = Setting;
  Naming = Cpp_Naming(Used_Setting.Reserved);
  Elements.clear();
  By_Id.clear();
  // Handlers and Named_Methods point to objects that Methods owns, so they are emptied together
  // with it.
  Handlers.clear();
  Named_Methods.clear();
  Methods.clear();
  Pictures.clear();
  if (!Root) return;
  Name_Pictures(Root);
  std::optional<Compiled_Expression> signature;
  if (!Setting.Signature.empty()) signature.emplace(Setting.Signature, Context);
  std::optional<Compiled_Expression> result;
  if (!Setting.Result.empty()) result.emplace(Setting.Result, Context);

  auto wanted_of = [&Setting](xmlNodePtr Element) {
    std::string wanted = Attribute(Element, Setting.Id);
    // With Strip "app_", the id "app_ok" asks for the name "ok". By_Id is still keyed by the whole
    // id.
    if (!Setting.Strip.empty() && wanted.compare(0, Setting.Strip.size(), Setting.Strip) == 0) {
      wanted.erase(0, Setting.Strip.size());
    }
    return wanted;
  };

  std::vector<xmlNodePtr> toplevels;
  for (xmlNodePtr child = Root->children; child; child = child->next) {
    if (Is_Element_Named(child, Setting.Element)) toplevels.push_back(child);
  }
  std::vector<std::string> wanted;
  for (xmlNodePtr toplevel : toplevels) wanted.push_back(wanted_of(toplevel));
  // Class names must differ from one another across the document, while each toplevel starts a new
  // set for its members, so two classes may both have a member "ok".
  std::unordered_set<std::string> classes;
  const std::vector<std::string> class_names = Name_Giver(*this, classes).Give(wanted);

  for (std::size_t t = 0; t < toplevels.size(); ++t) {
    Elements[toplevels[t]] = class_names[t];
    // A member may not bear the name of its class.
    std::unordered_set<std::string> taken{class_names[t]};
    std::vector<xmlNodePtr> members;
    Collect(toplevels[t], Setting.Element, members);
    wanted.clear();
    for (xmlNodePtr member : members) wanted.push_back(wanted_of(member));
    const std::vector<std::string> given = Name_Giver(*this, taken).Give(wanted);
    std::unordered_map<std::string, std::string>& by_id = By_Id[toplevels[t]];
    by_id[Attribute(toplevels[t], Setting.Id)] = class_names[t];
    // When members share an id, By_Id keeps the name of the last one, while Elements holds the
    // name of each.
    for (std::size_t i = 0; i < members.size(); ++i) {
      Elements[members[i]] = given[i];
      by_id[Attribute(members[i], Setting.Id)] = given[i];
    }

    std::vector<xmlNodePtr> signals;
    Collect(toplevels[t], Setting.Signal, signals);
    // A method is a handler, or a handler's signals of one signature and a later result.
    std::vector<std::string> handlers;
    std::vector<std::size_t> method_number_of(signals.size());
    std::map<std::pair<std::string, std::string>, std::size_t> method_number;
    std::map<std::pair<std::string, std::string>, std::string> first_result;
    std::vector<std::string> signature_of(signals.size());
    for (std::size_t s = 0; s < signals.size(); ++s) {
      const std::string handler = Attribute(signals[s], Setting.Handler);
      if (signature) signature_of[s] = signature->Evaluate(signals[s], Root);
      const std::string returned = result ? result->Evaluate(signals[s], Root) : "";
      // The first result seen for a handler and signature becomes the plain variant. Take the
      // handler "go" with signature S returning "void", then S returning "bool", then T returning
      // "bool": the variants are "", "bool" and "", so the first and third signals share method 0
      // and the second gets method 1.
      const auto first = first_result.emplace(std::make_pair(handler, signature_of[s]), returned);
      const std::string variant = first.first->second == returned ? "" : returned;
      const auto number = method_number.emplace(std::make_pair(handler, variant), handlers.size());
      // The number was taken from the size before this push, so pushing only for a new pair keeps
      // numbers and positions equal. A second variant pushes the same handler name again, and
      // Name_Giver then tells the two apart by a number.
      if (number.second) handlers.push_back(handler);
      method_number_of[s] = number.first->second;
    }
    // The methods that properties name, after the handlers': one function, one method.
    const std::vector<xmlNodePtr> naming = Properties_Naming_Methods(toplevels[t]);
    std::vector<std::size_t> named_number_of(naming.size());
    std::map<std::string, std::size_t> named_number;
    for (std::size_t p = 0; p < naming.size(); ++p) {
      const std::string function = Text_Of(naming[p]);
      // These numbers carry on after the handlers' in the same list. The map starts empty, so a
      // function with the same text as a handler still gets a method of its own.
      const auto number = named_number.emplace(function, handlers.size());
      if (number.second) handlers.push_back(function);
      named_number_of[p] = number.first->second;
    }
    // The set already holds the class and member names, so no method takes one of them.
    const std::vector<std::string> methods = Name_Giver(*this, taken).Give(handlers);
    std::vector<Method*> method_of;
    std::vector<std::set<std::string>> signatures(handlers.size());
    for (const std::string& name : methods) {
      // Each method is allocated by itself, so the pointers in method_of and in the maps stay
      // valid while the vector grows.
      Methods.push_back(std::make_unique<Method>());
      Methods.back()->Name = name;
      method_of.push_back(Methods.back().get());
    }
    for (std::size_t s = 0; s < signals.size(); ++s) {
      Handlers[signals[s]] = method_of[method_number_of[s]];
      if (signature) signatures[method_number_of[s]].insert(signature_of[s]);
    }
    for (std::size_t i = 0; i < method_of.size(); ++i) {
      // Only distinct signatures count: in the example above method 0 has S and T and is
      // overloaded, method 1 is not. Without a signature expression the sets stay empty and
      // nothing is overloaded.
      method_of[i]->Overloaded = signatures[i].size() > 1;
    }
    for (std::size_t p = 0; p < naming.size(); ++p) {
      Named_Methods[naming[p]] = method_of[named_number_of[p]];
    }
  }
}

std::vector<xmlNodePtr> Names::Properties_Naming_Methods(xmlNodePtr Toplevel) const {
  std::vector<xmlNodePtr> naming;
  if (Used_Setting.Methods.empty()) return naming;
  std::vector<xmlNodePtr> properties;
  // Properties at any depth are gathered in document order, which decides the order in which
  // Compute numbers their methods.
  Collect(Toplevel, "property", properties);
  for (xmlNodePtr property : properties) {
    const std::string name = Attribute(property, "name");
    if (std::find(Used_Setting.Methods.begin(), Used_Setting.Methods.end(), name) !=
        Used_Setting.Methods.end()) {
      naming.push_back(property);
    }
  }
  return naming;
}

// note [picture names]: every picture of a module becomes an array of inline data in the one
// imagens.c of its makefile, named after the file's stem. Two different files of one stem
// ("a.png", "sub/a.png", "a.xpm") would define one name twice, so in document order the first
// file of a stem keeps the stem's name and each other gets "_2", "_3", ... behind, as clashes
// of ids do; the same file is the same name wherever it is used.
void Names::Name_Pictures(xmlNodePtr Root) {
  if (Used_Setting.Pictures.empty()) return;
  std::vector<xmlNodePtr> properties;
  Collect(Root, "property", properties);
  std::unordered_set<std::string> taken;
  for (xmlNodePtr property : properties) {
    const std::string name = Attribute(property, "name");
    if (std::find(Used_Setting.Pictures.begin(), Used_Setting.Pictures.end(), name) ==
        Used_Setting.Pictures.end()) {
      continue;
    }
    xmlChar* content = xmlNodeGetContent(property);
    const std::string file(Trim_Ctrl_Chars(content ? reinterpret_cast<const char*>(content) : ""));
    xmlFree(content);
    if (Pictures.count(file)) continue;
    const std::string stem = As_Picture_Stem(file);
    std::string given = stem;
    // Numbered names are claimed in the same set as stems, so the stems "a", "a_2" and "a" of
    // three files give "a", "a_2" and "a_3".
    for (int number = 2; !taken.insert(given).second; ++number) {
      given = stem + "_" + std::to_string(number);
    }
    Pictures.emplace(file, given);
  }
}

// The key is the trimmed text of the property, so File must be trimmed the same way to be found.
const std::string* Names::Of_Picture(std::string_view File) const {
  const auto found = Pictures.find(std::string(File));
  return found == Pictures.end() ? nullptr : &found->second;
}

// The lookup goes by the node's address, so Element must come from the tree that Compute read, not
// from a copy of it.
const std::string* Names::Of_Element(xmlNodePtr Element) const {
  const auto found = Elements.find(Element);
  return found == Elements.end() ? nullptr : &found->second;
}

// Signals that share a method get a pointer to the same string, held by that method.
const std::string* Names::Of_Handler(xmlNodePtr Signal) const {
  const auto found = Handlers.find(Signal);
  return found == Handlers.end() ? nullptr : &found->second->Name;
}

const std::string* Names::Of_Method(xmlNodePtr Property) const {
  const auto found = Named_Methods.find(Property);
  return found == Named_Methods.end() ? nullptr : &found->second->Name;
}

const std::string* Names::Of_Id(xmlNodePtr Element, std::string_view Id) const {
  xmlNodePtr toplevel = Element;
  // Climbs until the parent is the document's root element, whose own parent is no element. This
  // matches By_Id only when Compute was given that root. From a widget nested in a toplevel it
  // stops at the toplevel; null or the root itself finds no names.
  while (toplevel && toplevel->parent && toplevel->parent->type == XML_ELEMENT_NODE &&
         toplevel->parent->parent && toplevel->parent->parent->type == XML_ELEMENT_NODE) {
    toplevel = toplevel->parent;
  }
  const auto names = By_Id.find(toplevel);
  if (names == By_Id.end()) return nullptr;
  const auto found = names->second.find(std::string(Id));
  return found == names->second.end() ? nullptr : &found->second;
}

// A signal that Compute did not record counts as not overloaded.
bool Names::Overloaded(xmlNodePtr Signal) const {
  const auto found = Handlers.find(Signal);
  return found != Handlers.end() && found->second->Overloaded;
}

}  // namespace Vorn
