#!/usr/bin/env bash
# Times vorn-glade against the parse floor (xmllint --noout on the same file) on synthetic
# windows of 1,000, 10,000 and 50,000 widgets. For each size it prints our median time, the
# floor's, their ratio, both peak memories and their ratio, and how each time grows from the
# size before: a first run into a fresh folder (every file written), an unchanged rerun
# (nothing to write) and a rerun after one handler was added (the callbacks merge).
#
#   bench/run.sh [runs]            runs: interleaved runs per measurement (default 5)
#   bench/run.sh corpus [rounds]   the real Glade files instead (see corpus.sh beside)
#   bench/run.sh peer [rounds]     the same window through vorn-glade and Qt's uic (peer.sh)
#
# Environment: VARIANTS (default "rows vorn mixed flat"), SIZES (default "1000 10000 50000"),
# FLAT_LARGE (default 300000; 0 skips the flat window of that many children), BUILD (the
# build folder, default build-bench), VORN_GLADE (time that binary instead of building one).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = corpus ]; then
  shift
  exec bench/corpus.sh "$@"
fi
if [ "${1:-}" = peer ]; then
  shift
  exec bench/peer.sh "$@"
fi
runs=${1:-5}
read -r -a variants <<< "${VARIANTS:-rows vorn mixed flat}"
read -r -a sizes <<< "${SIZES:-1000 10000 50000}"
flat_large=${FLAT_LARGE:-300000}
build=${BUILD:-build-bench}

for tool in xmllint /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench/run.sh needs $tool" >&2; exit 1; }
done
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_TESTS=OFF >/dev/null
cmake --build "$build" --target vorn-glade vorn-make-window >/dev/null
ours=${VORN_GLADE:-$PWD/$build/vorn-glade}
maker=$PWD/$build/bench/vorn-make-window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure <folder> <command...>: one run in that folder; sets seconds and kilobytes. The
# clock is the shell's (microseconds); the peak resident memory comes from GNU time.
seconds=0
kilobytes=0
measure() {
  local folder=$1
  shift
  local start end
  start=$EPOCHREALTIME
  (cd "$folder" && /usr/bin/time -f '%M' -o "$work/memory.txt" "$@" >/dev/null 2>"$work/stderr.txt") ||
    { echo "failed in $folder: $*" >&2; cat "$work/stderr.txt" >&2; exit 1; }
  end=$EPOCHREALTIME
  seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f", e - s }')
  kilobytes=$(tail -n 1 "$work/memory.txt")
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }

# add_handler <glade>: gives the window one more signal, as a developer would in Glade.
add_handler() {
  sed -i '0,/<signal name="delete_event" handler="gtk_main_quit"\/>/s//&\n  <signal name="show" handler="on_window1_show"\/>/' "$1"
  grep -q on_window1_show "$1" || { echo "add_handler found no window signal in $1" >&2; exit 1; }
}

report_variant() {
  local variant=$1
  local last_first="" last_rerun="" last_added=""
  printf '\n%s\n' "$variant"
  printf '%7s %9s %9s %6s %8s %8s %5s %5s | %8s %6s %5s | %8s %6s %5s\n' \
    N ours_s floor_s ratio ours_MB floor_MB mem grow rerun_s ratio grow added_s ratio grow
  for n in "${sizes[@]}"; do
    "$maker" "$variant" "$n" > "$work/win.glade"
    local kind
    for kind in first floor first_mem floor_mem rerun added; do : > "$work/$kind"; done
    for ((r = 0; r < runs; r++)); do
      local folder=$work/run$r
      rm -rf "$folder" && mkdir "$folder" && cp "$work/win.glade" "$folder/"
      measure "$folder" "$ours" win.glade
      echo "$seconds" >> "$work/first"; echo "$kilobytes" >> "$work/first_mem"
      measure "$folder" xmllint --noout win.glade
      echo "$seconds" >> "$work/floor"; echo "$kilobytes" >> "$work/floor_mem"
      measure "$folder" "$ours" win.glade
      echo "$seconds" >> "$work/rerun"
      add_handler "$folder/win.glade"
      measure "$folder" "$ours" win.glade
      echo "$seconds" >> "$work/added"
    done
    local first floor first_mem floor_mem rerun added
    first=$(median < "$work/first"); floor=$(median < "$work/floor")
    first_mem=$(median < "$work/first_mem"); floor_mem=$(median < "$work/floor_mem")
    rerun=$(median < "$work/rerun"); added=$(median < "$work/added")
    printf '%7d %9.3f %9.3f %6s %8.1f %8.1f %5s %5s | %8.3f %6s %5s | %8.3f %6s %5s\n' \
      "$n" "$first" "$floor" "$(ratio "$first" "$floor")" \
      "$(awk -v k="$first_mem" 'BEGIN { print k / 1024 }')" \
      "$(awk -v k="$floor_mem" 'BEGIN { print k / 1024 }')" "$(ratio "$first_mem" "$floor_mem")" \
      "$(ratio "$first" "$last_first")" \
      "$rerun" "$(ratio "$rerun" "$floor")" "$(ratio "$rerun" "$last_rerun")" \
      "$added" "$(ratio "$added" "$floor")" "$(ratio "$added" "$last_added")"
    last_first=$first; last_rerun=$rerun; last_added=$added
  done
}

echo "vorn-glade against xmllint --noout: medians of $runs interleaved runs"
echo "ratio = time / floor's time; mem = our peak / floor's peak; grow = time / time at the size before"
for variant in "${variants[@]}"; do report_variant "$variant"; done

if [ "$flat_large" -gt 0 ]; then
  "$maker" flat "$flat_large" > "$work/flat.glade"
  mkdir -p "$work/flat" && cp "$work/flat.glade" "$work/flat/"
  measure "$work/flat" "$ours" flat.glade
  s=$seconds m=$kilobytes
  measure "$work/flat" xmllint --noout flat.glade
  printf '\nflat %d children: converts in %.3f s (%s x floor), %.1f MB (%s x floor)\n' \
    "$flat_large" "$s" "$(ratio "$s" "$seconds")" "$(awk -v k="$m" 'BEGIN { print k / 1024 }')" \
    "$(ratio "$m" "$kilobytes")"
fi
