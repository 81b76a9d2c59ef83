// What the probe that check_tables.sh compiles from the rule document's tables shares: the
// report of failed rows, the GTK facts a row is checked against at run time, and the traits
// by which one line of C++ checks whether gtkmm has a proxy.
#ifndef VORN_TESTS_COMPILE_TABLES_PROBE_SUPPORT_H
#define VORN_TESTS_COMPILE_TABLES_PROBE_SUPPORT_H

#include <dlfcn.h>
#include <gtkmm.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

namespace Vorn_Probe {

// A parameter of a table's C++ type, which may be a pointer: "const T&" would read as a
// pointer to const.
template <class T>
using In = const T&;

// Prints "FAILED  <row>: <what>" and counts it.
void Fail(const char* Row, const std::string& What);
int Failures();
// Counts a check that ran, failed or not; Checks() is their number.
void Count();
int Checks();

inline void Check(bool Holds, const char* Row, const std::string& What) {
  Count();
  if (!Holds) Fail(Row, What);
}

// The GTK type of an instance gtkmm built: gtkmm derives a type of its own (gtkmm__GtkButton)
// from the one it wraps.
std::string Gtk_Type_Of(GType Type);
// The C++ class of the wrapper gtkmm makes for an object GTK built.
std::string Wrapper_Of(GType Type);
// The kind column of a property or child property.
std::string Kind_Of(GParamSpec* Param);
// The signal a signal proxy connects to, empty when it has none.
std::string Signal_Name(const Glib::SignalProxyNormal& Proxy);
// The C++ form of a signal's C return type that a row without a proxy gives.
std::string Return_Type_Of(GType Type);
// GTK has the signal on the class itself or on an interface that the class adds; without a
// proxy (Return null), its C return type in C++ is Return.
void Check_Signal(const char* Row, const char* Class, const char* Name, const char* Return);
// The proxy connects to the signal of that name.
void Check_Connects(const char* Row, const Glib::SignalProxyNormal& Proxy, const char* Name);
// GLib's warnings and criticals since the last call, as one text.
std::string Take_Warnings();

// The GType its gtype function gives a class, checked for its name and its parent's ("" for
// GtkObject, the root of the table); 0 when GTK has no such function.
GType Check_Class(const char* Row, const char* Function, const char* Name, const char* Parent);

GParamSpec* Find_Property(GType Type, const char* Name);
GParamSpec* Find_Child_Property(GType Type, const char* Name);

// GTK has the value of that C name in the enum or flags type, with that nick and number.
void Check_Enum_Value(const char* Row, const char* Type_Name, const char* Name, const char* Nick,
                      long long Number);

// GTK has the property (Child: the child property) of the class as the row says; its param,
// or null.
GParamSpec* Check_Property(const char* Row, const char* Class, const char* Name, bool Child,
                           const char* Kind, const char* Type_Name, bool Construct_Only);

template <class T>
void Check_Value_Type(const char* Row, GParamSpec* Param, const char* What) {
  if (!Param) return;
  const GType held = Glib::Value<T>::value_type();
  Check(held == Param->value_type, Row,
        std::string(What) + " gives " + g_type_name(held) + ", not " +
            g_type_name(Param->value_type));
}

// A property set to the value it has and read back: no warning, the same value. False, and
// nothing checked, when the property cannot be read or holds a null that T cannot hold.
template <class T, class Object>
bool Check_Round_Trip(const char* Row, Object& Widget, const char* Name) {
  GParamSpec* param = Find_Property(G_OBJECT_TYPE(Widget.gobj()), Name);
  if (!param || !(param->flags & G_PARAM_READABLE)) return false;
  GValue back = G_VALUE_INIT;
  g_value_init(&back, param->value_type);
  g_object_get_property(G_OBJECT(Widget.gobj()), Name, &back);
  const GType fundamental = G_TYPE_FUNDAMENTAL(param->value_type);
  const bool by_address = fundamental == G_TYPE_BOXED || fundamental == G_TYPE_STRING;
  const bool null = by_address && back.data[0].v_pointer == nullptr;
  g_value_unset(&back);
  if (null) return false;
  Take_Warnings();
  T value{};
  Widget.get_property(Name, value);
  Widget.set_property(Name, value);
  Glib::Value<T> set;
  set.init(Glib::Value<T>::value_type());
  set.set(value);
  g_value_init(&back, param->value_type);
  g_object_get_property(G_OBJECT(Widget.gobj()), Name, &back);
  Check(fundamental == G_TYPE_BOXED || g_param_values_cmp(param, set.gobj(), &back) == 0, Row,
        "reads back another value than was set");
  g_value_unset(&back);
  const std::string warnings = Take_Warnings();
  Check(warnings.empty(), Row, "setting it warns: " + warnings);
  return true;
}

template <class P>
struct Proxy_Of {
  static constexpr const char* Kind = "";
};
template <class T>
struct Proxy_Of<Glib::PropertyProxy<T>> {
  static constexpr const char* Kind = "rw";
  using Held = T;
};
template <class T>
struct Proxy_Of<Glib::PropertyProxy_ReadOnly<T>> {
  static constexpr const char* Kind = "ro";
  using Held = T;
};
template <class T>
struct Proxy_Of<Glib::PropertyProxy_WriteOnly<T>> {
  static constexpr const char* Kind = "wo";
  using Held = T;
};

constexpr bool Same_Text(const char* A, const char* B) {
  return *A == *B && (*A == '\0' || Same_Text(A + 1, B + 1));
}

// The kind of the proxy a detection trait found, "" when there is none.
template <class Trait>
constexpr const char* Proxy_Kind() {
  if constexpr (Trait::value) {
    return Proxy_Of<typename Trait::Type>::Kind;
  } else {
    return "";
  }
}

// True when the trait found a proxy that holds exactly T.
template <class Trait, class T>
constexpr bool Holds_Exactly() {
  if constexpr (Trait::value) {
    using Proxy = Proxy_Of<typename Trait::Type>;
    if constexpr (Proxy::Kind[0] != '\0') {
      return std::is_same<typename Proxy::Held, T>::value;
    }
  }
  return false;
}

template <class P, class T, class = void>
struct Writable : std::false_type {};
template <class P, class T>
struct Writable<P, T, std::void_t<decltype(std::declval<P&>() = std::declval<const T&>())>>
    : std::true_type {};

}  // namespace Vorn_Probe

// A trait that tells whether a gtkmm class has a public member function of that name taking
// nothing, and what it returns.
#define VORN_MEMBER(member)                                                                     \
  template <class X, class = void>                                                              \
  struct Has_##member : std::false_type {};                                                     \
  template <class X>                                                                            \
  struct Has_##member<X, std::void_t<decltype(std::declval<X&>().member())>> : std::true_type { \
    using Type = decltype(std::declval<X&>().member());                                         \
  };

#endif
