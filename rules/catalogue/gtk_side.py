"""What GTK 2.24 says about its widget classes, from gtk_types.c run over the get_type functions
that the GTK headers declare."""
import glob
import os
import re
import subprocess
from dataclasses import dataclass, field

import probe

HEADER_GLOBS = ["/usr/include/gtk-2.0/gtk/*.h", "/usr/include/gtk-unix-print-2.0/gtk/*.h"]
_TYPE_FUNCTION = re.compile(r"\bGType\s+(gtk_\w+_get_type)\s*\(\s*void\s*\)")


@dataclass
class Param:  # a property or a child property
    owner: str
    name: str
    kind: str
    type: str
    construct: bool


@dataclass
class Gtk_Signal:
    owner: str
    source: str  # the class itself, or the interface it has the signal from
    name: str
    returns: str
    returns_fundamental: str  # "GEnum", "GObject", ...
    parameters: list


@dataclass
class Gtk_Class:
    name: str
    parent: str
    abstract: bool
    function: str
    focus: str  # "yes" when a new instance takes the focus, "no", "" when GTK cannot build one
    children: list = field(default_factory=list)


@dataclass
class Gtk_Side:
    classes: dict = field(default_factory=dict)
    properties: list = field(default_factory=list)
    packing: list = field(default_factory=list)
    signals: list = field(default_factory=list)
    enums: dict = field(default_factory=dict)  # type -> [(C name, nick, number)]


def type_functions():
    names = set()
    for pattern in HEADER_GLOBS:
        for path in glob.glob(pattern):
            names.update(_TYPE_FUNCTION.findall(open(path, errors="replace").read()))
    return sorted(names)


def build_tool():
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gtk_types.c")
    program = os.path.join(probe._work, "gtk_types")
    cflags = subprocess.run(["pkg-config", "--cflags", "--libs", "gtk+-2.0"], check=True,
                            capture_output=True, text=True).stdout.split()
    subprocess.run(["gcc", "-Wall", "-Wno-deprecated-declarations", "-o", program, source,
                    *cflags, "-ldl"], check=True)
    return program


def read():
    output = subprocess.run([build_tool()], input="\n".join(type_functions()) + "\n",
                            check=True, capture_output=True, text=True).stdout
    side = Gtk_Side()
    for name, parent, abstract, function, focus in probe.records(output, "class"):
        side.classes[name] = Gtk_Class(name, parent, abstract == "abstract", function, focus)
    for gtk_class in side.classes.values():
        # An object that is no GtkObject has GObject for its parent, which is no class here.
        if gtk_class.parent in side.classes:
            side.classes[gtk_class.parent].children.append(gtk_class.name)
    for record, table in (("property", side.properties), ("packing", side.packing)):
        for owner, name, kind, value_type, flags in probe.records(output, record):
            table.append(Param(owner, name, kind, value_type, flags == "construct"))
    for record in ("signal", "interface-signal"):
        for owner, source, name, returns, fundamental, parameters in probe.records(output, record):
            side.signals.append(Gtk_Signal(owner, source, name, returns, fundamental,
                                           parameters.split(",") if parameters else []))
    for enum_type, c_name, nick, number in probe.records(output, "enum"):
        side.enums.setdefault(enum_type, []).append((c_name, nick, int(number)))
    return side
