"""Which gtkmm class builds each GTK class: gtkmm's own wrapper of it (get_base_type), checked
on an instance built from C++ and on the wrapper gtkmm makes for an instance GTK built."""
from dataclasses import dataclass

import probe

# How the check builds an instance of each gtkmm widget class without a default constructor:
# with its simplest constructor.
BUILT_WITH = {
    "Arrow": "new Gtk::Arrow(Gtk::ARROW_RIGHT, Gtk::SHADOW_OUT)",
    "FileChooserDialog": 'new Gtk::FileChooserDialog("")',
    "MessageDialog": 'new Gtk::MessageDialog("")',
    "PageSetupUnixDialog": 'new Gtk::PageSetupUnixDialog("")',
    "PrintUnixDialog": 'new Gtk::PrintUnixDialog("")',
    "RadioMenuItem": "[] { static Gtk::RadioMenuItem::Group group; "
                     "return new Gtk::RadioMenuItem(group); }()",
    "RecentChooserDialog": 'new Gtk::RecentChooserDialog("")',
    "ScaleButton": "new Gtk::ScaleButton(Gtk::ICON_SIZE_BUTTON, 0, 1, 1, "
                   "std::vector<Glib::ustring>())",
    "Viewport": "new Gtk::Viewport(*Gtk::manage(new Gtk::Adjustment(0, 0, 1)), "
                "*Gtk::manage(new Gtk::Adjustment(0, 0, 1)))",
}


@dataclass
class Gtkmm_Class:
    name: str  # inside namespace Gtk
    header: str
    default: bool  # "Gtk::X x;" compiles
    base_type: str  # the GTK type of X::get_base_type()
    own: bool  # X::CppObjectType is X: gmmproc wrote X for its base type
    instance: str = ""  # the GTK type of an instance built from C++


def _source(classes, instantiable):
    lines = [probe.PREAMBLE, probe.includes(c.header for c in classes), r"""
template <class X> void Describe(const char* name) {
  if constexpr (std::is_base_of<Gtk::Object, X>::value) {
    std::printf("class\t%s\t%d\t%s\t%d\n", name, int(std::is_default_constructible<X>::value),
                g_type_name(X::get_base_type()),
                int(std::is_same<typename X::CppObjectType, X>::value));
  }
}

template <class X> void Build(const char* name) {
  if constexpr (std::is_base_of<Gtk::Widget, X>::value && std::is_default_constructible<X>::value) {
    X* built = new X;
    std::printf("instance\t%s\t%s\n", name, Gtk_Type_Of(G_OBJECT_TYPE(built->gobj())));
  }
}

static void Wrap(const char* name, GType type) {
  GObject* object = G_OBJECT(g_object_new(type, nullptr));
  Glib::ObjectBase* wrapper = Glib::wrap_auto(object, false);
  std::printf("wrap\t%s\t%s\n", name, Demangled(typeid(*wrapper).name()).c_str());
}

"""]
    # Some are declared only under GTK_ENABLE_BROKEN.
    lines += [f'extern "C" GType {c.function}(void);\n' for c in instantiable]
    lines.append("int main(int argc, char** argv) {\n  Gtk::Main kit(argc, argv);\n")
    for c in classes:
        lines.append(f'  Describe<Gtk::{c.name}>("{c.name}");\n')
    for c in classes:
        lines.append(f'  Build<Gtk::{c.name}>("{c.name}");\n')
    for name, built in sorted(BUILT_WITH.items()):
        lines.append(f'  std::printf("instance\\t{name}\\t%s\\n", '
                     f"Gtk_Type_Of(G_OBJECT_TYPE(({built})->gobj())));\n")
    for gtk_class in instantiable:
        lines.append(f'  Wrap("{gtk_class.name}", {gtk_class.function}());\n')
    lines.append("  std::fflush(stdout);\n  return 0;\n}\n")
    return "".join(lines)


def read(declarations, gtk):
    candidates = [c for c in declarations.classes.values() if c.namespace == "Gtk"]
    # Building some deprecated types from C warns or needs more than g_object_new gives.
    instantiable = [c for c in gtk.classes.values() if not c.abstract]
    output = probe.run("classes", _source(candidates, instantiable))
    headers = {c.name: c.header for c in candidates}
    found = {}
    for name, default, base_type, own in probe.records(output, "class"):
        found[name] = Gtkmm_Class(name, headers[name], default == "1", base_type, own == "1")
    for name, instance in probe.records(output, "instance"):
        found[name].instance = instance
    wrappers = {name: wrapper for name, wrapper in probe.records(output, "wrap")}
    return found, wrappers
