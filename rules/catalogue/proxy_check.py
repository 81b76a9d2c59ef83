"""Which of gtkmm's property proxies set a property as it is: some hold another type than the
property's (Gtk::Entry::property_primary_icon_tooltip_markup() holds a bool for a string,
Gtk::ColorButton::property_alpha() a guint16 that Glib::Value cannot carry). A proxy counts
when the Glib::Value of what it holds has exactly the property's GType and a value of the
property's C++ type can be written to it (or, read-only, read from it)."""
import probe
import verify


def _line(number, cxx, kind, held):
    source, target = (held, cxx) if kind == "ro" else (cxx, held)
    return (f"static_assert(std::is_convertible<{source}, {target}>::value, \"\"); "
            f"[[maybe_unused]] static GType proxy_{number}() "
            f"{{ return Glib::Value<{held}>::value_type(); }}")


def keep(candidates, includes):
    """candidates: {(owner, name): (kind, held type, cxx, property GType)}; the keys of those
    that count."""
    keys = sorted(candidates)
    lines = [_line(i, candidates[k][2], candidates[k][0], candidates[k][1])
             for i, k in enumerate(keys)]
    rejected = verify.compile_rows("proxies", lines, includes)
    kept = [i for i in range(len(keys)) if i not in rejected]
    source = [probe.PREAMBLE, probe.includes(includes), verify.CONTEXT]
    source += [lines[i] + "\n" for i in kept]
    source.append("int main(int argc, char** argv) {\n  Gtk::Main kit(argc, argv);\n")
    source += [f'  std::printf("held\\t{i}\\t%s\\n", g_type_name(proxy_{i}()));\n' for i in kept]
    source.append("  return 0;\n}\n")
    output = probe.run("proxy_types", "".join(source))
    return {keys[int(number)] for number, held in probe.records(output, "held")
            if held == candidates[keys[int(number)]][3]}
