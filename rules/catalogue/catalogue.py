"""Regenerates rules/tables/*.xml from GTK 2.24 and gtkmm 2.4 themselves; see README.md.
Needs a display: run it through regenerate.sh."""
import os
import re
import sys

import gtk_side
import gtkmm_classes
import gtkmm_members
import gtkmm_signals
import headers
import internal
import proxy_check
import tables
import verify

# The C++ form of a signal's C return type when gtkmm has no proxy for the signal.
_C_RETURNS = {"void": "void", "gboolean": "bool", "gint": "int", "guint": "guint",
              "glong": "long", "gulong": "gulong", "gfloat": "float", "gdouble": "double",
              "gchararray": "gchar*", "gpointer": "gpointer"}
# The prefix of the C names of each library's enum values, and the namespace gtkmm puts
# them in.
_ENUM_PREFIXES = {"Gtk": "GTK_", "Gdk": "GDK_", "Pango": "PANGO_", "Gio": "G_", "Glib": "G_"}


def member(name):
    return name.replace("-", "_")


def gtkmm_classes_of(gtk, found):
    """The gtkmm class that builds each GTK class (see the class table's notes in
    docs/tables.md): its own wrapper, with an instance of exactly that type when the GTK type
    is instantiable."""
    chosen = {}
    for gtk_class in gtk.classes.values():
        for candidate in sorted(found.values(), key=lambda c: c.name):
            if not candidate.own or candidate.base_type != gtk_class.name:
                continue
            if gtk_class.abstract or candidate.instance == gtk_class.name:
                chosen[gtk_class.name] = candidate
                break
    return chosen


def construct_of(gtk_class, gtkmm):
    if gtk_class.abstract:
        return "abstract"
    if gtkmm and not gtkmm.default:
        return "special"
    return "default"


# How the rules pack a class's children, by its nearest ancestor that has a way of its own.
PACKING_KIND = {
    "GtkBox": "box", "GtkButtonBox": "box_button", "GtkTable": "table", "GtkPaned": "paned",
    "GtkFixed": "fixed", "GtkLayout": "layout", "GtkNotebook": "notebook", "GtkFrame": "frame",
    "GtkExpander": "expander", "GtkToolbar": "toolbar", "GtkMenuShell": "menu",
    "GtkMenuItem": "menuitem", "GtkAssistant": "assistant", "GtkOptionMenu": "optionmenu",
    "GtkCombo": "combo", "GtkBin": "bin",
}
# What a class is to the container that takes it, by its nearest ancestor named here; a class
# that is no widget is an object, or a cell renderer or tree view column that a cell layout or
# tree view takes as its child in a GtkBuilder file.
ROLE = {"GtkWindow": "window", "GtkToolItem": "toolitem", "GtkMenuItem": "menuitem",
        "GtkMenu": "menu", "GtkCellRenderer": "object_renderer",
        "GtkTreeViewColumn": "object_column"}
# The children of an old toolbar that libglade asks GTK to build, under Glade's own class names:
# each is the GTK class that the toolbar makes for it.
OLD_TOOLBAR_ITEMS = (("button", "GtkButton"), ("toggle", "GtkToggleButton"),
                     ("radio", "GtkRadioButton"))


def ancestry(gtk, name):
    while name in gtk.classes:
        yield name
        name = gtk.classes[name].parent


def behaviour(gtk, name):
    """The columns window, pack and is of a class."""
    chain = list(ancestry(gtk, name))
    window = "yes" if "GtkWindow" in chain else "no"
    pack = next((PACKING_KIND[c] for c in chain if c in PACKING_KIND), "")
    role = next((ROLE[c] for c in chain if c in ROLE),
                "widget" if "GtkWidget" in chain or name == "GtkObject" else "object")
    return window, pack, role


def class_rows(gtk, gtkmm_of):
    rows = []
    for gtk_class in gtk.classes.values():
        gtkmm = gtkmm_of.get(gtk_class.name)
        rows.append((gtk_class.name, gtk_class.parent, gtkmm.name if gtkmm else "",
                     gtkmm.header if gtkmm else "", construct_of(gtk_class, gtkmm),
                     gtk_class.function) + behaviour(gtk, gtk_class.name) + (gtk_class.focus,))
    for glade_name, gtk_name in OLD_TOOLBAR_ITEMS:
        built = gtk.classes[gtk_name]
        rows.append((glade_name, gtk_name, "", "", "glade", built.function)
                    + behaviour(gtk, gtk_name) + (built.focus,))
    return rows


def nearest_gtkmm(gtk, gtkmm_of, name):
    """The gtkmm class of a GTK class, or of its nearest subclass that has one."""
    queue = [name]
    while queue:
        current = queue.pop(0)
        if current in gtkmm_of:
            return gtkmm_of[current].name
        queue += sorted(gtk.classes[current].children)
    return None


