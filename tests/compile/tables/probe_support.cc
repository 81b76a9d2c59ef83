// The probe's shared run-time part; see probe_support.h.
#include <cctype>
#include "probe_support.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Vorn_Probe {
namespace {

// Check in the header raises checks through Count for every call and failures through Fail only
// when the condition is false.
int failures = 0;
int checks = 0;
// Filled by Keep_Warning and emptied by Take_Warnings.
std::string warnings;

// A proxy keeps its signal's name in a private member; an explicit instantiation may name it
// and hand the pointer to it to a function declared beforehand.
using Info_Member = const Glib::SignalProxyInfo* Glib::SignalProxyNormal::*;
// A friend defined only inside a class is invisible to ordinary lookup, and a call without
// arguments has no other way to find it. This declaration makes the name visible to Signal_Name.
Info_Member Signal_Info();
template <Info_Member Member>
struct Peek {
  friend Info_Member Signal_Info() { return Member; }
};
// Instantiating Peek is what defines Signal_Info; without this line the function would be declared
// but have no body.
template struct Peek<&Glib::SignalProxyNormal::info_>;

void Keep_Warning(const gchar* Domain, GLogLevelFlags Level, const gchar* Message, gpointer) {
  // Level is a bit mask that can carry further flags, so the levels are tested with & and not
  // compared. Messages of lower levels are dropped without being printed.
  if (Level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
    warnings += std::string(Domain ? Domain : "") + ": " + Message + "; ";
  }
}

// The constructor of this static object installs the handler before main starts, so warnings from
// GTK's own start-up are kept too.
struct Warning_Catcher {
  Warning_Catcher() { g_log_set_default_handler(Keep_Warning, nullptr); }
} catcher;

}  // namespace

void Fail(const char* Row, const std::string& What) {
  ++failures;
  std::printf("FAILED  %s: %s\n", Row, What.c_str());
}

int Failures() { return failures; }

void Count() { ++checks; }

int Checks() { return checks; }

// Climbs from gtkmm's derived types to the first one without the prefix: gtkmm__GtkButton gives
// GtkButton, while GtkButton itself is returned at once.
std::string Gtk_Type_Of(GType Type) {
  while (g_str_has_prefix(g_type_name(Type), "gtkmm__")) Type = g_type_parent(Type);
  return g_type_name(Type);
}

std::string Wrapper_Of(GType Type) {
  GObject* object = G_OBJECT(g_object_new(Type, nullptr));
  Glib::ObjectBase* wrapper = Glib::wrap_auto(object, false);
  int status = 0;
  // typeid on the dereferenced pointer gives the wrapper's dynamic class, not ObjectBase. The
  // demangled text is allocated with malloc, hence std::free as the deleter; if demangling fails,
  // the raw name is returned.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(*wrapper).name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : typeid(*wrapper).name();
}

std::string Kind_Of(GParamSpec* Param) {
  // A param that overrides an inherited property only redirects to the real one, so the unichar
  // test has to look at the target.
  GParamSpec* target = g_param_spec_get_redirect_target(Param);
  // This test and the next must precede the switch: a unichar is stored as a guint and would come
  // out as "uint", and a GType value is based on a pointer and would come out as "pointer".
  if (G_IS_PARAM_SPEC_UNICHAR(target ? target : Param)) return "unichar";
  if (Param->value_type == G_TYPE_GTYPE) return "gtype";
  switch (G_TYPE_FUNDAMENTAL(Param->value_type)) {
    case G_TYPE_BOOLEAN:
      return "bool";
    case G_TYPE_INT:
      return "int";
    case G_TYPE_UINT:
      return "uint";
    case G_TYPE_LONG:
      return "long";
    case G_TYPE_ULONG:
      return "ulong";
    case G_TYPE_INT64:
      return "int64";
    case G_TYPE_UINT64:
      return "uint64";
    case G_TYPE_FLOAT:
      return "float";
    case G_TYPE_DOUBLE:
      return "double";
    case G_TYPE_CHAR:
      return "char";
    case G_TYPE_UCHAR:
      return "uchar";
    case G_TYPE_STRING:
      return "string";
    case G_TYPE_ENUM:
      return "enum";
    case G_TYPE_FLAGS:
      return "flags";
    case G_TYPE_OBJECT:
    case G_TYPE_INTERFACE:
      return "object";
    case G_TYPE_BOXED:
      return "boxed";
    case G_TYPE_POINTER:
      return "pointer";
    case G_TYPE_PARAM:
      return "param";
  }
  // A fundamental type outside the list is reported under its own name, so GVariant gives
  // "GVariant".
  return g_type_name(G_TYPE_FUNDAMENTAL(Param->value_type));
}

