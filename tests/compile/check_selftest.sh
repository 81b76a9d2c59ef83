#!/usr/bin/env bash
# Proves that the compile check catches faults: a module written by hand for selftest/window.glade
# in the shape that the rules give must pass it, and each copy of it with one fault put in must
# fail it at the stage that catches that fault.
#
# Usage: check_selftest.sh <module dumper> <libglade dumper> <work folder>
# A dumper given as "none" was not built; the check is then skipped (exit status 77).
set -euo pipefail
source "$(dirname "$0")/run_checks.sh"

if [ $# -ne 3 ]; then
  echo "usage: $0 <module dumper> <libglade dumper> <work folder>" >&2
  exit 2
fi
# The hand-written module needs no generator.
use_tools none-needed "$1" "$2"
under_xvfb "$0" "$@"
work=$3
export VORN_WERROR=1

# name | file of the module | sed script that puts the fault in | stage expected to fail
rows=(
  "as written|||ok"
  "a child packed with other options|window.cc|s/pack_start(label1, false/pack_start(label1, true/|tree"
  "a widget not shown|window.cc|/label1.show/d|tree"
  "a label with another text|window.cc|s/Seu nome:/Seu nome/|tree"
  "a title not in the text macro|window.cc|s/TXT(\"Saudação\")/\"Saudação\"/|tree"
  "a header without the framework's definitions|window.h|/Definicoes.h/d|compile"
  "a method declared but not defined|window.cpp|/^window1::~window1/,/^}/d|link"
  "a handler left unconnected|window.cc|/on_button_ok_clicked/d|handlers"
  "a stub without its warning|window.cpp|/^void window1::on_button_ok_clicked/,/^}/{/MessageDialog/d}|handlers"
  "the quit button unconnected|window.cc|/Main::quit/d|handlers"
  "a widget packed twice|window.cc|s/^  vbox1.pack_start(entry1.*/&\\n&/|warnings"
)

check_row() {  # <number> <row>
  local name file fault expected
  IFS='|' read -r name file fault expected <<<"$2"
  local folder=$work/$1 module=$work/$1/module
  mkdir -p "$module"
  cp "$compile_check_folder"/selftest/window.* "$module/"
  if [ -n "$file" ]; then
    sed -i -e "$fault" "$module/$file"
    if cmp -s "$module/$file" "$compile_check_folder/selftest/$file"; then
      echo "FAILED  $name: the fault did not change $file"
      return 1
    fi
  fi
  bash "$compile_check_folder/check_module.sh" "$module/window.glade" "$folder" "$module" || true
  local stage
  stage=$(sed -n 1p "$folder/window/result" 2>/dev/null || echo missing)
  if [ "$stage" != "$expected" ]; then
    echo "FAILED  $name: stopped at \"$stage\" instead of \"$expected\": $(sed -n 2p "$folder/window/result")"
    return 1
  fi
  echo "ok      $name ($expected)"
}

rm -rf "$work"
pids=()
for number in "${!rows[@]}"; do
  check_row "$number" "${rows[$number]}" >"$work.$number.log" 2>&1 &
  pids+=($!)
done
failures=0
for number in "${!rows[@]}"; do
  wait "${pids[$number]}" || failures=$((failures + 1))
  cat "$work.$number.log"
  rm -f "$work.$number.log"
done
echo "${#rows[@]} cases, $failures failed"
[ "$failures" -eq 0 ]
