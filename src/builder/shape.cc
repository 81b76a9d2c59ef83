// The steps of note [builder shape] that rewrite a GtkBuilder element where it stands.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "builder/builder_internal.h"

namespace Vorn::Builder_Internal {
namespace {

const xmlChar* Xml(const char* Text) { return reinterpret_cast<const xmlChar*>(Text); }

// How GtkBuilder 2.24 reads a boolean attribute: "yes", "true", "t", "y", "1" (any case) are
// true; anything else counts as false here, where GtkBuilder would refuse the file.
bool Builder_True(const std::string& Text) {
  std::string lower = Text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char Byte) { return static_cast<char>(std::tolower(Byte)); });
  return lower == "yes" || lower == "true" || lower == "t" || lower == "y" || lower == "1";
}

// Glade-2 writes a boolean attribute "yes" when it holds and leaves it out otherwise.
void Write_Boolean(xmlNodePtr Element, const char* Name) {
  if (!Has_Attribute(Element, Name)) return;
  if (Builder_True(Attribute(Element, Name))) {
    xmlSetProp(Element, Xml(Name), Xml("yes"));
  } else {
    xmlUnsetProp(Element, Xml(Name));
  }
}

// GObject reads '-' and '_' in a property's or a signal's name alike; Glade-2 writes '_'.
void Write_Name_With_Underscores(xmlNodePtr Element, const char* Attribute_Name) {
  if (!Has_Attribute(Element, Attribute_Name)) return;
  std::string name = Attribute(Element, Attribute_Name);
  std::replace(name.begin(), name.end(), '-', '_');
  xmlSetProp(Element, Xml(Attribute_Name), Xml(name.c_str()));
}

xmlNodePtr New_Property(xmlDocPtr Document, const char* Name, const std::string& Value) {
  xmlNodePtr property = xmlNewDocNode(Document, nullptr, Xml("property"), nullptr);
  xmlSetProp(property, Xml("name"), Xml(Name));
  xmlAddChild(property, xmlNewDocText(Document, Xml(Value.c_str())));
  return property;
}

// Puts Property first among the element's element children.
void Add_First(xmlNodePtr Element, xmlNodePtr Property) {
  xmlNodePtr first = Element->children;
  while (first && first->type != XML_ELEMENT_NODE) first = first->next;
  if (first) {
    xmlAddPrevSibling(first, Property);
  } else {
    xmlAddChild(Element, Property);
  }
}

void Remove(xmlNodePtr Node) {
  xmlUnlinkNode(Node);
  xmlFreeNode(Node);
}

}  // namespace

// GtkBuilder builds an object, and sets the properties read so far in the order of the file,
// when it meets the object's first element that is neither a property nor a signal (a child,
// an accelerator, a model's columns) or its end: a property after that is read and never set.
void Drop_Late_Properties(xmlNodePtr Root) {
  std::vector<xmlNodePtr> late;
  for (xmlNodePtr object : Descendants(Root)) {
    if (!Named(object, "object")) continue;
    bool built = false;
    for (xmlNodePtr child = object->children; child; child = child->next) {
      if (child->type != XML_ELEMENT_NODE) continue;
      if (built && Named(child, "property")) late.push_back(child);
      if (!Named(child, "property") && !Named(child, "signal")) built = true;
    }
  }
  for (xmlNodePtr property : late) Remove(property);
}

// GtkBuilder gives an object's accessible its properties through the internal child
// "accessible" (an AtkObject) and its relations and actions through <accessibility>; Glade-2
// holds all three in <accessibility> as atkproperty, atkrelation and atkaction.
void Move_Accessibility(xmlNodePtr Root) {
  // The internal children go once the walk over the elements is done: an AtkObject is among
  // the elements the walk is yet to come to.
  std::vector<xmlNodePtr> emptied;
  for (xmlNodePtr object : Descendants(Root)) {
    if (!Named(object, "object")) continue;
    std::vector<xmlNodePtr> accessible;
    for (xmlNodePtr child : Children_Named(object, "child")) {
      if (Attribute(child, "internal-child") == "accessible") accessible.push_back(child);
    }
    std::vector<xmlNodePtr> lists = Children_Named(object, "accessibility");
    if (accessible.empty() && lists.empty()) continue;
    xmlNodePtr list = lists.empty() ? nullptr : lists.front();
    if (!list) {
      list = xmlNewDocNode(Root->doc, nullptr, Xml("accessibility"), nullptr);
      xmlAddPrevSibling(accessible.front(), list);
    }
    // A relation's type stays as written: ATK finds it by its nick ("labelled-by"), which no
    // underscore spelling matches.
    for (xmlNodePtr item : Children_Named(list, "relation")) xmlNodeSetName(item, Xml("atkrelation"));
    for (xmlNodePtr item : Children_Named(list, "action")) {
      xmlNodeSetName(item, Xml("atkaction"));
      Write_Boolean(item, "translatable");
      const std::string description = Text_Of(item);
      if (!description.empty()) xmlSetProp(item, Xml("description"), Xml(description.c_str()));
    }
    for (xmlNodePtr child : accessible) {
      for (xmlNodePtr atk : Children_Named(child, "object")) {
        for (xmlNodePtr property : Children_Named(atk, "property")) {
          xmlUnlinkNode(property);
          xmlNodeSetName(property, Xml("atkproperty"));
          Write_Name_With_Underscores(property, "name");
          Write_Boolean(property, "translatable");
          xmlAddChild(list, property);
        }
      }
      emptied.push_back(child);
    }
  }
  for (xmlNodePtr child : emptied) Remove(child);
}