std::string Signal_Name(const Glib::SignalProxyNormal& Proxy) {
  // Signal_Info() returns a pointer to member, which is then applied to this proxy.
  const Glib::SignalProxyInfo* info = Proxy.*Signal_Info();
  return info ? info->signal_name : "";
}

std::string Return_Type_Of(GType Type) {
  static const std::pair<GType, const char*> kNamed[] = {
      {G_TYPE_NONE, "void"},       {G_TYPE_BOOLEAN, "bool"},  {G_TYPE_INT, "int"},
      {G_TYPE_UINT, "guint"},      {G_TYPE_LONG, "long"},     {G_TYPE_ULONG, "gulong"},
      {G_TYPE_FLOAT, "float"},     {G_TYPE_DOUBLE, "double"}, {G_TYPE_STRING, "gchar*"},
      {G_TYPE_POINTER, "gpointer"}};
  // GLib may set this flag bit inside the return type; left in, it would defeat the exact
  // comparisons below.
  Type &= ~G_SIGNAL_TYPE_STATIC_SCOPE;
  for (const auto& [type, name] : kNamed) {
    if (type == Type) return name;
  }
  const GType fundamental = G_TYPE_FUNDAMENTAL(Type);
  // Enums and flags are returned by value and keep their bare name, such as GtkOrientation; other
  // types get a star, so GtkWidget becomes "GtkWidget*".
  if (fundamental == G_TYPE_ENUM || fundamental == G_TYPE_FLAGS) return g_type_name(Type);
  return std::string(g_type_name(Type)) + "*";
}

void Check_Signal(const char* Row, const char* Class, const char* Name, const char* Return) {
  const GType type = g_type_from_name(Class);
  Check(type != 0, Row, "GTK has no such class");
  if (!type) return;
  // A class makes its signals when its class structure is first made.
  g_type_class_unref(g_type_class_ref(type));
  // The lookup also finds inherited signals, so the owner is checked below: "clicked" looked up on
  // GtkToggleButton belongs to GtkButton and fails the row.
  const guint id = g_signal_lookup(Name, type);
  Check(id != 0, Row, "GTK has no such signal");
  if (!id) return;
  GSignalQuery query;
  g_signal_query(id, &query);
  // An interface counts only if the parent class lacks it; otherwise the signal belongs further
  // up.
  const bool added =
      G_TYPE_IS_INTERFACE(query.itype) && !g_type_is_a(g_type_parent(type), query.itype);
  Check(query.itype == type || added, Row,
        std::string("the signal is ") + g_type_name(query.itype) + "'s");
  if (!Return) return;
  const std::string returns = Return_Type_Of(query.return_type);
  Check(returns == Return, Row, "the signal returns " + returns);
}

void Check_Connects(const char* Row, const Glib::SignalProxyNormal& Proxy, const char* Name) {
  std::string connected = Signal_Name(Proxy);
  // A proxy may spell its signal with underscores, so size_allocate becomes size-allocate. Only
  // this side is converted: Name must already use dashes.
  std::replace(connected.begin(), connected.end(), '_', '-');
  Check(connected == Name, Row, "the proxy connects to " + connected);
}

std::string Take_Warnings() {
  std::string taken;
  // The swap leaves the buffer empty, so no warning is handed out twice.
  taken.swap(warnings);
  return taken;
}

GType Check_Class(const char* Row, const char* Function, const char* Name, const char* Parent) {
  // Finds the function by name among the loaded libraries, so a missing one fails its row at run
  // time and does not break the probe's build.
  auto type_function = reinterpret_cast<GType (*)()>(dlsym(RTLD_DEFAULT, Function));
  Check(type_function != nullptr, Row, std::string("GTK has no function ") + Function);
  if (!type_function) return 0;
  // The call also registers the type, after which g_type_from_name can find it.
  const GType type = type_function();
  Check(std::string(g_type_name(type)) == Name, Row,
        std::string(Function) + " gives " + g_type_name(type));
  // GtkObject does have a GLib parent, but the table treats it as the root, so its parent is
  // replaced by an empty text.
  const std::string parent = type == GTK_TYPE_OBJECT ? "" : g_type_name(g_type_parent(type));
  Check(parent == Parent, Row, "GTK gives it parent " + parent);
  return type;
}

// Type must be a GObject class. The result is borrowed from that class, so callers must not
// release it; null means no such property.
GParamSpec* Find_Property(GType Type, const char* Name) {
  gpointer type_class = g_type_class_ref(Type);
  GParamSpec* param = g_object_class_find_property(G_OBJECT_CLASS(type_class), Name);
  g_type_class_unref(type_class);
  return param;
}

