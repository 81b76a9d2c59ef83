// The steps of note [builder shape] for what a GtkUIManager makes: its <ui> definitions, read
// as GtkUIManager reads them, and the widgets that the file takes from it by
// constructor="<manager>" (note [ui manager widgets]).
#include <cstring>
#include <unordered_map>

#include "builder/builder_internal.h"

namespace Vorn::Builder_Internal {
namespace {

const xmlChar* Xml(const char* Text) { return reinterpret_cast<const xmlChar*>(Text); }

// Where an element of a UI definition stands, as GtkUIManager's parser tracks it: what may come
// in it follows its documented grammar.
enum class Ui_Place { kStart, kRoot, kMenu, kToolbar, kToolitem, kEmpty };

// The place an element Name opens inside Place, or false when GtkUIManager refuses it there.
bool Place_Inside(Ui_Place Place, const std::string& Name, Ui_Place& Opened) {
  struct Step {
    Ui_Place From;
    const char* Name;
    Ui_Place To;
  };
  static const Step kGrammar[] = {
      {Ui_Place::kStart, "ui", Ui_Place::kRoot},
      {Ui_Place::kRoot, "menubar", Ui_Place::kMenu},
      {Ui_Place::kRoot, "popup", Ui_Place::kMenu},
      {Ui_Place::kRoot, "toolbar", Ui_Place::kToolbar},
      {Ui_Place::kRoot, "accelerator", Ui_Place::kEmpty},
      {Ui_Place::kMenu, "menu", Ui_Place::kMenu},
      {Ui_Place::kMenu, "menuitem", Ui_Place::kEmpty},
      {Ui_Place::kMenu, "separator", Ui_Place::kEmpty},
      {Ui_Place::kMenu, "placeholder", Ui_Place::kMenu},
      {Ui_Place::kToolbar, "toolitem", Ui_Place::kToolitem},
      {Ui_Place::kToolbar, "separator", Ui_Place::kEmpty},
      {Ui_Place::kToolbar, "placeholder", Ui_Place::kToolbar},
      {Ui_Place::kToolitem, "menu", Ui_Place::kMenu},
  };
  for (const Step& step : kGrammar) {
    if (step.From == Place && Name == step.Name) {
      Opened = step.To;
      return true;
    }
  }
  return false;
}

std::string Escaped(const std::string& Text) {
  std::string escaped;
  for (char byte : Text) {
    switch (byte) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += byte;
    }
  }
  return escaped;
}

bool Blank(const xmlChar* Text) {
  for (const xmlChar* byte = Text; byte && *byte; ++byte) {
    if (!std::strchr(" \t\n\r", *byte)) return false;
  }
  return true;
}

// Checks Element and what it holds against the grammar and appends it to Definition, written
// without the blanks between elements; returns the error, none when GtkUIManager takes it.
[[nodiscard]] Error Write_Ui_Element(xmlNodePtr Element, Ui_Place Place,
                                     const std::string& File_Name, std::string& Definition) {
  const std::string name = reinterpret_cast<const char*>(Element->name);
  Ui_Place opened = Ui_Place::kEmpty;
  if (!Place_Inside(Place, name, opened)) {
    return Error_At(File_Name, Element, N_("the UI definition has no place for <%s> in <%s>"),
                    {name, reinterpret_cast<const char*>(Element->parent->name)});
  }
  Definition += "<" + name;
  for (xmlAttrPtr attribute = Element->properties; attribute; attribute = attribute->next) {
    const char* attribute_name = reinterpret_cast<const char*>(attribute->name);
    Definition += std::string(" ") + attribute_name + "=\"" +
                  Escaped(Attribute(Element, attribute_name)) + "\"";
  }
  std::string inner;
  for (xmlNodePtr child = Element->children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
      if (!Blank(child->content)) {
        return Error_At(File_Name, Element, N_("the UI definition holds text in <%s>"), {name});
      }
    } else if (child->type == XML_ELEMENT_NODE) {
      if (Error refused = Write_Ui_Element(child, opened, File_Name, inner)) return refused;
    }
  }
  Definition += inner.empty() ? "/>" : ">" + inner + "</" + name + ">";
  return std::nullopt;
}

// A node of a UI definition is named by its name, else by its action, else by its element.
std::string Node_Name(xmlNodePtr Element) {
  if (Has_Attribute(Element, "name")) return Attribute(Element, "name");
  if (Has_Attribute(Element, "action")) return Attribute(Element, "action");
  return reinterpret_cast<const char*>(Element->name);
}

// The class of the widget that GtkUIManager makes for a top node.
const char* Class_Of_Top_Node(const std::string& Element_Name) {
  if (Element_Name == "menubar") return "GtkMenuBar";
  if (Element_Name == "toolbar") return "GtkToolbar";
  if (Element_Name == "popup") return "GtkMenu";
  return nullptr;
}

struct Ui_Manager {
  xmlNodePtr Element = nullptr;
  std::size_t Order = 0;  // its place among the file's elements
  // The menubars, toolbars and popups of its definitions, by name: their element's name.
  std::unordered_map<std::string, std::string> Top_Nodes;
  std::string Skeleton;  // those nodes alone, in their order, as a definition
  bool Used = false;
};

}  // namespace

