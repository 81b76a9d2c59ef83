"""Compiles the rows that the headers' texts gave, in the context generated code has, and
falls back where the compiler disagrees: a signal's types written as the compiler names them,
an enum value left empty. The internal table is written by hand and must compile as it is."""
import re

import headers
import probe

CONTEXT = "using namespace Gtk;\nusing namespace Glib;\n"


def proxy_type(ret, types):
    return f"Glib::SignalProxy{len(types)}<{', '.join([ret] + types)}>"


def split_types(text):
    return [t for t in headers.split_arguments(text) if t] if text else []


def signal_line(number, row, gtkmm_of):
    scope, _, proxy, ret, params, types = row
    owner = gtkmm_of[scope]
    return (f"struct Handlers_{number} : sigc::trackable {{ {ret} h({params}) {{ return {ret}(); }} "
            f"void connect(Gtk::{owner}& object) {{ object.{proxy}().connect("
            f"sigc::mem_fun(*this, &Handlers_{number}::h)); }} }}; "
            f"static_assert(std::is_same<decltype(std::declval<Gtk::{owner}&>().{proxy}()), "
            f"{proxy_type(ret, split_types(types))}>::value, \"\");")


def enum_line(number, row, cxx):
    value, count = row[2], row[3]
    return (f"[[maybe_unused]] static const {cxx} enum_{number} = {value}; "
            f"static_assert(static_cast<long long>({value}) == {count}LL, \"\");")


def internal_line(number, row, gtkmm_of):
    scope, _, kind, accessor, child = row
    owner = gtkmm_of[scope]
    if kind == "get":
        body = f"Gtk::{child}& child = *owner.{accessor}; (void)child;"
    elif kind == "set":
        body = f"owner.{accessor}(*Gtk::manage(new Gtk::{child}));"
    else:
        body = f"GtkWidget* child = {accessor.replace('%', 'owner.gobj()')}; (void)child;"
    return f"[[maybe_unused]] static void internal_{number}(Gtk::{owner}& owner) {{ {body} }}"


def compile_rows(name, lines, includes):
    """The numbers of the lines the compiler rejects. The compiler reports a template that
    fails once, at its first use: the rest are found by compiling again without those."""
    preamble = probe.PREAMBLE + probe.includes(includes) + CONTEXT
    first = preamble.count("\n") + 1
    rejected = set()
    while True:
        text = "\n".join("" if i in rejected else line for i, line in enumerate(lines))
        found = {line - first for line in probe.failing_lines(name, preamble + text + "\n")}
        found = {i for i in found if 0 <= i < len(lines)} - rejected
        if not found:
            return rejected
        rejected |= found


def canonical_types(proxy):
    found = re.fullmatch(r"Glib::SignalProxy(?:\d*)<(.*)>", proxy)
    arguments = split_types(found.group(1))
    return arguments[0], arguments[1:]


def fix_signals(rows, gtkmm_of, canonical, includes, notes):
    rows = sorted(rows)
    checked = [i for i, row in enumerate(rows) if row[2]]
    lines = [signal_line(i, rows[i], gtkmm_of) for i in checked]
    for index in sorted(compile_rows("signals", lines, includes)):
        scope, key, proxy, ret, params, types = rows[checked[index]]
        ret, written = canonical_types(canonical[(scope, key.replace("_", "-"))])
        names = [p.split()[-1].lstrip("*&") for p in headers.split_arguments(params)]
        params = ", ".join(f"{t} {n}" for t, n in zip(written, names))
        notes.append(f"signal {scope}.{key}: the header's types do not compile here; "
                     f"written as {', '.join(written)}")
        rows[checked[index]] = (scope, key, proxy, ret, params, ", ".join(written))
    lines = [signal_line(i, rows[i], gtkmm_of) for i in checked]
    if compile_rows("signals_again", lines, includes):
        raise RuntimeError("signal rows still do not compile")
    return rows


def fix_enums(rows, cxx_of_type, includes, notes):
    rows = sorted(rows)
    checked = [i for i, row in enumerate(rows) if row[2]]
    lines = [enum_line(i, rows[i], cxx_of_type[rows[i][0]]) for i in checked]
    for index in compile_rows("enums", lines, includes):
        row = rows[checked[index]]
        notes.append(f"enum {row[0]} {row[1]}: {row[2]} does not compile")
        rows[checked[index]] = row[:2] + ("",) + row[3:]
    return rows


def check_internal(rows, gtkmm_of, includes):
    lines = [internal_line(i, row, gtkmm_of) for i, row in enumerate(rows)]
    rejected = compile_rows("internal", lines, includes)
    if rejected:
        raise RuntimeError(f"internal rows do not compile: {[rows[i] for i in rejected]}")


def fix(signals, enums, cxx_of_type, gtkmm_of, canonical, internal, includes):
    notes = []
    signals = fix_signals(signals, gtkmm_of, canonical, includes, notes)
    enums = fix_enums(enums, cxx_of_type, includes, notes)
    check_internal(internal, gtkmm_of, includes)
    return signals, enums, notes
