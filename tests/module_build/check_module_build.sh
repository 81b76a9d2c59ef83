#!/usr/bin/env bash
# Builds modules as docs/framework.md says: its block of commands, run as it stands in a module's
# folder beside a copy of the framework stand-in (vorn-glade found on PATH, the compatibility
# header's installed path read as the source tree's), then loads each module from the folder
# above it, as the launcher does, and creates its window through Vorn_Cria_Modulo.
# Usage: check_module_build.sh <vorn-glade> <loader> <framework folder> <source folder> <work folder>
# The loader is "none" when the build found no gtkmm-2.4; the test is then skipped.
set -euo pipefail

readonly kSkipped=77
readonly kInstalledHeader=/usr/share/vorn-glade/gtkmm20_compat.h
readonly kMarker='<!-- tests/module_build/check_module_build.sh runs this block'

vorn_glade=$1
loader=$2
framework=$3
source=$4
work=$5

skip() {
  echo "SKIPPED: $*"
  exit "$kSkipped"
}

[ "$loader" != none ] || skip "gtkmm-2.4 was not found when the build was configured"
for tool in make gdk-pixbuf-csource xvfb-run; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
if [ -z "${VORN_DISPLAY_OPEN:-}" ]; then
  export VORN_DISPLAY_OPEN=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi
# GTK keeps its global state to the process's end: a sanitized loader leaves the leak check off.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The documented block: the first fenced block after the marker.
block=$(awk -v marker="$kMarker" 'index($0, marker) == 1 { found = 1; next }
  found && /^```/ { if (inside) exit; inside = 1; next }
  inside { print }' "$source/docs/framework.md")
[ -n "$block" ] || { echo "FAILED: docs/framework.md has no block after its marker"; exit 1; }
grep -qF "$kInstalledHeader" <<<"$block" || { echo "FAILED: the block names no $kInstalledHeader"; exit 1; }
block=${block//"$kInstalledHeader"/"$source/compat/gtkmm20_compat.h"}
PATH=$(dirname "$(realpath "$vorn_glade")"):$PATH

# A project folder with a copy of the framework and the module's folder; prints the latter.
new_project() {  # <name> <Glade file>
  local project=$work/$1
  rm -rf "$project"
  mkdir -p "$project/window"
  cp -r "$framework/VornBase" "$framework/VornComponentes" "$project/"
  cp "$2" "$project/window/window.glade"
  echo "$project/window"
}

run_block() {  # <module folder> <log>: the documented commands' status
  (cd "$1" && bash -e -c "$block") >"$2" 2>&1
}

picture() {  # <module folder> <name>
  mkdir -p "$1/pixmaps"
  cp "$source/tests/compile/stand_in_picture.png" "$1/pixmaps/$2"
}

# The module loads from the project's folder and its factory creates the window named.
check_load() {  # <module folder> <case> <expected class>
  local output
  if ! output=$(cd "$1/.." && "$loader" ./window.so 2>&1); then
    fail "$2: the module does not load: $output"
  elif ! grep -qx "./window.so: $3 gtkmm__GtkWindow" <<<"$output"; then
    fail "$2: the loader printed: $output"
  fi
}

check_built() {  # <module folder> <case> <expected class>
  [ -f "$1/window.so.1" ] || fail "$2: no window.so.1"
  [ -L "$1/../window.so" ] || fail "$2: no link ../window.so"
  check_load "$1" "$2" "$3"
}

# The example, which names no picture: no pixmaps folder is needed, and a second run of the
# same commands, which finds the framework's links made, succeeds too.
module=$(new_project example "$source/examples/window.glade")
if ! run_block "$module" "$work/example.log"; then
  fail "example: the documented commands failed: $(tail -n 3 "$work/example.log")"
fi
[ ! -e "$module/pixmaps" ] || fail "example: a pixmaps folder was made"
check_built "$module" example window1
run_block "$module" "$work/example-again.log" ||
  fail "example: the commands run again failed: $(tail -n 3 "$work/example-again.log")"
check_built "$module" "example run again" window1

# A window with pictures, one of them missing at first: vorn-glade names it on its line, make
# stops at it and leaves no half-written imagens.c, so that a second make fails as well rather
# than link a module without the picture; once the picture is there the module builds.
module=$(new_project pictures "$source/tests/module_build/pictures/window.glade")
picture "$module" logo.png
for attempt in first second; do
  if run_block "$module" "$work/missing-$attempt.log"; then
    fail "missing picture: the $attempt run succeeded"
  fi
  [ ! -e "$module/imagens.c" ] || fail "missing picture: the $attempt run left imagens.c"
  [ ! -e "$module/window.so.1" ] || fail "missing picture: the $attempt run made window.so.1"
done
expected="vorn-glade: window.glade:10: warning: pixmaps/trayicon.png: No such file or directory; the makefile needs this picture for imagens.c"
grep -qxF "$expected" "$work/missing-first.log" ||
  fail "missing picture: no line '$expected' in $(cat "$work/missing-first.log")"
picture "$module" trayicon.png
if ! run_block "$module" "$work/pictures.log"; then
  fail "pictures: the documented commands failed: $(tail -n 3 "$work/pictures.log")"
fi
if grep -q warning "$work/pictures.log"; then fail "pictures: $(grep warning "$work/pictures.log")"; fi
check_built "$module" pictures janela

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "module_build: the documented commands built and loaded both modules"
