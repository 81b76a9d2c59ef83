# Reads what vorn_module_dump prints for a generated module and writes it as vorn_glade_dump
# prints the same window, so that the two compare line by line. What a generated module adds
# by the framework's conventions is checked here and then dropped:
# - the constructor's and the initialisation method's trace lines, before the window line;
# - a handler stub's trace line and the warning dialog after it, which become "handler <name>";
# - the trace line of a quit handler ("Sair_..."), whose effect shows as the step's "quit".
# Whatever else, or whatever is missing, stays in the output, where the comparison shows it.

function trace_method(line, class,    rest) {
  # "RASTRO <type> <class>::<method>(<parameters>): Iniciando..." gives <method>.
  if (line !~ /^RASTRO [^ ]+ [A-Za-z_0-9]+::[A-Za-z_0-9]+\(.*\): Iniciando\.\.\.$/) return ""
  rest = substr(line, index(line, " ") + 1)
  rest = substr(rest, index(rest, " ") + 1)
  if (substr(rest, 1, length(class) + 2) != class "::") return ""
  rest = substr(rest, length(class) + 3)
  return substr(rest, 1, index(rest, "(") - 1)
}

function flush_handler() {
  if (pending != "") print "handler " pending " (without the warning dialog)"
  pending = ""
}

BEGIN {
  warning = "dialog Função ainda não implementada!"
  creating = 1
}

creating && /^RASTRO / { created[++count] = $0; next }

creating && /^window / {
  creating = 0
  class = $2
  constructor = "RASTRO " class "::" class "(Vorn::Texto): Iniciando..."
  initialiser = "RASTRO void " class "::_" class "(Vorn::Texto&): Iniciando..."
  if (count != 2 || created[1] != constructor || created[2] != initialiser) {
    print "creation traces differ from: " constructor " / " initialiser
    for (i = 1; i <= count; i++) print created[i]
  }
  print
  next
}

/^RASTRO / {
  flush_handler()
  method = trace_method($0, class)
  if (method ~ /^Sair_[A-Z]/) next
  if (method != "") { pending = method; next }
  print
  next
}

pending != "" && $0 == warning { print "handler " pending; pending = ""; next }

{ flush_handler(); print }

END { flush_handler() }
