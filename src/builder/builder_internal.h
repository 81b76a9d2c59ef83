// What the steps of the GtkBuilder reader share: small helpers over libxml2's tree.
#ifndef VORN_BUILDER_BUILDER_INTERNAL_H
#define VORN_BUILDER_BUILDER_INTERNAL_H

#include <libxml/tree.h>

#include <string>
#include <vector>

#include "builder/builder.h"

namespace Vorn::Builder_Internal {

bool Named(xmlNodePtr Node, const char* Name);
// The attribute's value, or "" when the element does not carry it.
std::string Attribute(xmlNodePtr Element, const char* Name);
bool Has_Attribute(xmlNodePtr Element, const char* Name);
// The text of an element's first child, as the rules' paths read it.
std::string Text_Of(xmlNodePtr Element);
// The element children of Node named Name, in order.
std::vector<xmlNodePtr> Children_Named(xmlNodePtr Node, const char* Name);
// Every element under Node (not Node itself), in document order.
std::vector<xmlNodePtr> Descendants(xmlNodePtr Node);

// The error at the element's line; Reason is a format of Arguments (note [diagnostics]).
Diagnostic Error_At(const std::string& File_Name, xmlNodePtr Element, const char* Reason,
                    std::vector<std::string> Arguments = {});

// The steps of note [builder shape], in the order Builder_To_Glade takes them; each that can
// fail returns its error, none when it did its part.
[[nodiscard]] Error Check_Requires(xmlNodePtr Root, const std::string& File_Name);
[[nodiscard]] Error Check_Objects(xmlNodePtr Root, const std::string& File_Name);
[[nodiscard]] Error Read_Ui_Managers(xmlNodePtr Root, const std::string& File_Name);
void Mark_Object_Children(xmlNodePtr Root, const Kind_Of_Class& Kind_Of);
void Drop_Late_Properties(xmlNodePtr Root);
void Move_Accessibility(xmlNodePtr Root);
void Mark_Child_Types(xmlNodePtr Root);
void Name_Size_Group_Members(xmlNodePtr Root);
void Type_Store_Cells(xmlNodePtr Root);
void Write_As_Glade(xmlNodePtr Root);
void Take_In_Used_Objects(xmlNodePtr Root, const Kind_Of_Class& Kind_Of);

}  // namespace Vorn::Builder_Internal

#endif
