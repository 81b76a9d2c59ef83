"""What gtkmm offers for each property and signal: the property proxies and signal proxies of
the gtkmm classes, and the C++ types whose Glib::Value has each property's GType."""
import re

import probe

_TRAITS = r"""
template <class P> struct Proxy_Of { static constexpr const char* kind = ""; using Value = int; };
template <class T> struct Proxy_Of<Glib::PropertyProxy<T>> {
  static constexpr const char* kind = "rw"; using Value = T; };
template <class T> struct Proxy_Of<Glib::PropertyProxy_ReadOnly<T>> {
  static constexpr const char* kind = "ro"; using Value = T; };
template <class T> struct Proxy_Of<Glib::PropertyProxy_WriteOnly<T>> {
  static constexpr const char* kind = "wo"; using Value = T; };

#define VORN_MEMBER(member)                                                                 \
  template <class X, class = void> struct Has_##member : std::false_type {};                \
  template <class X>                                                                        \
  struct Has_##member<X, std::void_t<decltype(std::declval<X&>().member())>> : std::true_type { \
    using Type = decltype(std::declval<X&>().member());                                     \
  };

template <class Trait> void Property(const char* owner, const char* name) {
  if constexpr (Trait::value) {
    using Proxy = Proxy_Of<typename Trait::Type>;
    if constexpr (Proxy::kind[0] != '\0') {
      std::printf("proxy\t%s\t%s\t%s\t%s\n", owner, name, Proxy::kind,
                  Name_Of<typename Proxy::Value>().c_str());
    }
  }
}

template <class Trait> void Signal(const char* owner, const char* name) {
  if constexpr (Trait::value) {
    std::printf("signal\t%s\t%s\t%s\n", owner, name, Name_Of<typename Trait::Type>().c_str());
  }
}

template <class T> void Value(const std::string& name) {
  std::printf("value\t%s\t%s\t%s\n", name.c_str(), g_type_name(Glib::Value<T>::value_type()),
              Name_Of<T>().c_str());
}

// The form in which a named gtkmm type is set as a property: a pointer to a widget or other
// Gtk::Object, a RefPtr to any other object, the type itself for the rest.
template <class X> void Candidate(const std::string& name) {
  if constexpr (std::is_base_of<Gtk::Object, X>::value) {
    Value<X*>(name + "*");
  } else if constexpr (std::is_base_of<Glib::ObjectBase, X>::value) {
    Value<Glib::RefPtr<X>>("Glib::RefPtr<" + name + ">");
  } else {
    Value<X>(name);
  }
}
"""

# The C++ types tried for each kind of value that has no gtkmm class of its own.
FUNDAMENTAL_CANDIDATES = {
    "bool": ["bool"],
    "int": ["int"],
    "uint": ["guint"],
    "unichar": ["gunichar"],
    "long": ["long"],
    "ulong": ["gulong"],
    "int64": ["long long"],
    "uint64": ["unsigned long long"],
    "float": ["float"],
    "double": ["double"],
    "char": ["signed char"],
    "uchar": ["guchar"],
    "string": ["Glib::ustring"],
    "pointer": ["void*"],
}
# Boxed types that glibmm sets from a standard container.
BOXED_CANDIDATES = {"GStrv": ["std::vector<Glib::ustring>"]}
# The namespaces a C type prefix is wrapped in.
NAMESPACES = [("Gtk", ["Gtk"]), ("Gdk", ["Gdk"]), ("Pango", ["Pango"]), ("G", ["Gio", "Glib"])]


def member_name(name):
    return name.replace("-", "_")


def named_candidates(type_name, declarations):
    """The gtkmm names that wrap a C type by its name: GtkWindowPosition is Gtk::WindowPosition."""
    found = []
    for prefix, namespaces in NAMESPACES:
        if type_name.startswith(prefix) and type_name[len(prefix):][:1].isupper():
            for namespace in namespaces:
                name = f"{namespace}::{type_name[len(prefix):]}"
                if (name in declarations.classes or name in declarations.enums
                        or name in declarations.typedefs):
                    found.append(name)
    return found


def _source(declarations, gtk, proxy_class, gtkmm_of, includes):
    members = set()
    calls = []
    for param in gtk.properties:
        owner = proxy_class.get(param.owner)
        if owner:
            member = "property_" + member_name(param.name)
            members.add(member)
            calls.append(f'  Property<Has_{member}<Gtk::{owner}>>("{param.owner}", "{param.name}");\n')
    for signal in gtk.signals:
        owner = gtkmm_of.get(signal.owner)
        if owner:
            member = "signal_" + member_name(signal.name)
            members.add(member)
            calls.append(f'  Signal<Has_{member}<Gtk::{owner}>>("{signal.owner}", "{signal.name}");\n')
    named = set()
    for param in gtk.properties + gtk.packing:
        named.update(named_candidates(param.type, declarations))
    for name in sorted(named):
        calls.append(f'  Candidate<{name}>("{name}");\n')
    plain = sorted({c for cs in list(FUNDAMENTAL_CANDIDATES.values()) +
                    list(BOXED_CANDIDATES.values()) for c in cs})
    for name in plain:
        calls.append(f'  Value<{name}>("{name}");\n')
    return "".join([probe.PREAMBLE, probe.includes(includes), _TRAITS,
                    "".join(f"VORN_MEMBER({m})\n" for m in sorted(members)),
                    "int main(int argc, char** argv) {\n  Gtk::Main kit(argc, argv);\n",
                    *calls, "  return 0;\n}\n"])


def read(declarations, gtk, proxy_class, gtkmm_of, includes):
    """proxy_class: the gtkmm class whose proxies stand for each GTK class's properties;
    gtkmm_of: the gtkmm class of each GTK class."""
    output = probe.run("members", _source(declarations, gtk, proxy_class, gtkmm_of, includes))
    proxies = {(owner, name): (kind, value)
               for owner, name, kind, value in probe.records(output, "proxy")}
    signals = {(owner, name): proxy for owner, name, proxy in probe.records(output, "signal")}
    values = {name: (value_type, canonical)
              for name, value_type, canonical in probe.records(output, "value")}
    return proxies, signals, values

