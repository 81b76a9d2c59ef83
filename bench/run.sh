#!/usr/bin/env bash
# Times vorn-glade against the parse floor (xmllint --noout on the same file) on synthetic
# windows, and prints medians, ratios, peak memory and how time grows with N.
#   bench/run.sh [runs]        (default 5 interleaved runs per measurement)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
sizes=(1000 10000 50000)
build=build-bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
tool=$PWD/$build/vorn-glade
maker=$PWD/$build/bench/vorn-make-window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure <folder> <command...>: prints "seconds kilobytes" of one run.
measure() {
  local folder=$1
  shift
  (cd "$folder" && /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >/dev/null 2>&1)
  cat "$work/time.txt"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# add_handler <glade>: gives the first button one more signal, as a developer would.
add_handler() {
  sed -i '0,/<signal name="clicked" handler="on_button0_clicked"\/>/s//&\n<signal name="pressed" handler="on_button0_pressed"\/>/' "$1"
}

report_variant() {
  local variant=$1
  local previous=""
  printf '\n%s\n' "$variant"
  printf '%8s %10s %10s %7s %10s %10s %7s %9s %9s %9s\n' N ours_s floor_s ratio ours_MB floor_MB mem growth rerun_s added_s
  for n in "${sizes[@]}"; do
    "$maker" "$variant" "$n" > "$work/win.glade"
    : > "$work/ours" ; : > "$work/floor" ; : > "$work/ours_mem" ; : > "$work/floor_mem"
    : > "$work/rerun" ; : > "$work/added"
    for ((r = 0; r < runs; r++)); do
      local folder=$work/run$r
      rm -rf "$folder" && mkdir "$folder" && cp "$work/win.glade" "$folder/"
      read -r s m < <(measure "$folder" "$tool" win.glade)
      echo "$s" >> "$work/ours"; echo "$m" >> "$work/ours_mem"
      read -r s m < <(measure "$folder" xmllint --noout win.glade)
      echo "$s" >> "$work/floor"; echo "$m" >> "$work/floor_mem"
      read -r s m < <(measure "$folder" "$tool" win.glade)
      echo "$s" >> "$work/rerun"
      add_handler "$folder/win.glade"
      read -r s m < <(measure "$folder" "$tool" win.glade)
      echo "$s" >> "$work/added"
    done
    local ours floor ours_mem floor_mem rerun added growth
    ours=$(median < "$work/ours"); floor=$(median < "$work/floor")
    ours_mem=$(median < "$work/ours_mem"); floor_mem=$(median < "$work/floor_mem")
    rerun=$(median < "$work/rerun"); added=$(median < "$work/added")
    growth=$([ -n "$previous" ] && awk -v a="$ours" -v b="$previous" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }' || echo -)
    awk -v n="$n" -v o="$ours" -v f="$floor" -v om="$ours_mem" -v fm="$floor_mem" -v g="$growth" \
        -v rr="$rerun" -v ad="$added" 'BEGIN {
      printf "%8d %10.3f %10.3f %7.2f %10.1f %10.1f %7.2f %9s %9.3f %9.3f\n",
             n, o, f, (f > 0) ? o / f : 0, om / 1024, fm / 1024, (fm > 0) ? om / fm : 0, g, rr, ad }'
    previous=$ours
  done
}

for variant in rows flat vorn; do report_variant "$variant"; done

printf '\nflat 300000: '
"$maker" flat 300000 > "$work/flat.glade"
mkdir -p "$work/flat" && cp "$work/flat.glade" "$work/flat/"
if (cd "$work/flat" && "$tool" flat.glade >/dev/null); then echo converts; else echo FAILS; fi
