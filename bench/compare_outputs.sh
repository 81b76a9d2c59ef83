#!/usr/bin/env bash
# Runs two vorn-glade binaries side by side and compares everything they write, byte for
# byte: the files and backups, standard output, standard error and the exit status. Each
# window goes through a first run, an unchanged rerun, a rerun after hand edits to the header
# and the callbacks file, and a rerun after a handler was added. A faster build must give the
# same bytes as the one before it.
#
#   bench/compare_outputs.sh OLD NEW [window.glade...]
#
# Without windows it compares synthetic ones of every variant and a few sizes (made by
# vorn-make-window from the build folder BUILD, default build-bench).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 OLD NEW [window.glade...]" >&2; exit 2; }
old=$(realpath "$1")
new=$(realpath "$2")
shift 2
for binary in "$old" "$new"; do
  [ -x "$binary" ] || { echo "$0: $binary is not a program" >&2; exit 2; }
done
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windows=("$@")
if [ ${#windows[@]} -eq 0 ]; then
  build=${BUILD:-build-bench}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_TESTS=OFF >/dev/null
  cmake --build "$build" --target vorn-make-window >/dev/null
  mkdir -p "$work/windows"
  for variant in rows vorn mixed flat; do
    for n in 1 7 60 1200; do
      "$build/bench/vorn-make-window" "$variant" "$n" > "$work/windows/$variant$n.glade"
      windows+=("$work/windows/$variant$n.glade")
    done
  done
fi

# run <binary> <folder> <window name>: one conversion; its console and status go beside.
run() {
  local status=0
  (cd "$2" && "$1" "$3" > console.out 2> console.err) || status=$?
  echo "$status" > "$2/console.status"
}

edit_by_hand() {
  local folder=$1 module=$2
  [ -f "$folder/$module.h" ] && printf '// edited\n' >> "$folder/$module.h"
  [ -f "$folder/$module.cpp" ] && sed -i 's|// Insira aqui seu c|  feito();\n&|' "$folder/$module.cpp"
  return 0
}

add_handler() {
  sed -i '0,/<\/widget>/s//  <signal name="show" handler="on_added_show"\/>\n&/' "$1"
}

failures=0
for window in "${windows[@]}"; do
  name=$(basename "$window")
  module=${name%.*}
  for side in old new; do mkdir -p "$work/$side/$module" && cp "$window" "$work/$side/$module/"; done
  for step in first rerun edited added; do
    for side in old new; do
      folder=$work/$side/$module
      case $step in
        edited) edit_by_hand "$folder" "$module" ;;
        added) add_handler "$folder/$name" ;;
      esac
      if [ "$side" = old ]; then run "$old" "$folder" "$name"; else run "$new" "$folder" "$name"; fi
    done
    if ! diff -r "$work/old/$module" "$work/new/$module" > "$work/diff.txt"; then
      echo "DIFFERENT: $name after the $step run"
      head -n 20 "$work/diff.txt"
      failures=$((failures + 1))
    fi
  done
done
echo "${#windows[@]} windows, 4 runs each: $failures differences"
[ "$failures" -eq 0 ]
