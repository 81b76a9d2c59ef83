"""The GTK signal behind each signal proxy of gtkmm: gtkmm renames some (parent_set is
signal_parent_changed), so each proxy is asked at run time for the name it connects to."""
import probe

_PEEK = r"""
// A proxy keeps its signal's name in a private member; an explicit instantiation may name it,
// and hands the pointer to it to a function declared beforehand.
using Info_Member = const Glib::SignalProxyInfo* Glib::SignalProxyNormal::*;
Info_Member Signal_Info();
template <Info_Member Member> struct Peek {
  friend Info_Member Signal_Info() { return Member; }
};
template struct Peek<&Glib::SignalProxyNormal::info_>;

// Empty for a proxy without a signal: gtkmm built without its deprecated API leaves some so.
static const char* Signal_Name(const Glib::SignalProxyNormal& proxy) {
  const Glib::SignalProxyInfo* info = proxy.*Signal_Info();
  return info ? info->signal_name : "";
}
"""


def resolve(name, declarations):
    """The qualified name of a base class as a gtkmm header writes it inside namespace Gtk."""
    for candidate in (name, f"Gtk::{name}"):
        if candidate in declarations.classes:
            return candidate
    return None


def ancestors(qualified, declarations):
    """The class and all its bases, nearest first."""
    found, queue = [], [qualified]
    while queue:
        name = queue.pop(0)
        if name in found or name not in declarations.classes:
            continue
        found.append(name)
        queue += [b for b in (resolve(base, declarations)
                              for base in declarations.classes[name].bases) if b]
    return found


def hosts(declarations, buildable):
    """For each class that declares proxies, a buildable class that has it as a base."""
    chosen = {}
    for host in sorted(buildable):
        for name in ancestors(f"Gtk::{host}", declarations):
            chosen.setdefault(name, host)
    return chosen


def read(declarations, buildable, built_with):
    """buildable: the gtkmm widget classes with an instance; built_with: how to build those
    without a default constructor. Returns {(declaring class, proxy): GTK signal name}."""
    chosen = hosts(declarations, buildable)
    lines = [probe.PREAMBLE, probe.includes(declarations.classes[f"Gtk::{h}"].header
                                            for h in buildable), _PEEK,
             "int main(int argc, char** argv) {\n  Gtk::Main kit(argc, argv);\n"]
    for host in sorted(set(chosen.values())):
        built = built_with.get(host, f"new Gtk::{host}")
        lines.append(f"  [[maybe_unused]] Gtk::{host}& host_{host} = *{built};\n")
    for name, host in sorted(chosen.items()):
        for proxy in sorted(declarations.classes[name].signals):
            lines.append(f'  std::printf("name\\t{name}\\t{proxy}\\t%s\\n", Signal_Name('
                         f"static_cast<{name}&>(host_{host}).{proxy}()));\n")
    lines.append("  return 0;\n}\n")
    output = probe.run("signal_names", "".join(lines))
    return {(name, proxy): signal.replace("_", "-")
            for name, proxy, signal in probe.records(output, "name")}