def _base_name(form):
    found = re.fullmatch(r"Glib::RefPtr<(.*)>", form)
    return found.group(1) if found else form.rstrip("*")


def cxx_of(param, declarations, values):
    """The first C++ type whose Glib::Value has exactly the param's GType."""
    named = gtkmm_members.named_candidates(param.type, declarations)
    forms = [form for form in sorted(values) if _base_name(form) in named]
    forms += gtkmm_members.FUNDAMENTAL_CANDIDATES.get(param.kind, [])
    forms += gtkmm_members.BOXED_CANDIDATES.get(param.type, [])
    for form in forms:
        if form in values and values[form][0] == param.type:
            return form
    return ""


def property_rows(gtk, declarations, values, proxies, includes, notes):
    cxx = {(param.owner, param.name): cxx_of(param, declarations, values) for param in gtk.properties}
    candidates = {}
    for param in gtk.properties:
        key = (param.owner, param.name)
        if key in proxies and cxx[key]:
            candidates[key] = proxies[key] + (cxx[key], param.type)
    kept = proxy_check.keep(candidates, includes)
    rows = []
    for param in gtk.properties:
        key = (param.owner, param.name)
        if not cxx[key]:
            notes.append(f"property {param.owner}.{param.name}: no C++ type has {param.type}")
        if key in proxies and key not in kept:
            notes.append(f"property {param.owner}.{param.name}: gtkmm's proxy holds "
                         f"{proxies[key][1]}, the property is {param.type}")
        rows.append((param.owner, member(param.name), param.kind, param.type, cxx[key],
                     proxies[key][0] if key in kept else "",
                     "construct" if param.construct else ""))
    return rows


def packing_rows(gtk, declarations, values):
    return [(param.owner, member(param.name), param.kind, param.type,
             cxx_of(param, declarations, values)) for param in gtk.packing]


def tidy_type(text):
    return re.sub(r"\s*([<>])\s*", r"\1", " ".join(text.split())).replace(">>", "> >")


def parameter_names(signal, count):
    """The names of a proxy's slot parameters, from its documented prototype or else its
    default handler; None when neither gives one for each."""
    for text in (signal.prototype, signal.handler):
        found = re.search(r"\((.*)\)$", text)
        if not found:
            continue
        parameters = [p for p in headers.split_arguments(found.group(1)) if p]
        names = [re.search(r"(\w+)$", p).group(1) for p in parameters]
        if len(names) == count:
            return names
    return None


def params_of(types, names):
    if len(types) == 1 and re.fullmatch(r"GdkEvent\w*\*", types[0]):
        # The form in which the generated code already declares event handlers.
        return f"{types[0][:-1]} *event"
    return ", ".join(f"{t} {n}" for t, n in zip(types, names))


def find_proxy(gtkmm_class, signal_name, declarations, signal_names):
    for declaring in gtkmm_signals.ancestors(f"Gtk::{gtkmm_class}", declarations):
        for proxy, found in sorted(declarations.classes[declaring].signals.items()):
            if signal_names.get((declaring, proxy)) == signal_name:
                return declaring, found
    return None, None


def c_return(signal):
    if signal.returns in _C_RETURNS:
        return _C_RETURNS[signal.returns]
    if signal.returns_fundamental in ("GEnum", "GFlags"):
        return signal.returns
    return signal.returns + "*"


def signal_rows(gtk, gtkmm_of, declarations, signal_names, notes):
    rows = []
    for signal in gtk.signals:
        gtkmm = gtkmm_of.get(signal.owner)
        declaring, proxy = (find_proxy(gtkmm.name, signal.name, declarations, signal_names)
                            if gtkmm else (None, None))
        if not proxy:
            if signal.source != signal.owner:
                continue  # an interface's signal counts where gtkmm offers its proxy
            if gtkmm:
                notes.append(f"signal {signal.owner}.{signal.name}: no proxy in Gtk::{gtkmm.name}")
            rows.append((signal.owner, member(signal.name), "", c_return(signal), "",
                         ""))
            continue
        arguments = [tidy_type(argument) for argument in proxy.arguments]
        types = arguments[1:]
        names = parameter_names(proxy, len(types)) or [f"p{i + 1}" for i in range(len(types))]
        rows.append((signal.owner, member(signal.name), proxy.name, arguments[0],
                     params_of(types, names), ", ".join(types)))
    return rows


def stripped(c_name, namespace):
    prefix = _ENUM_PREFIXES.get(namespace, "")
    return c_name[len(prefix):] if c_name.startswith(prefix) else None


