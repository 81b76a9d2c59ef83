// The last step of note [builder shape]: the toplevel objects that belong to the classes of
// other toplevels. GtkBuilder builds every object at the top of the file and lets one name
// another by id; a module has one class per toplevel, whose members are all it has, so an
// object that a class uses is built inside it.
#include <set>
#include <unordered_map>

#include "builder/builder_internal.h"

namespace Vorn::Builder_Internal {
namespace {

// The ids that the elements under (and at) Top name: object properties, accelerator groups,
// the objects of signals, size groups' members, the UI manager that builds a widget. A
// property whose text happens to be an id counts too: at worst its object is one member more.
std::vector<std::string> Names_In(xmlNodePtr Top) {
  std::vector<std::string> names;
  std::vector<xmlNodePtr> nodes = Descendants(Top);
  nodes.insert(nodes.begin(), Top);
  for (xmlNodePtr node : nodes) {
    if (Named(node, "property")) {
      names.push_back(Text_Of(node));
    } else if (Named(node, "group") || Named(node, "member")) {
      names.push_back(Attribute(node, "name"));
    } else if (Named(node, "signal")) {
      names.push_back(Attribute(node, "object"));
    } else if (Named(node, "widget")) {
      names.push_back(Attribute(node, "constructor"));
    }
  }
  return names;
}

bool Is_Other(Class_Kind Kind) { return Kind == Class_Kind::kObject || Kind == Class_Kind::kUnknown; }

struct Toplevel {
  xmlNodePtr Element;
  Class_Kind Kind;
  std::set<std::size_t> Names;  // the other toplevels whose objects it names
  bool Named_By_Another = false;
  bool Names_Widgets = false;  // some of them are widgets or windows
};

std::vector<Toplevel> Toplevels_Of(xmlNodePtr Root, const Kind_Of_Class& Kind_Of) {
  std::vector<Toplevel> toplevels;
  std::unordered_map<std::string, std::size_t> owner;  // every id, to its toplevel
  for (xmlNodePtr top : Children_Named(Root, "widget")) {
    const std::size_t index = toplevels.size();
    toplevels.push_back({top, Kind_Of(Attribute(top, "class")), {}, false, false});
    owner.emplace(Attribute(top, "id"), index);
    for (xmlNodePtr node : Descendants(top)) {
      if (Named(node, "widget") && Has_Attribute(node, "id")) owner.emplace(Attribute(node, "id"), index);
    }
  }
  for (std::size_t index = 0; index < toplevels.size(); ++index) {
    for (const std::string& name : Names_In(toplevels[index].Element)) {
      const auto found = owner.find(name);
      if (found == owner.end() || found->second == index) continue;
      toplevels[index].Names.insert(found->second);
      toplevels[found->second].Named_By_Another = true;
    }
  }
  for (Toplevel& top : toplevels) {
    for (std::size_t named : top.Names) {
      if (!Is_Other(toplevels[named].Kind)) top.Names_Widgets = true;
    }
  }
  return toplevels;
}

// See note [builder shape]: what another class takes in.
bool Taken_In(const Toplevel& Top) {
  if (Top.Kind == Class_Kind::kWindow) return false;
  return Top.Named_By_Another || (Is_Other(Top.Kind) && Top.Names_Widgets);
}

// The objects taken in that a staying toplevel uses, directly or through one another, in the
// order of the file.
std::set<std::size_t> Used_By(std::size_t Keeper, const std::vector<Toplevel>& Toplevels) {
  std::set<std::size_t> used;
  std::vector<std::size_t> pending = {Keeper};
  while (!pending.empty()) {
    const std::size_t current = pending.back();
    pending.pop_back();
    for (std::size_t other = 0; other < Toplevels.size(); ++other) {
      if (other == Keeper || used.count(other) || !Taken_In(Toplevels[other])) continue;
      if (Toplevels[current].Names.count(other) || Toplevels[other].Names.count(current)) {
        used.insert(other);
        pending.push_back(other);
      }
    }
  }
  return used;
}

// The first element child of Element, or null.
xmlNodePtr First_Element(xmlNodePtr Element) {
  for (xmlNodePtr child = Element->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) return child;
  }
  return nullptr;
}

}  // namespace

void Take_In_Used_Objects(xmlNodePtr Root, const Kind_Of_Class& Kind_Of) {
  const std::vector<Toplevel> toplevels = Toplevels_Of(Root, Kind_Of);
  for (std::size_t keeper = 0; keeper < toplevels.size(); ++keeper) {
    if (Taken_In(toplevels[keeper]) || toplevels[keeper].Kind == Class_Kind::kObject) continue;
    xmlNodePtr element = toplevels[keeper].Element;
    const xmlNodePtr first = First_Element(element);
    for (std::size_t used : Used_By(keeper, toplevels)) {
      xmlNodePtr copy = xmlDocCopyNode(toplevels[used].Element, Root->doc, 1);
      if (first) {
        xmlAddPrevSibling(first, copy);
      } else {
        xmlAddChild(element, copy);
      }
    }
  }
  // An object that is no widget is never a class of its own: one that no class uses is left
  // out, as a program that never asks GtkBuilder for it never sees it.
  for (const Toplevel& top : toplevels) {
    if (!Taken_In(top) && top.Kind != Class_Kind::kObject) continue;
    xmlUnlinkNode(top.Element);
    xmlFreeNode(top.Element);
  }
}

}  // namespace Vorn::Builder_Internal
