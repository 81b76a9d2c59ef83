"""Compiles C++ against gtkmm 2.4 as the compile check does and runs it: the answers that only
the compiler and a running gtkmm can give."""
import atexit
import os
import re
import shutil
import subprocess
import tempfile

# What every probe starts with: the type names the compiler gives, and the GTK type of an
# instance without the types gtkmm derives for its own classes.
PREAMBLE = r"""
#include <gtkmm.h>
#include <cstdio>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <cxxabi.h>

template <class T> std::string Name_Of() {
  const std::string text = __PRETTY_FUNCTION__;
  const std::string from = "[with T = ";
  const std::size_t start = text.find(from) + from.size();
  return text.substr(start, text.find_first_of(";]", start) - start);
}

[[maybe_unused]] static const char* Gtk_Type_Of(GType type) {
  while (g_str_has_prefix(g_type_name(type), "gtkmm__")) type = g_type_parent(type);
  return g_type_name(type);
}

[[maybe_unused]] static std::string Demangled(const char* name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = status == 0 ? text : name;
  std::free(text);
  return result;
}
"""

_work = tempfile.mkdtemp(prefix="vorn-catalogue-")
atexit.register(shutil.rmtree, _work, ignore_errors=True)


def flags():
    """The compile check's flags: gtkmm's headers as system headers, warnings as errors."""
    found = subprocess.run(["pkg-config", "--cflags", "gtkmm-2.4"], check=True,
                           capture_output=True, text=True).stdout.split()
    result = []
    for flag in found:
        result += ["-isystem", flag[2:]] if flag.startswith("-I") else [flag]
    return result + ["-std=c++17", "-fPIC", "-Wall", "-Werror", "-D__GTKMM__"]


def libraries():
    return subprocess.run(["pkg-config", "--libs", "gtkmm-2.4"], check=True,
                          capture_output=True, text=True).stdout.split()


def _write(name, source):
    path = os.path.join(_work, name + ".cc")
    with open(path, "w") as file:
        file.write(source)
    return path


def failing_lines(name, source):
    """The lines of source that the compiler rejects (or that an error was instantiated from),
    empty when it compiles."""
    path = _write(name, source)
    result = subprocess.run(["g++", "-c", "-o", os.devnull, "-fmax-errors=0", *flags(), path],
                            capture_output=True, text=True)
    if result.returncode == 0:
        return set()
    lines = {int(line) for line in re.findall(re.escape(path) + r":(\d+):", result.stderr)}
    if not lines:
        raise RuntimeError(f"{name} failed to compile:\n{result.stderr[:4000]}")
    return lines


def run(name, source):
    """Compiles and runs source under the current display; its standard output."""
    path = _write(name, source)
    program = path[:-3]
    result = subprocess.run(["g++", *flags(), path, "-o", program, *libraries()],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{name} failed to compile:\n{result.stderr[:4000]}")
    result = subprocess.run([program], capture_output=True, text=True,
                            env=dict(os.environ, HOME=_work))
    if result.returncode != 0:
        raise RuntimeError(f"{name} failed ({result.returncode}):\n{result.stderr[-4000:]}")
    return result.stdout


def includes(headers):
    return "".join(f"#include <{header}>\n" for header in sorted(headers))


def records(output, tag):
    """The cells of the output lines whose first cell is tag."""
    return [line.split("\t")[1:] for line in output.splitlines()
            if line.split("\t")[0] == tag]
