#include "template/filters.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "paths/first_values.h"
#include "template/cpp_naming.h"
#include "template/compiled.h"
#include "template/scan_text.h"
#include "template/selection.h"

namespace Vorn::Template_Internal {
namespace {

// The special values: the module's base name, the number of picture files the module names (a
// makefile without pictures needs no folder of them), and the Glade file's name as it was
// given, which messages name.
constexpr std::string_view kModuleValue = "$module";
constexpr std::string_view kPicturesValue = "$pictures";
constexpr std::string_view kSourceValue = "$file";
// What %first gives.
constexpr const char* kYes = "yes";
constexpr const char* kNo = "no";
// Each position filter writes this many digits, so that positions sort as section keys do.
constexpr int kPositionDigits = 8;
// The module-name placeholder of the output, and the home sequence.
constexpr std::string_view kPlaceholder = "\x60\x7C\xC2\xB4";
constexpr std::string_view kHome = "~/";

bool Is_Name_Byte(unsigned char Byte) {
  return (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') ||
         (Byte >= '0' && Byte <= '9') || Byte == '_';
}

// The length of the UTF-8 character at Position; a malformed byte counts as one.
std::size_t Character_Length(std::string_view Text, std::size_t Position) {
  const unsigned char lead = static_cast<unsigned char>(Text[Position]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (Position + length > Text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(Text[Position + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// The code point of the UTF-8 character at the start of Text; a malformed byte stands for the
// code point of its value, as the output's conversion reads it.
std::uint32_t Code_Point(std::string_view Text) {
  const std::size_t length = Character_Length(Text, 0);
  const unsigned char lead = static_cast<unsigned char>(Text[0]);
  if (length == 1) return lead;
  std::uint32_t point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (Text[i] & 0x3F);
  return point;
}

void Append_Octal(unsigned char Byte, std::string& Out) {
  char digits[5];
  std::snprintf(digits, sizeof digits, "\\%03o", Byte);
  Out += digits;
}

// One byte of a literal's body in C++: Kept_High says whether bytes of 0x80 and above are
// written as they are (an ISO-8859-1 character, the output converts it) or as octal escapes.
void Append_Literal_Byte(std::string_view Text, std::size_t Position, bool Kept_High,
                         std::string& Out) {
  const unsigned char byte = static_cast<unsigned char>(Text[Position]);
  switch (byte) {
    case '"':
      Out += "\\\"";
      return;
    case '\\':
      Out += "\\\\";
      return;
    case '\n':
      Out += "\\n";
      return;
    case '\t':
      Out += "\\t";
      return;
    case '\r':
      Out += "\\r";
      return;
    case '?':
      // A question mark after another would end a trigraph, which the compiler warns of.
      Out += Position > 0 && Text[Position - 1] == '?' ? "\\?" : "?";
      return;
    default:
      break;
  }
  if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !Kept_High)) {
    Append_Octal(byte, Out);
    return;
  }
  Out += static_cast<char>(byte);
}

// note [literal protection]: a literal's body goes through the finishing pass of its block,
// which takes a backslash as an escape and folds "+(" and "-(" regions, and then through the
// output's placeholder and home passes, which replace the placeholder and "~/" unless a
// backslash stands in front. So a backslash goes in front of each placeholder and "~/" for
// those passes, and then every backslash is doubled and every fold opener escaped for the
// finishing pass.
std::string Protect(std::string_view Body) {
  std::string marked;
  for (std::size_t i = 0; i < Body.size(); ++i) {
    const std::string_view rest = Body.substr(i);
    if (rest.substr(0, kPlaceholder.size()) == kPlaceholder ||
        rest.substr(0, kHome.size()) == kHome) {
      marked += '\\';
    }
    marked += Body[i];
  }
  std::string protected_body;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    const char byte = marked[i];
    if (byte == '\\' || ((byte == '+' || byte == '-') && Byte_At(marked, i + 1) == '(')) {
      protected_body += '\\';
    }
    protected_body += byte;
  }
  return protected_body;
}

// The value as it is through the finishing pass alone: a message goes to no file, so the
// output's passes never read it (see note [literal protection]).
std::string Protect_From_Finishing(std::string_view Value) {
  std::string protected_value;
  for (std::size_t i = 0; i < Value.size(); ++i) {
    const char byte = Value[i];
    if (byte == '\\' || ((byte == '+' || byte == '-') && Byte_At(Value, i + 1) == '(')) {
      protected_value += '\\';
    }
    protected_value += byte;
  }
  return protected_value;
}

std::string Body_Of(std::string_view Value, bool Kept_High) {
  std::string body;
  for (std::size_t i = 0; i < Value.size(); ++i) Append_Literal_Byte(Value, i, Kept_High, body);
  return body;
}

// What libglade reads from a number's text: strtol and strtoul with base 0, which accept a
// sign, leading blanks, "0x" and a leading 0 for octal; no digits read as 0. The locale plays
// no part in integers.
std::string As_Int(std::string_view Value) {
  const std::string text(Value);
  const long read = std::strtol(text.c_str(), nullptr, 0);
  // The property keeps what fits its 32 bits, as a conversion to gint does.
  return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(read)));
}

std::string As_Unsigned(std::string_view Value) {
  const std::string text(Value);
  const unsigned long read = std::strtoul(text.c_str(), nullptr, 0);
  return std::to_string(static_cast<std::uint32_t>(read));
}

bool Is_Decimal_Literal(std::string_view Text) {
  std::size_t i = 0;
  if (i < Text.size() && Text[i] == '-') ++i;
  const std::size_t digits_from = i;
  while (i < Text.size() && Is_Decimal_Digit(Text[i])) ++i;
  bool digits = i > digits_from;
  if (i < Text.size() && Text[i] == '.') {
    ++i;
    const std::size_t fraction_from = i;
    while (i < Text.size() && Is_Decimal_Digit(Text[i])) ++i;
    digits = digits || i > fraction_from;
  }
  if (!digits) return false;
  if (i < Text.size() && (Text[i] == 'e' || Text[i] == 'E')) {
    ++i;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) ++i;
    const std::size_t exponent_from = i;
    while (i < Text.size() && Is_Decimal_Digit(Text[i])) ++i;
    if (i == exponent_from) return false;
  }
  return i == Text.size();
}

// A floating value as g_strtod reads it (blanks first, the C locale's decimal point), written
// as the file wrote it when that is already a C++ literal, else in the fewest digits that read
// back the same; what is no finite number is 0.
std::string As_Double(std::string_view Value) {
  if (Is_Decimal_Literal(Value)) return std::string(Value);
  std::size_t start = 0;
  while (start < Value.size() && (Value[start] == ' ' || (Value[start] >= '\t' && Value[start] <= '\r'))) {
    ++start;
  }
  if (start < Value.size() && Value[start] == '+') ++start;
  double read = 0;
  const char* first = Value.data() + start;
  const std::from_chars_result parsed = std::from_chars(first, Value.data() + Value.size(), read);
  if (parsed.ec != std::errc() || read != read || read > std::numeric_limits<double>::max() ||
      read < -std::numeric_limits<double>::max()) {
    return "0";
  }
  char digits[32];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, read);
  return std::string(digits, written.ptr);
}

// libglade's reading of a boolean: a text that begins with t or y, whatever its case, or that
// reads as a number other than 0.
std::string As_Bool(std::string_view Value) {
  const char first = Byte_At(Value, 0);
  if (first == 't' || first == 'T' || first == 'y' || first == 'Y') return "true";
  const std::string text(Value);
  return std::strtol(text.c_str(), nullptr, 0) != 0 ? "true" : "false";
}

// A character constant for a printable ASCII character, the code point for any other; the
// properties that take a character hold a gunichar.
std::string As_Char(std::string_view Value) {
  if (Value.empty()) return "0";
  const std::uint32_t point = Code_Point(Value);
  if (point == '\'') return Protect("'\\''");
  if (point == '\\') return Protect("'\\\\'");
  if (point >= 0x20 && point < 0x7F) return Protect(std::string("'") + static_cast<char>(point) + "'");
  return std::to_string(point);
}

// A file's name without its folders and from its first '.' on.
std::string As_Stem(std::string_view Value) {
  const std::size_t slash = Value.rfind('/');
  std::string_view name = slash == std::string_view::npos ? Value : Value.substr(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

bool Is_Plain_Shell_Byte(char Byte) {
  return Is_Name_Byte(static_cast<unsigned char>(Byte)) || Byte == '.' || Byte == '/' ||
         Byte == '-' || Byte == '+' || Byte == ',';
}

// One word of a makefile recipe, which make reads first and bash after it: a plain word stays
// as it is; any other is written in bash's $'...' quotes, make's '$' doubled.
std::string As_Shell_Word(std::string_view Value) {
  bool plain = !Value.empty();
  for (const char byte : Value) plain = plain && Is_Plain_Shell_Byte(byte);
  if (plain) return Protect(Value);
  std::string word = "$$'";
  for (const char byte : Value) {
    const unsigned char value = static_cast<unsigned char>(byte);
    if (byte == '\'' || byte == '\\') {
      word += '\\';
      word += byte;
    } else if (byte == '$') {
      word += "$$";
    } else if (value < 0x20 || value >= 0x7F) {
      Append_Octal(value, word);
    } else {
      word += byte;
    }
  }
  word += '\'';
  return Protect(word);
}

// The lines of a value as libglade splits a combo box's items: at each line feed, with no item
// after a line feed that ends the text; each as a literal, joined by ", ".
std::string As_Line_Literals(std::string_view Value) {
  std::string list;
  std::size_t start = 0;
  while (start < Value.size()) {
    std::size_t end = Value.find('\n', start);
    if (end == std::string_view::npos) end = Value.size();
    if (!list.empty()) list += ", ";
    list += '"' + As_Literal(Value.substr(start, end - start)) + '"';
    start = end + 1;
  }
  return list;
}

// The blank-separated words of a value, each as a floating value, joined by ", ".
std::string As_Doubles(std::string_view Value) {
  std::string list;
  for (std::size_t start = 0; start < Value.size();) {
    while (start < Value.size() && (Value[start] == ' ' || Value[start] == '\t' || Value[start] == '\n')) {
      ++start;
    }
    std::size_t end = start;
    while (end < Value.size() && Value[end] != ' ' && Value[end] != '\t' && Value[end] != '\n') ++end;
    if (end == start) break;
    if (!list.empty()) list += ", ";
    list += As_Double(Value.substr(start, end - start));
    start = end;
  }
  return list;
}

std::size_t Index_Of(xmlNodePtr Node) {
  std::size_t index = 0;
  for (xmlNodePtr before = Node->prev; before; before = before->prev) {
    if (before->type == XML_ELEMENT_NODE && Node->name && before->name &&
        std::strcmp(reinterpret_cast<const char*>(before->name),
                    reinterpret_cast<const char*>(Node->name)) == 0) {
      ++index;
    }
  }
  return index;
}

std::string Position_Of(xmlNodePtr Node) {
  std::string digits = std::to_string(Index_Of(Node) + 1);
  if (digits.size() < kPositionDigits) digits.insert(0, kPositionDigits - digits.size(), '0');
  return digits;
}

}  // namespace

std::string As_Name_Characters(std::string_view Value) {
  // Every character gives one byte, so the name is never longer than the value.
  std::string name(Value.size(), '_');
  std::size_t written = 0;
  for (std::size_t i = 0; i < Value.size(); ++written) {
    const unsigned char byte = static_cast<unsigned char>(Value[i]);
    if (byte < 0x80) {
      if (Is_Name_Byte(byte)) name[written] = static_cast<char>(byte);
      ++i;
    } else {
      i += Character_Length(Value, i);
    }
  }
  name.resize(written);
  return name;
}

std::string As_Picture_Stem(std::string_view File) { return As_Name_Characters(As_Stem(File)); }

std::string As_Macro_Name(std::string_view Value) {
  std::string name = As_Name_Characters(Value);
  if (name.empty()) return "id";
  // A macro name cannot begin with a digit; the mark is the one a C++ name gets there.
  if (name[0] >= '0' && name[0] <= '9') return "id_" + name;
  return name;
}

std::string As_Literal(std::string_view Value) { return Protect(Body_Of(Value, false)); }

std::optional<std::string> As_Latin1_Literal(std::string_view Value) {
  for (std::size_t i = 0; i < Value.size(); i += Character_Length(Value, i)) {
    if (Code_Point(Value.substr(i)) > 0xFF) return std::nullopt;
  }
  return Protect(Body_Of(Value, true));
}

struct Filter_Chain::Filter {
  enum class Kind {
    kName,
    kMember,
    kNameCharacters,
    kMacro,
    kOverloaded,
    kLiteral,
    kText,
    kChar,
    kInt,
    kUnsigned,
    kDouble,
    kBool,
    kStem,
    kPicture,
    kShell,
    kLines,
    kPosition,
    kIndex,
    kLine,
    kFirst,
    kPlain,
    kWidget,
    kReach,
    kDoubles,
    kSelection,
    kLookUp
  };
  Kind What = Kind::kLookUp;
  // kSelection: the selection's text, from its '[' to its ']', and the selection read.
  std::string Selection_Text;
  Compiled_Selection Cut;
  const Lookup_Table* Looked_Up = nullptr;
  std::size_t Column = 0;
  std::optional<Compiled_Search> Scope;  // a scope path written after '@', for a scoped table
  std::optional<std::string> Literal_Scope;  // a scope written after "@="
};

namespace {

using Filter = Filter_Chain::Filter;

struct Built_In {
  std::string_view Word;
  Filter::Kind What;
};

constexpr Built_In kBuiltIns[] = {
    {"name", Filter::Kind::kName},          {"cname", Filter::Kind::kNameCharacters},
    {"macro", Filter::Kind::kMacro},        {"overloaded", Filter::Kind::kOverloaded},
    {"literal", Filter::Kind::kLiteral},    {"text", Filter::Kind::kText},
    {"char", Filter::Kind::kChar},          {"int", Filter::Kind::kInt},
    {"uint", Filter::Kind::kUnsigned},      {"double", Filter::Kind::kDouble},
    {"bool", Filter::Kind::kBool},          {"stem", Filter::Kind::kStem},
    {"shell", Filter::Kind::kShell},        {"lines", Filter::Kind::kLines},
    {"position", Filter::Kind::kPosition},  {"widget", Filter::Kind::kWidget},
    {"doubles", Filter::Kind::kDoubles},    {"index", Filter::Kind::kIndex},
    {"line", Filter::Kind::kLine},          {"first", Filter::Kind::kFirst},
    {"plain", Filter::Kind::kPlain},
    {"picture", Filter::Kind::kPicture},
    {"member", Filter::Kind::kMember},      {"reach", Filter::Kind::kReach},
};

// A word "table.column" or "table.column@path"; null when no such table or column is known.
std::shared_ptr<const Filter> Look_Up_Filter(std::string_view Word,
                                             const Expansion_Context* Context) {
  const std::size_t dot = Word.find('.');
  if (!Context || dot == std::string_view::npos) return nullptr;
  const Lookup_Table* table = Context->Find_Table(Word.substr(0, dot));
  if (!table) return nullptr;
  std::string_view column_name = Word.substr(dot + 1);
  std::optional<std::string_view> scope;
  if (const std::size_t at = column_name.find('@'); at != std::string_view::npos) {
    scope = column_name.substr(at + 1);
    column_name = column_name.substr(0, at);
  }
  const std::optional<std::size_t> column = table->Column(column_name);
  if (!column) return nullptr;
  auto filter = std::make_shared<Filter>();
  filter->Looked_Up = table;
  filter->Column = *column;
  if (scope && !scope->empty() && scope->front() == '=') {
    filter->Literal_Scope = std::string(scope->substr(1));
  } else if (scope) {
    filter->Scope.emplace(*scope, "*", "");
  }
  return filter;
}

// A word "[start,end]": a selection of the value before the filters that stand in front of it.
std::shared_ptr<const Filter> Selection_Filter(std::string_view Word) {
  if (Word.empty() || Word.front() != '[' || Word.back() != ']') return nullptr;
  auto filter = std::make_shared<Filter>();
  filter->What = Filter::Kind::kSelection;
  filter->Selection_Text = std::string(Word);
  filter->Cut = Compiled_Selection(filter->Selection_Text, 0);
  return filter;
}

std::shared_ptr<const Filter> Read_Filter(std::string_view Word,
                                          const Expansion_Context* Context) {
  if (std::shared_ptr<const Filter> selection = Selection_Filter(Word)) return selection;
  for (const Built_In& built_in : kBuiltIns) {
    if (Word == built_in.Word) {
      auto filter = std::make_shared<Filter>();
      filter->What = built_in.What;
      return filter;
    }
  }
  return Look_Up_Filter(Word, Context);
}

std::string Name_Of(const Found_Value& Found, std::string_view Value,
                    const Expansion_Context* Context) {
  // Without a context names are mapped alone.
  static const Cpp_Naming kStandalone;
  return Context ? Context->Name_Of(Found, Value) : kStandalone.Standalone(Value);
}

// One filter's value; nullopt is the not-found marker.
std::optional<std::string> Apply_Filter(const Filter& Applied, const Found_Value& Found,
                                        std::string_view Value, xmlNodePtr Root,
                                        const Expansion_Context* Context) {
  switch (Applied.What) {
    case Filter::Kind::kName:
      return Name_Of(Found, Value, Context);
    case Filter::Kind::kMember:
      // The code of a toplevel's class stands in the class: it reaches the toplevel's own
      // members plainly, and any other widget's through its member.
      if (Found.Node && Root && Found.Node->parent == Root) return "";
      return Name_Of(Found, Value, Context) + ".";
    case Filter::Kind::kNameCharacters:
      return As_Name_Characters(Value);
    case Filter::Kind::kMacro:
      return As_Macro_Name(Value);
    case Filter::Kind::kOverloaded:
      return Context && Found.Node && Context->Overloaded(Found.Node) ? "yes" : "no";
    case Filter::Kind::kLiteral:
      return As_Literal(Value);
    case Filter::Kind::kText:
      return As_Latin1_Literal(Value);
    case Filter::Kind::kChar:
      return As_Char(Value);
    case Filter::Kind::kInt:
      return As_Int(Value);
    case Filter::Kind::kUnsigned:
      return As_Unsigned(Value);
    case Filter::Kind::kDouble:
      return As_Double(Value);
    case Filter::Kind::kBool:
      return As_Bool(Value);
    case Filter::Kind::kStem:
      return As_Stem(Value);
    case Filter::Kind::kPicture: {
      const std::string* name = Context ? Context->Picture_Name(Value) : nullptr;
      return name ? *name : As_Picture_Stem(Value);
    }
    case Filter::Kind::kShell:
      return As_Shell_Word(Value);
    case Filter::Kind::kLines:
      return As_Line_Literals(Value);
    case Filter::Kind::kPosition:
      if (!Found.Node) return std::nullopt;
      return Position_Of(Found.Node);
    case Filter::Kind::kIndex:
      if (!Found.Node) return std::nullopt;
      return std::to_string(Index_Of(Found.Node));
    case Filter::Kind::kLine:
      if (!Found.Node || xmlGetLineNo(Found.Node) < 0) return std::nullopt;
      return std::to_string(xmlGetLineNo(Found.Node));
    case Filter::Kind::kFirst: {
      if (!Found.Node) return std::nullopt;
      First_Values* memory = Context ? Context->First_Value_Memory() : nullptr;
      const bool first = memory ? memory->Is_First(Found.Node, Found.Label, Root)
                                : Is_First_Value(Found.Node, Found.Label, Root);
      return first ? kYes : kNo;
    }
    case Filter::Kind::kPlain:
      return Protect_From_Finishing(Value);
    case Filter::Kind::kWidget: {
      const std::string* name =
          Context && Found.Node ? Context->Widget_Name(Found.Node, Value) : nullptr;
      if (!name) return std::nullopt;
      return *name;
    }
    case Filter::Kind::kReach: {
      // The toplevel's own name is its class's, which code inside the class cannot take as an
      // object: it reaches the toplevel plainly, as %member does.
      const std::string* name =
          Context && Found.Node ? Context->Widget_Name(Found.Node, Value) : nullptr;
      if (!name) return std::nullopt;
      xmlNodePtr toplevel = Found.Node;
      while (toplevel->parent && toplevel->parent != Root) toplevel = toplevel->parent;
      xmlChar* own_id = xmlGetProp(toplevel, reinterpret_cast<const xmlChar*>("id"));
      const std::string* own =
          own_id ? Context->Widget_Name(Found.Node, reinterpret_cast<const char*>(own_id)) : nullptr;
      xmlFree(own_id);
      if (name == own) return "";
      return *name + ".";
    }
    case Filter::Kind::kDoubles:
      return As_Doubles(Value);
    case Filter::Kind::kSelection: {
      const std::optional<Selected> selected = Applied.Cut.Apply(Value);
      if (!selected) return std::nullopt;
      return std::string(selected->Value);
    }
    case Filter::Kind::kLookUp: {
      std::optional<std::string_view> scope;
      if (Applied.Scope) scope = Applied.Scope->Find(Found.Node, Root);
      if (Applied.Literal_Scope) scope = *Applied.Literal_Scope;
      if (scope && *scope == kNotFound) return std::nullopt;
      return Applied.Looked_Up->Look_Up(Value, Applied.Column, Found.Node, Root, scope);
    }
  }
  return std::nullopt;
}

// note [untrimmed]: a path's value loses the spaces and control bytes at its ends, which
// conditions and names want; a literal wants the text as libglade shows it, so a literal made
// right from a search's value is made from the text as the file holds it.
bool Makes_Literal(const Filter& Applied) {
  return Applied.What == Filter::Kind::kLiteral || Applied.What == Filter::Kind::kText;
}

std::string Untrimmed(const Found_Value& Found) {
  if (!Found.Node || Found.Label == std::string_view(kNotFound) || Found.Label == std::string_view("@")) {
    return std::string(Found.Value);
  }
  if (*Found.Label != '\0') {
    xmlChar* raw = xmlGetProp(Found.Node, reinterpret_cast<const xmlChar*>(Found.Label));
    std::string text = raw ? reinterpret_cast<const char*>(raw) : std::string(Found.Value);
    xmlFree(raw);
    return text;
  }
  std::string text;
  for (xmlNodePtr child = Found.Node->children; child; child = child->next) {
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content) {
      text += reinterpret_cast<const char*>(child->content);
    }
  }
  return text;
}

}  // namespace

bool Is_Special_Path(std::string_view Path) { return !Path.empty() && Path.front() == '$'; }

bool Is_Built_In_Filter(std::string_view Word) {
  for (const Built_In& built_in : kBuiltIns) {
    if (Word == built_in.Word) return true;
  }
  return Selection_Filter(Word) != nullptr;
}

Filter_Chain::Filter_Chain(std::string_view Words, std::string_view Special_Path,
                           const Expansion_Context* Context)
    : Special(Special_Path), Context(Context) {
  for (std::size_t position = Skip_Blanks(Words, 0); position < Words.size();) {
    std::size_t end = Words.find(kBlank, position);
    if (end == std::string_view::npos) end = Words.size();
    std::string_view word = Words.substr(position, end - position);
    if (word.size() > 1 && word.front() == '%') word.remove_prefix(1);
    std::shared_ptr<const Filter> filter = Read_Filter(word, Context);
    if (!filter) Unknown = true;
    Filters.push_back(std::move(filter));
    position = Skip_Blanks(Words, end);
  }
  if (!Special.empty() && Special != kModuleValue && Special != kPicturesValue &&
      Special != kSourceValue) {
    Unknown = true;
  }
}

void Filter_Chain::Apply(const Found_Value& Found, xmlNodePtr Root, std::string& Out) const {
  Out = kNotFound;
  if (Unknown) return;
  Found_Value from = Found;
  // The value the next filter takes: the found one as it is, until a filter makes one in Made.
  std::string_view value;
  std::string made;
  if (!Special.empty()) {
    if (!Context) return;
    if (Special == kPicturesValue) {
      made = std::to_string(Context->Picture_Count());
      value = made;
    } else if (Special == kSourceValue) {
      value = Context->Source_Name();
    } else {
      value = Context->Module_Base();
    }
    from = Found_Value{value, nullptr, ""};
  } else {
    if (!Found.Node && Found.Value == kNotFound) return;
    if (!Filters.empty() && Filters.back() && Makes_Literal(*Filters.back())) {
      made = Untrimmed(Found);
      value = made;
    } else {
      value = Found.Value;
    }
  }
  for (auto filter = Filters.rbegin(); filter != Filters.rend(); ++filter) {
    std::optional<std::string> next = Apply_Filter(**filter, from, value, Root, Context);
    if (!next) return;
    made = std::move(*next);
    value = made;
  }
  Out.assign(value);
}

std::string Expression_Value(const Search_Inputs& Inputs, xmlNodePtr Node, xmlNodePtr Root,
                             const Expansion_Context* Context) {
  const bool special = Is_Special_Path(Inputs.Path);
  Found_Value found;
  if (!special) {
    found = Find_Value_At(Inputs.Path, Node, Root, Inputs.Pattern, Inputs.Then_Path);
    if (Inputs.Filters.empty()) return std::string(found.Value);
  }
  std::string value;
  Filter_Chain(Inputs.Filters, special ? std::string_view(Inputs.Path) : std::string_view(),
               Context)
      .Apply(found, Root, value);
  return value;
}

}  // namespace Vorn::Template_Internal

namespace Vorn {

using Template_Internal::Filter_Chain;
using Template_Internal::Is_Special_Path;
using Template_Internal::Search_Inputs;
using Template_Internal::Split_Expression;
using Template_Internal::Trim_Blanks;

Compiled_Expression::Compiled_Expression(std::string_view Expression,
                                         const Expansion_Context* Context) {
  const std::optional<Search_Inputs> inputs = Split_Expression(Trim_Blanks(Expression));
  if (!inputs) return;
  const bool special = Is_Special_Path(inputs->Path);
  if (!special) Search.emplace(inputs->Path, inputs->Pattern, inputs->Then_Path);
  if (special || !inputs->Filters.empty()) {
    Filters = std::make_shared<Filter_Chain>(
        inputs->Filters, special ? std::string_view(inputs->Path) : std::string_view(), Context);
  }
}

std::string Compiled_Expression::Evaluate(xmlNodePtr Node, xmlNodePtr Root) const {
  if (!Search && !Filters) return kNotFound;
  Found_Value found;
  if (Search) found = Search->Find_At(Node, Root);
  if (!Filters) return std::string(found.Value);
  std::string value;
  Filters->Apply(found, Root, value);
  return value;
}

}  // namespace Vorn