// note [ui manager widgets]: a widget that the file takes from a UI manager
// (constructor="gerente") is the manager's own, which the module can only take once the
// manager has made it, while the class's members are bound before its constructor's body sets
// the manager's actions up. So the member is a reference bound to the widget that the manager
// makes for a skeleton of its definitions (their menubars, toolbars and popups, empty, in their
// order; the reader writes it as ui-skeleton on the widget); the body then merges the real
// definitions into those nodes, in the file's order, and where the manager ends
// (<ensure-update/>) takes the skeleton out and brings the manager's widgets up to date, as
// GtkBuilder does when it takes the first of them: the widget bound is the one GtkBuilder
// gives, with the same items.
Error Read_Ui_Managers(xmlNodePtr Root, const std::string& File_Name) {
  std::unordered_map<std::string, Ui_Manager> managers;  // by id
  const std::vector<xmlNodePtr> elements = Descendants(Root);
  // The definitions' elements, which are among the elements, go once both walks are done.
  std::vector<xmlNodePtr> emptied;
  for (std::size_t order = 0; order < elements.size(); ++order) {
    xmlNodePtr object = elements[order];
    if (!Named(object, "object")) continue;
    std::vector<xmlNodePtr> definitions = Children_Named(object, "ui");
    if (definitions.empty() && Attribute(object, "class") != "GtkUIManager") continue;
    Ui_Manager& manager = managers[Attribute(object, "id")];
    manager.Element = object;
    manager.Order = order;
    for (xmlNodePtr ui : definitions) {
      std::string definition;
      if (Error refused = Write_Ui_Element(ui, Ui_Place::kStart, File_Name, definition)) {
        return refused;
      }
      for (xmlNodePtr node = ui->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        const std::string type = reinterpret_cast<const char*>(node->name);
        if (!Class_Of_Top_Node(type)) continue;
        const std::string name = Node_Name(node);
        if (manager.Top_Nodes.emplace(name, type).second) {
          manager.Skeleton += "<" + type + " name=\"" + Escaped(name) + "\"/>";
        }
      }
      emptied.push_back(ui);
      xmlSetProp(ui, Xml("definition"), Xml(definition.c_str()));
    }
  }
  for (std::size_t order = 0; order < elements.size(); ++order) {
    xmlNodePtr widget = elements[order];
    if (!Named(widget, "object") || !Has_Attribute(widget, "constructor")) continue;
    const std::string id = Attribute(widget, "id");
    const std::string constructor = Attribute(widget, "constructor");
    const std::string widget_class = Attribute(widget, "class");
    const auto found = managers.find(constructor);
    if (found == managers.end()) {
      bool exists = false;
      for (xmlNodePtr object : elements) {
        exists = exists || (Named(object, "object") && Attribute(object, "id") == constructor);
      }
      return Error_At(File_Name, widget,
                      exists ? N_("the %s %s is made by \"%s\", which is no GtkUIManager")
                             : N_("the %s %s is made by \"%s\", which is no object of the file"),
                      {widget_class, id, constructor});
    }
    // GtkBuilder asks for the constructor when it builds the widget: it must be built by then.
    if (found->second.Order > order) {
      return Error_At(File_Name, widget,
                      N_("the %s %s is made by \"%s\", which the file builds after it"),
                      {widget_class, id, constructor});
    }
    Ui_Manager& manager = found->second;
    const auto node = manager.Top_Nodes.find(id);
    if (node == manager.Top_Nodes.end()) {
      return Error_At(File_Name, widget,
                      N_("the GtkUIManager %s has no menubar, toolbar or popup \"%s\" for the %s %s"),
                      {constructor, id, widget_class, id});
    }
    const std::string made = Class_Of_Top_Node(node->second);
    if (made != Attribute(widget, "class")) {
      return Error_At(File_Name, widget,
                      N_("the %s %s is the <%s> of the GtkUIManager %s, which makes a %s"),
                      {widget_class, id, node->second, constructor, made});
    }
    xmlSetProp(widget, Xml("ui-skeleton"), Xml(("<ui>" + manager.Skeleton + "</ui>").c_str()));
    manager.Used = true;
  }
  for (xmlNodePtr ui : emptied) {
    while (ui->children) {
      xmlNodePtr child = ui->children;
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    }
  }
  for (auto& [id, manager] : managers) {
    if (manager.Used) {
      xmlAddChild(manager.Element,
                  xmlNewDocNode(Root->doc, nullptr, Xml("ensure-update"), nullptr));
    }
  }
  return std::nullopt;
}

// GtkBuilder adds a child to an object that is no widget (an action to its group, a group to its
// UI manager) once the child is built: at the child's end, or where a part of the child that is
// no object begins (an action's accelerator). An empty <packing/> there is where the rules add
// it.
void Mark_Object_Children(xmlNodePtr Root, const Kind_Of_Class& Kind_Of) {
  for (xmlNodePtr child : Descendants(Root)) {
    if (!Named(child, "child") || !Named(child->parent, "object")) continue;
    if (Kind_Of(Attribute(child->parent, "class")) != Class_Kind::kObject) continue;
    if (!Children_Named(child, "packing").empty()) continue;
    for (xmlNodePtr object : Children_Named(child, "object")) {
      xmlAddNextSibling(object, xmlNewDocNode(Root->doc, nullptr, Xml("packing"), nullptr));
    }
  }
}

}  // namespace Vorn::Builder_Internal
