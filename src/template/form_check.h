// The form check of the template language: a template or a condition list held to the grammar
// that the expander reads, for every Glade tree at once.
#ifndef VORN_TEMPLATE_FORM_CHECK_H
#define VORN_TEMPLATE_FORM_CHECK_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

// note [form check]: the checker walks a rule text the way the expander scans it, with the
// expander's own searches, but it enters both branches of every conditional and reads no
// value, so its verdict holds for every Glade tree. It is stricter than the expander in one
// way: each branch must be complete in itself, since a construct that runs past the end of its
// branch only works by accident of what follows the terminator.

struct Form_Fault {
  std::string What;
  std::size_t Byte = 0;  // where the construct at fault begins in the text
};

struct Form_Report {
  std::optional<Form_Fault> Fault;  // the first fault; none when the text is well-formed
  // The filter words of the expressions scanned, without their '%', for the caller to hold to
  // the filters it knows.
  std::vector<std::string> Filter_Words;
  // "WHAT at byte N", or empty.
  std::string Fault_Text() const;
};

// A block template, or the scope or prefix template of a declaration.
Form_Report Check_Template_Form(std::string_view Text);
// A rule's condition list as the walk cuts it into conditions.
Form_Report Check_Condition_List_Form(std::string_view Text);

}  // namespace Vorn

#endif