def enum_of(cxx, values, declarations):
    """The gtkmm enum whose values stand for a GTK type's: the cxx type itself, or, for a cxx
    type that is a class (Gtk::IconSize), the enum of its namespace that has every value
    (Gtk::BuiltinIconSize); None when there is none."""
    namespace = cxx.split("::")[0]
    if cxx in declarations.enums:
        return declarations.enums[cxx]
    names = {stripped(c_name, namespace) for c_name, _, _ in values}
    for qualified, enum in sorted(declarations.enums.items()):
        if qualified.split("::")[0] == namespace and names <= set(enum.values):
            return enum
    return None


def enum_value(enum, c_name):
    """The gtkmm name of an enum value as generated code writes it, or ""."""
    namespace = enum.scope.split("::")[0]
    name = stripped(c_name, namespace)
    if name not in enum.values:
        return ""
    scope = enum.scope + "::"
    if namespace == "Gtk":
        scope = scope[len("Gtk::"):]
    return scope + name


# The types, beside the properties', whose values the rules look up: see gtk_types.c.
EXTRA_ENUMS = {"GtkCalendarDisplayOptions": "Gtk::CalendarDisplayOptions",
               "GdkModifierType": "Gdk::ModifierType"}


def enum_rows(gtk, property_table, packing_table, declarations):
    cxx_of_type = dict(EXTRA_ENUMS)
    for row in property_table + packing_table:
        if row[2] in ("enum", "flags"):
            cxx_of_type.setdefault(row[3], row[4])
    rows = []
    for enum_type, cxx in cxx_of_type.items():
        enum = enum_of(cxx, gtk.enums[enum_type], declarations) if cxx else None
        for c_name, nick, number in gtk.enums[enum_type]:
            rows.append((enum_type, f"{c_name} {nick}",
                         enum_value(enum, c_name) if enum else "", str(number), cxx or ""))
    return rows, cxx_of_type


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "tables")
    declarations = headers.read_all()
    gtk = gtk_side.read()
    found, _ = gtkmm_classes.read(declarations, gtk)
    gtkmm_of = gtkmm_classes_of(gtk, found)
    proxy_class = {name: nearest_gtkmm(gtk, gtkmm_of, name) for name in gtk.classes}
    proxy_class = {name: cls for name, cls in proxy_class.items() if cls}
    used_headers = {c.header for c in gtkmm_of.values()}
    proxies, canonical_signals, values = gtkmm_members.read(declarations, gtk, proxy_class,
                                            {k: c.name for k, c in gtkmm_of.items()},
                                            used_headers)
    buildable = [c.name for c in found.values() if c.instance]
    signal_names = gtkmm_signals.read(declarations, buildable, gtkmm_classes.BUILT_WITH)
    notes = []
    class_table = class_rows(gtk, gtkmm_of)
    property_table = property_rows(gtk, declarations, values, proxies, used_headers, notes)
    packing_table = packing_rows(gtk, declarations, values)
    signal_table = signal_rows(gtk, gtkmm_of, declarations, signal_names, notes)
    enum_table, enum_cxx = enum_rows(gtk, property_table, packing_table, declarations)
    internal_table = internal.rows()
    signal_table, enum_table, more = verify.fix(signal_table, enum_table, enum_cxx,
                                                {k: c.name for k, c in gtkmm_of.items()},
                                                canonical_signals, internal_table, used_headers)
    notes += more
    counts = [
        tables.write(folder, "class", [], ["key", "parent", "gtkmm", "header", "construct",
                                           "gtype", "window", "pack", "is", "focus"], class_table),
        tables.write(folder, "property", [("scope", "<../class>"), ("inherit", "class.parent")],
                     ["scope", "key", "kind", "type", "cxx", "proxy", "flags"], property_table),
        tables.write(folder, "packing",
                     [("scope", "<../../../class>"), ("inherit", "class.parent")],
                     ["scope", "key", "kind", "type", "cxx"], packing_table),
        tables.write(folder, "signal", [("scope", "<../class>"), ("inherit", "class.parent")],
                     ["scope", "key", "proxy", "ret", "params", "types"], signal_table),
        tables.write(folder, "enum",
                     [("scope", '<%property.type name>!="*"?<%packing.type name>:'
                                '<%property.type name>;'), ("split", "|"), ("join", " | ")],
                     ["scope", "key", "value", "number", "cxx"], enum_table),
        # Looked up where the internal-child attribute is: the child element, whose parent
        # widget is the owner.
        tables.write(folder, "internal",
                     [("scope", "<../class>"), ("inherit", "class.parent")],
                     ["scope", "key", "kind", "accessor", "type"], internal_table),
    ]
    for note in sorted(set(notes)):
        print("note:", note)
    print("rows: class %d, property %d, packing %d, signal %d, enum %d, internal %d" %
          tuple(counts))


if __name__ == "__main__":
    main()