// A notebook's tab and a frame's or an expander's label are children of a type in GtkBuilder
// and children with the packing property "type" in Glade-2.
void Mark_Child_Types(xmlNodePtr Root) {
  for (xmlNodePtr child : Descendants(Root)) {
    if (!Named(child, "child") || !Has_Attribute(child, "type")) continue;
    const std::string type = Attribute(child, "type");
    const char* packing_type = type == "tab" ? "tab" : type == "label" ? "label_item" : nullptr;
    if (!packing_type) continue;
    std::vector<xmlNodePtr> packings = Children_Named(child, "packing");
    xmlNodePtr packing = packings.empty() ? nullptr : packings.front();
    if (!packing) {
      packing = xmlNewDocNode(Root->doc, nullptr, Xml("packing"), nullptr);
      xmlAddChild(child, packing);
    }
    Add_First(packing, New_Property(Root->doc, "type", packing_type));
    xmlUnsetProp(child, Xml("type"));
  }
}

// A size group names its widgets as <widget name="..."/>, which are no widgets of the window.
void Name_Size_Group_Members(xmlNodePtr Root) {
  for (xmlNodePtr list : Descendants(Root)) {
    if (!Named(list, "widgets") || !Named(list->parent, "object")) continue;
    for (xmlNodePtr member : Children_Named(list, "widget")) {
      xmlNodeSetName(member, Xml("member"));
    }
  }
}

// A store's cells are text that GtkBuilder reads as the type of their column: each <col>
// carries that type as its attribute type (none when no column has its number), and <columns>
// the types of all of them in the attribute types, one a line, for the store to be made with.
void Type_Store_Cells(xmlNodePtr Root) {
  for (xmlNodePtr object : Descendants(Root)) {
    if (!Named(object, "object")) continue;
    std::vector<std::string> types;
    std::string lines;
    for (xmlNodePtr columns : Children_Named(object, "columns")) {
      for (xmlNodePtr column : Children_Named(columns, "column")) {
        types.push_back(Attribute(column, "type"));
        lines += types.back() + "\n";
      }
    }
    for (xmlNodePtr columns : Children_Named(object, "columns")) {
      xmlSetProp(columns, Xml("types"), Xml(lines.c_str()));
    }
    for (xmlNodePtr data : Children_Named(object, "data")) {
      for (xmlNodePtr row : Children_Named(data, "row")) {
        for (xmlNodePtr col : Children_Named(row, "col")) {
          // GtkBuilder reads the number with atoi.
          const long number = std::atol(Attribute(col, "id").c_str());
          if (number >= 0 && static_cast<std::size_t>(number) < types.size()) {
            xmlSetProp(col, Xml("type"), Xml(types[static_cast<std::size_t>(number)].c_str()));
          }
        }
      }
    }
  }
}

void Write_As_Glade(xmlNodePtr Root) {
  xmlNodeSetName(Root, Xml("glade-interface"));
  xmlSetProp(Root, Xml("builder"), Xml("yes"));
  for (xmlNodePtr node : Descendants(Root)) {
    // GtkBuilder names a text's context (context="menu") and keeps it out of the text, which
    // is whole; Glade-2's context="yes" says the text holds its context in front of a '|'. The
    // translation hook takes no context, so a GtkBuilder text drops it, and a context named
    // "yes" cuts nothing.
    xmlUnsetProp(node, Xml("context"));
    if (Named(node, "object")) {
      xmlNodeSetName(node, Xml("widget"));
    } else if (Named(node, "property")) {
      Write_Name_With_Underscores(node, "name");
      Write_Boolean(node, "translatable");
    } else if (Named(node, "signal")) {
      Write_Name_With_Underscores(node, "name");
      Write_Boolean(node, "after");
      Write_Boolean(node, "swapped");
    } else if (Named(node, "accelerator")) {
      Write_Name_With_Underscores(node, "signal");
    }
  }
}

}  // namespace Vorn::Builder_Internal
