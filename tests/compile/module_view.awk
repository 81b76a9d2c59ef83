# Reads what vorn_module_dump prints for a generated module and writes it as vorn_glade_dump
# prints the same toplevels, so that the two compare line by line.
# Usage: awk -f module_view.awk <pairs> <module dump>
# The pairs file holds a line "<Glade id><tab><class><tab><factory>" per toplevel that the module
# has a class for. What a generated module adds by the framework's conventions is checked here
# and then dropped:
# - each class's constructor and initialisation traces, before the line "tree <id> <class>",
#   which becomes "tree <id>" once its class is the one the toplevel's id was paired with, and
#   the traces of the methods that create its Custom widgets, which run before its constructor;
# - a handler stub's trace line and the warning dialog after it, which become "handler <name>",
#   in a handler run and while the check shows the toplevel, after its tree's header;
# - the trace line of a quit handler ("Sair_..."), whose effect shows as the step's "quit";
# - the destructor's trace, first in the step "destroy", where the module's object is deleted.
# Whatever else, or whatever is missing, stays in the output, where the comparison shows it.

# "RASTRO <type> <class>::<method>(<parameters>): Iniciando..." gives <method> when <class> is
# one of the module's: a toplevel's handler can run in another's step (a message dialog of the
# file's own is answered in the first run). A class's initialiser is no handler.
function trace_method(line,    rest, owner, method) {
  if (line !~ /^RASTRO [^ ]+ [A-Za-z_0-9]+::[A-Za-z_0-9]+\(.*\): Iniciando\.\.\.$/) return ""
  rest = substr(line, index(line, " ") + 1)
  rest = substr(rest, index(rest, " ") + 1)
  owner = substr(rest, 1, index(rest, "::") - 1)
  if (!(owner in classes)) return ""
  rest = substr(rest, length(owner) + 3)
  method = substr(rest, 1, index(rest, "(") - 1)
  return method == "_" owner ? "" : method
}

# "RASTRO Gtk::Widget* <class>::<method>(Vorn::Texto, Vorn::Texto, Vorn::Texto, int, int):
# Iniciando..." is a Custom widget's creation method, which the constructor calls.
function creation_trace(line,    rest) {
  if (line !~ /^RASTRO Gtk::Widget\* [A-Za-z_0-9]+::[A-Za-z_0-9]+\(Vorn::Texto, Vorn::Texto, Vorn::Texto, int, int\): Iniciando\.\.\.$/) return 0
  rest = substr(line, length("RASTRO Gtk::Widget* ") + 1)
  return substr(rest, 1, index(rest, "::") - 1) in classes
}

# The stubs of the signals that GTK emits while it lays out or draws a window show no dialog.
function flush_handler() {
  if (pending != "" && pending_line ~ /\((Gtk::Allocation&|Gtk::Requisition\*|GdkEventExpose\*)\)/) {
    print "handler " pending
  } else if (pending != "") {
    print "handler " pending " (without the warning dialog)"
  }
  pending = ""
}

# A header "<kind> <id> <class>": sets id and class. The class is a C++ name; the id is the rest.
function read_header(kind) {
  class = $NF
  id = substr($0, length(kind) + 2, length($0) - length(kind) - length(class) - 2)
}

function check_creation(    constructor, initialiser, i) {
  constructor = "RASTRO " class "::" class "(Vorn::Texto): Iniciando..."
  initialiser = "RASTRO void " class "::_" class "(Vorn::Texto&): Iniciando..."
  if (count != 2 || created[1] != constructor || created[2] != initialiser) {
    print "creation traces differ from: " constructor " / " initialiser
    for (i = 1; i <= count; i++) print created[i]
  }
  count = 0
}

# Creation traces that no tree line follows stay in the output.
function flush_created(    i) {
  for (i = 1; i <= count; i++) print created[i]
  count = 0
}

# The line after "destroy" must be the destructor's trace: true when it is.
function check_destructor(line,    expected) {
  if (destructor == "") return 0
  expected = destructor
  destructor = ""
  if (line == expected) return 1
  print "destructor trace missing: " expected
  return 0
}

BEGIN {
  warning = "dialog Função ainda não implementada!"
  FS = "\t"
}

FILENAME == ARGV[1] { paired[$1] = $2; classes[$2] = 1; next }

!reading_dump { reading_dump = 1; FS = " "; $0 = $0 }

/^tree / && !running {
  flush_handler()
  read_header("tree")
  print "tree " id
  if (class != paired[id]) print "class " class " instead of " paired[id]
  check_creation()
  next
}

# Once a tree's header is out, stubs run as the check shows its toplevel; the next toplevel's
# creation traces are no handlers.
!running && /^RASTRO / {
  if (creation_trace($0)) next
  method = class != "" ? trace_method($0) : ""
  if (method != "") {
    flush_handler()
    pending = method
    pending_line = $0
    next
  }
  flush_handler()
  created[++count] = $0
  next
}

/^handlers / {
  if (!running) flush_created()
  running = 1
  flush_handler()
  check_destructor("")
  read_header("handlers")
  print "handlers " id
  next
}

check_destructor($0) { next }

/^destroy$/ {
  flush_handler()
  print
  # The destructor of a gtkmm class is virtual, and so is the generated one.
  destructor = "RASTRO virtual " class "::~" class "(): Parando..."
  next
}

/^RASTRO / {
  flush_handler()
  method = trace_method($0)
  # Every quit method's name begins with "Sair_", which the name pass keeps from any other.
  if (method ~ /^Sair_/) next
  if (method != "") { pending = method; pending_line = $0; next }
  print
  next
}

pending != "" && $0 == warning { print "handler " pending; pending = ""; next }

{ flush_handler(); print }

END {
  if (!running) flush_created()
  flush_handler()
  check_destructor("")
}
