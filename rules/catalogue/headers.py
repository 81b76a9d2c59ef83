"""What the headers of gtkmm and the libraries beside it declare: their namespaces' classes,
enums and typedefs, and the signal proxies of each class with the slot prototype that the
documentation comment above each gives."""
import os
import re
from dataclasses import dataclass, field

# Where each namespace's headers are, and the prefix by which they are included.
HEADER_FOLDERS = [
    ("/usr/include/gtkmm-2.4", "gtkmm"),
    ("/usr/include/gdkmm-2.4", "gdkmm"),
    ("/usr/include/pangomm-1.4", "pangomm"),
    ("/usr/include/giomm-2.4", "giomm"),
]


@dataclass
class Signal:
    name: str  # the proxy's method, signal_...
    arguments: list  # the proxy's template arguments as written: return type first
    prototype: str  # "void on_my_%x(int page)" from the comment above it, or ""
    handler: str = ""  # "void on_x(int page)", the default handler gtkmm declares for it


@dataclass
class Cpp_Class:
    namespace: str
    name: str
    header: str  # as included: "gtkmm/scale.h"
    bases: list  # as written: "Gtk::Item", "Widget"
    base_object: str  # the C struct of "typedef GtkButton BaseObjectType", or ""
    signals: dict = field(default_factory=dict)  # by proxy name

    @property
    def qualified(self):
        return f"{self.namespace}::{self.name}"


@dataclass
class Cpp_Enum:
    scope: str  # "Gtk", or "Gtk::Calendar" for one inside a class
    name: str
    values: list
    header: str


@dataclass
class Declarations:
    classes: dict = field(default_factory=dict)  # by qualified name
    enums: dict = field(default_factory=dict)  # by qualified name
    typedefs: set = field(default_factory=set)  # qualified names
    headers: set = field(default_factory=set)  # every header read, as included


_COMMENT_OR_LITERAL = re.compile(
    r'/\*.*?\*/|//[^\n]*|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*',
    re.S | re.M)

_TOKEN = re.compile(
    r"\bnamespace\s+(?P<namespace>\w+)\s*\{"
    r"|\b(?:class|struct)\s+(?:[A-Z]+_API\s+)?(?P<class>\w+)\s*(?P<template><[^;{()]*?>)?\s*(?P<bases>:[^;{()]*)?\{"
    r"|\benum\s+(?P<enum>\w+)\s*\{(?P<enumerators>[^}]*)\}"
    r"|\btypedef\s[^;{}]*?\b(?P<typedef>\w+)\s*;"
    r"|(?P<open>\{)|(?P<close>\})")


def blanked(text):
    """The text with comments, literals and preprocessor lines made blanks, its offsets kept."""
    return _COMMENT_OR_LITERAL.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def closing_angle(text, start):
    """The offset of the '>' that closes the '<' at start."""
    depth = 0
    for offset in range(start, len(text)):
        if text[offset] == "<":
            depth += 1
        elif text[offset] == ">":
            depth -= 1
            if depth == 0:
                return offset
    return -1


def split_arguments(text):
    """Template arguments split at the commas outside nested brackets."""
    parts, depth, current = [], 0, ""
    for character in text:
        if character in "<(":
            depth += 1
        elif character in ">)":
            depth -= 1
        if character == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += character
    if current.strip():
        parts.append(current.strip())
    return parts


def prototype_above(text, position):
    """The slot prototype of the documentation comment right above a declaration."""
    before = text[:position].rstrip()
    if not before.endswith("*/"):
        return ""
    comment = before[before.rfind("/**"):]
    found = re.search(r"Prototype:\s*\*?\s*<tt>(.*?)</tt>", comment, re.S)
    return " ".join(found.group(1).split()) if found else ""


_SIGNAL = re.compile(r"\bGlib::SignalProxy\d+\s*<")
_DEFAULT_HANDLER = re.compile(
    r"/// This is a default handler for the signal (signal_\w+)\(\)\.\s*virtual\s+([^;]*\))\s*;")


def signals_in(text, plain, start, end):
    signals = {}
    for found in _SIGNAL.finditer(plain, start, end):
        close = closing_angle(plain, found.end() - 1)
        name = re.match(r">\s*(signal_\w+)\s*\(\s*\)", plain[close:])
        if close < 0 or not name:
            continue
        arguments = split_arguments(" ".join(plain[found.end():close].split()))
        signals[name.group(1)] = Signal(name.group(1), arguments,
                                        prototype_above(text, found.start()))
    for handler in _DEFAULT_HANDLER.finditer(text, start, end):
        if handler.group(1) in signals:
            signals[handler.group(1)].handler = " ".join(handler.group(2).split())
    return signals


def read_header(path, header, declarations):
    text = open(path, encoding="utf-8", errors="replace").read()
    plain = blanked(text)
    declarations.headers.add(header)
    # Each open scope: (kind, name, the class record or None, its body's start).
    stack = []
    for token in _TOKEN.finditer(plain):
        namespaces = [name for kind, name, _, _ in stack if kind == "namespace"]
        inside_class = any(kind == "class" for kind, _, _, _ in stack)
        scope = "::".join(name for kind, name, _, _ in stack if kind != "block")
        if token.group("namespace"):
            stack.append(("namespace", token.group("namespace"), None, token.end()))
        elif token.group("class"):
            record = None
            templated = token.group("template") or plain[:token.start()].rstrip().endswith(">")
            if len(namespaces) == 1 and len(stack) == 1 and not inside_class and not templated:
                bases = token.group("bases") or ""
                bases = [re.sub(r"^(public|protected|private|virtual)\s+", "", base.strip())
                         for base in split_arguments(bases[1:])]
                record = Cpp_Class(namespaces[0], token.group("class"), header, bases, "")
            stack.append(("class", token.group("class"), record, token.end()))
        elif token.group("enum"):
            values = [re.split(r"\s|=", value.strip())[0]
                      for value in token.group("enumerators").split(",") if value.strip()]
            enum = Cpp_Enum(scope, token.group("enum"), values, header)
            declarations.enums.setdefault(f"{scope}::{enum.name}", enum)
        elif token.group("typedef"):
            if stack and stack[-1][2] is not None:
                match = re.search(r"typedef\s+(\w+)\s+BaseObjectType\s*;", token.group(0))
                if match:
                    stack[-1][2].base_object = match.group(1)
            elif stack and all(kind == "namespace" for kind, _, _, _ in stack):
                declarations.typedefs.add(f"{scope}::{token.group('typedef')}")
        elif token.group("open"):
            stack.append(("block", "", None, token.end()))
        elif token.group("close") and stack:
            kind, _, record, body = stack.pop()
            if record is not None:
                record.signals = signals_in(text, plain, body, token.start())
                declarations.classes.setdefault(record.qualified, record)


def read_all():
    declarations = Declarations()
    for folder, prefix in HEADER_FOLDERS:
        base = os.path.join(folder, prefix)
        for name in sorted(os.listdir(base)):
            if name.endswith(".h"):
                read_header(os.path.join(base, name), f"{prefix}/{name}", declarations)
    return declarations


if __name__ == "__main__":
    found = read_all()
    for cpp_class in sorted(found.classes.values(), key=lambda c: c.qualified):
        print(cpp_class.qualified, cpp_class.header, cpp_class.bases, cpp_class.base_object,
              len(cpp_class.signals))