// Type must be a container class, since child properties are registered there and not on the
// child.
GParamSpec* Find_Child_Property(GType Type, const char* Name) {
  gpointer type_class = g_type_class_ref(Type);
  GParamSpec* param = gtk_container_class_find_child_property(G_OBJECT_CLASS(type_class), Name);
  g_type_class_unref(type_class);
  return param;
}

// GTK registers a type when its get_type function is first called: GtkCalendarDisplayOptions
// by gtk_calendar_display_options_get_type, the name in lower case with '_' before each capital.
GType Registered_Type(const char* Type_Name) {
  GType type = g_type_from_name(Type_Name);
  if (type) return type;
  std::string function;
  for (const char* c = Type_Name; *c; ++c) {
    if (std::isupper(static_cast<unsigned char>(*c)) && c != Type_Name) function += '_';
    function += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  function += "_get_type";
  auto type_function = reinterpret_cast<GType (*)()>(dlsym(RTLD_DEFAULT, function.c_str()));
  // 0 means that no such function was found, which Check_Enum_Value reports as a missing type.
  return type_function ? type_function() : 0;
}

void Check_Enum_Value(const char* Row, const char* Type_Name, const char* Name, const char* Nick,
                      long long Number) {
  const GType type = Registered_Type(Type_Name);
  Check(G_TYPE_IS_ENUM(type) || G_TYPE_IS_FLAGS(type), Row, "GTK has no such enum or flags type");
  if (!G_TYPE_IS_ENUM(type) && !G_TYPE_IS_FLAGS(type)) return;
  gpointer type_class = g_type_class_ref(type);
  const char* nick = nullptr;
  long long number = 0;
  // Enum and flags classes have different structures and lookup functions, so the type decides
  // which pair is used.
  if (G_TYPE_IS_ENUM(type)) {
    if (GEnumValue* value = g_enum_get_value_by_name(G_ENUM_CLASS(type_class), Name)) {
      nick = value->value_nick;
      number = value->value;
    }
  } else if (GFlagsValue* value = g_flags_get_value_by_name(G_FLAGS_CLASS(type_class), Name)) {
    nick = value->value_nick;
    number = value->value;
  }
  g_type_class_unref(type_class);
  // An unknown name leaves nick null. Returning here keeps the initial 0 in number from being
  // compared as if GTK had supplied it.
  Check(nick != nullptr, Row, std::string(Type_Name) + " has no value " + Name);
  if (!nick) return;
  Check(std::string(nick) == Nick, Row, std::string("its nick is ") + nick);
  Check(number == Number, Row, "its number is " + std::to_string(number));
}

GParamSpec* Check_Property(const char* Row, const char* Class, const char* Name, bool Child,
                           const char* Kind, const char* Type_Name, bool Construct_Only) {
  const GType owner = g_type_from_name(Class);
  Check(owner != 0, Row, "GTK has no such class");
  if (!owner) return nullptr;
  GParamSpec* param = Child ? Find_Child_Property(owner, Name) : Find_Property(owner, Name);
  Check(param != nullptr, Row, "GTK has no such property");
  if (!param) return nullptr;
  // An interface's property counts for the class that adds the interface.
  const bool owned =
      param->owner_type == owner || (G_TYPE_IS_INTERFACE(param->owner_type) &&
                                     !g_type_is_a(g_type_parent(owner), param->owner_type));
  // Inherited properties fail: "label" on GtkToggleButton belongs to GtkButton. By the interface
  // rule, "orientation" counts for GtkBox, which adds GtkOrientable, but not for GtkHBox, whose
  // parent already has it.
  Check(owned, Row, std::string("the property is ") + g_type_name(param->owner_type) + "'s");
  Check((param->flags & G_PARAM_WRITABLE) != 0, Row, "the property is not writable");
  Check(Kind_Of(param) == Kind, Row, "GTK gives it kind " + Kind_Of(param) + ", not " + Kind);
  Check(std::string(g_type_name(param->value_type)) == Type_Name, Row,
        std::string("GTK gives it type ") + g_type_name(param->value_type) + ", not " + Type_Name);
  // The comparison works both ways: a row fails if it claims construct-only wrongly and also if it
  // omits it.
  Check(((param->flags & G_PARAM_CONSTRUCT_ONLY) != 0) == Construct_Only, Row,
        Construct_Only ? "it is not construct-only" : "it is construct-only");
  return param;
}

}  // namespace Vorn_Probe
