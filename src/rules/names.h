// The name pass: the C++ names of a conversion's elements, methods and pictures.
#ifndef VORN_RULES_NAMES_H
#define VORN_RULES_NAMES_H

#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/rule_model.h"
#include "template/context.h"
#include "template/cpp_naming.h"

namespace Vorn {

// What the name pass takes from the rule document's names declaration.
struct Names_Setting {
  std::string Element = "widget";  // the elements that get names
  std::string Id = "id";           // the attribute their names come from
  std::string Signal = "signal";   // the elements whose attribute Handler names a method
  std::string Handler = "handler";
  std::string Strip;      // a prefix that a wanted name loses (the framework's components)
  std::string Signature;  // an expression that tells a method's overloads apart
  std::string Result;     // an expression for what a method returns: see note [names]
  std::vector<std::string> Reserved;  // words, or prefixes when they end in '*'
  // The properties (`property` elements by their `name`) whose values are picture files, whose
  // inline data get names of the module's own: see note [picture names].
  std::vector<std::string> Pictures;
  // The properties whose text names a method of the class, as a handler does (a Custom
  // widget's creation function); see note [names].
  std::vector<std::string> Methods;
};

// The setting a compiled document's names declaration gives (note [rule model]).
Names_Setting Names_Setting_Of(const Names_Model& Model);

// note [names]: every element that gets a name, every method a handler names and the module
// become C++ names. A name that is already a valid C++ name and not reserved stays exactly as
// it is: hand-written code uses it. Any other is mapped, the same way on every run: each
// character that cannot stand in a name becomes '_'; a name that would begin with a digit,
// with "__" or with '_' and a capital letter, or with a reserved prefix, gets "id_" in front;
// a reserved word gets '_' behind; an empty one is "id". Within one class (a toplevel and
// the elements under it) names are given in two rounds in document order, first to the
// names that need no mapping, then to the others; a name already given gets "_2", "_3", ...
// behind until it is free. The classes of the toplevels share one such scope. Methods are
// named after every element of their class: the same handler is always the same method, but
// for one case C++ cannot declare: signals of one signature and two results. The handler's
// signals of a later result then name a method of their own, the handler's name given again
// (so "_2" behind it), since no code could have used a method that never compiled. A property
// that names a method (Names_Setting::Methods) names one of its own, after every handler's
// method: one function is one method wherever it is named, and a handler keeps its name.
class Names {
 public:
  void Compute(xmlNodePtr Root, const Names_Setting& Setting, const Expansion_Context* Context);
  // The name of a named element (of a toplevel: its class), or null.
  const std::string* Of_Element(xmlNodePtr Element) const;
  // The method a handler element names in its class, or null.
  const std::string* Of_Handler(xmlNodePtr Signal) const;
  // The method a property of Names_Setting::Methods names in its class, or null.
  const std::string* Of_Method(xmlNodePtr Property) const;
  // True when the handler's method is given more than one signature in its class.
  bool Overloaded(xmlNodePtr Signal) const;
  // The name of the widget whose id is Id in the class of the toplevel that holds Element (the
  // last of them, as libglade finds a widget by its name), or null.
  const std::string* Of_Id(xmlNodePtr Element, std::string_view Id) const;
  const Names_Setting& Setting() const { return Used_Setting; }
  // The name of a picture file's inline data, or null for a file no picture property holds.
  const std::string* Of_Picture(std::string_view File) const;
  // The number of picture files the module names.
  std::size_t Picture_Count() const { return Pictures.size(); }
  // A value as a C++ name without a scope: the mapping above without the numbers.
  std::string Standalone(std::string_view Value) const { return Naming.Standalone(Value); }
  bool Is_Reserved(std::string_view Name) const { return Naming.Is_Reserved(Name); }

 private:
  struct Method {
    std::string Name;
    bool Overloaded = false;
  };
  Names_Setting Used_Setting;
  Cpp_Naming Naming;  // by the setting's reserved words
  std::unordered_map<xmlNodePtr, std::string> Elements;
  // For each toplevel, its widgets' names by their ids.
  std::unordered_map<xmlNodePtr, std::unordered_map<std::string, std::string>> By_Id;
  std::unordered_map<xmlNodePtr, const Method*> Handlers;
  std::unordered_map<xmlNodePtr, const Method*> Named_Methods;  // by their properties
  std::vector<std::unique_ptr<Method>> Methods;
  std::unordered_map<std::string, std::string> Pictures;
  void Name_Pictures(xmlNodePtr Root);
  std::vector<xmlNodePtr> Properties_Naming_Methods(xmlNodePtr Toplevel) const;
};

}  // namespace Vorn

#endif
