#!/usr/bin/env bash
# Times vorn-glade on real Glade files against the parse floor, xmllint --noout on the same
# files: what a developer who regenerates many small modules waits for. Each round copies the
# corpus into a fresh folder and runs, one process per file, every first conversion (all files
# and backups written), then xmllint over the same files, then every unchanged rerun (nothing
# written). CPU is the children's user and system time as the kernel counts it (bash's
# `times`), wall the shell's clock around the loop; each figure is the median of its rounds.
#
#   bench/corpus.sh [rounds]     (also bench/run.sh corpus [rounds]; default 9 rounds)
#
# Environment: CORPUS (the folder of .glade files, default ../shared/corpus/glade2; a folder
# holding one generated window times that window), BUILD (the build folder, default
# build-bench), VORN_GLADE (time that binary instead of building), BEFORE (another vorn-glade,
# the build before a change, timed in the same rounds, its batches between ours and xmllint's,
# so that a before and an after come from one run on one machine's load).
#
# After the rounds, each program runs once more on each file under GNU time for its peak
# resident memory (apart from the rounds: GNU time's own CPU would count as the children's).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-9}
corpus=${CORPUS:-../shared/corpus/glade2}
build=${BUILD:-build-bench}

command -v xmllint >/dev/null || { echo "$0 needs xmllint" >&2; exit 1; }
names=()
for file in "$corpus"/*.glade; do [ -f "$file" ] && names+=("$(basename "$file")"); done
[ ${#names[@]} -gt 0 ] || { echo "$0: no .glade files in $corpus" >&2; exit 1; }
if [ -z "${VORN_GLADE:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_TESTS=OFF >/dev/null
  cmake --build "$build" --target vorn-glade >/dev/null
fi
ours=${VORN_GLADE:-$PWD/$build/vorn-glade}
before=${BEFORE:+$(realpath "$BEFORE")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seconds <m>m<s>s: bash's times format as seconds.
seconds() { awk -v t="$1" 'BEGIN { split(t, p, "m"); sub("s", "", p[2]); printf "%.6f", p[1] * 60 + p[2] }'; }

# batch <folder> <command...>: runs the command once per corpus file in that folder, in a
# subshell of its own so that `times` counts these children only; prints "user system wall".
# A conversion that fails makes the figures meaningless, so it stops the benchmark.
batch() {
  local folder=$1
  shift
  (
    cd "$folder"
    start=$EPOCHREALTIME
    for name in "${names[@]}"; do
      "$@" "$name" >/dev/null 2>"$work/stderr.txt" ||
        { echo "failed in $folder: $* $name" >&2; cat "$work/stderr.txt" >&2; exit 1; }
    done
    end=$EPOCHREALTIME
    # Redirected, not piped: a pipe would run `times` in a child that has no children yet.
    times > "$work/times.txt"
    read -r user system < <(tail -n 1 "$work/times.txt")
    echo "$(seconds "$user") $(seconds "$system") $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f", e - s }')"
  )
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# column <file> <field>: the median of one field of a batch's lines.
column() { awk -v f="$2" '{ print $f }' "$1" | median; }
# total <file>: the median of user + system.
total() { awk '{ print $1 + $2 }' "$1" | median; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else printf "-" }'; }

for kind in first floor rerun before_first before_rerun; do : > "$work/$kind"; done
for ((r = 0; r < rounds; r++)); do
  folder=$work/round$r
  mkdir "$folder"
  for name in "${names[@]}"; do cp "$corpus/$name" "$folder/"; done
  batch "$folder" "$ours" >> "$work/first"
  if [ -n "$before" ]; then
    mkdir "$folder/before"
    for name in "${names[@]}"; do cp "$corpus/$name" "$folder/before/"; done
    batch "$folder/before" "$before" >> "$work/before_first"
  fi
  batch "$folder" xmllint --noout >> "$work/floor"
  batch "$folder" "$ours" >> "$work/rerun"
  [ -z "$before" ] || batch "$folder/before" "$before" >> "$work/before_rerun"
  rm -rf "$folder"
done

# peak <command...>: the sum over the files of the command's peak resident memory, in MB,
# each a first conversion into a fresh folder; and the largest of them.
peak() {
  local folder=$work/peak total=0 largest=0 kilobytes
  for name in "${names[@]}"; do
    rm -rf "$folder" && mkdir "$folder" && cp "$corpus/$name" "$folder/"
    (cd "$folder" && /usr/bin/time -f '%M' -o "$work/memory.txt" "$@" "$name" >/dev/null 2>&1) ||
      { echo "failed: $* $name" >&2; exit 1; }
    kilobytes=$(tail -n 1 "$work/memory.txt")
    total=$((total + kilobytes))
    [ "$kilobytes" -le "$largest" ] || largest=$kilobytes
  done
  awk -v t="$total" -v l="$largest" 'BEGIN { printf "%.1f %.1f\n", t / 1024, l / 1024 }'
}

row() {  # <title> <ours> <floor> [<before>]: one line of the table, each pair "a / b"
  local title=$1 ours_a=$2 ours_b=$3 floor_a=$4 floor_b=$5 before_a=${6:-} before_b=${7:-}
  if [ -n "$before" ]; then
    printf '| %s | %.2f s / %.2f s | %.2f s / %.2f s | %.2f s / %.2f s | %s / %s | %s / %s |\n' \
      "$title" "$before_a" "$before_b" "$ours_a" "$ours_b" "$floor_a" "$floor_b" \
      "$(ratio "$before_a" "$floor_a")" "$(ratio "$before_b" "$floor_b")" \
      "$(ratio "$ours_a" "$floor_a")" "$(ratio "$ours_b" "$floor_b")"
  else
    printf '| %s | %.2f s / %.2f s | %.2f s / %.2f s | %s / %s |\n' "$title" \
      "$ours_a" "$ours_b" "$floor_a" "$floor_b" \
      "$(ratio "$ours_a" "$floor_a")" "$(ratio "$ours_b" "$floor_b")"
  fi
}

echo "vorn-glade against xmllint --noout on ${#names[@]} files of $corpus,"
echo "one process per file: medians of $rounds interleaved rounds"
echo
if [ -n "$before" ]; then
  echo "| | before | vorn-glade | xmllint --noout | ratio before | ratio |"
  echo "|---|---|---|---|---|---|"
else
  echo "| | vorn-glade | xmllint --noout | ratio |"
  echo "|---|---|---|---|"
fi
row "first conversions (fresh folder), user / system CPU" \
  "$(column "$work/first" 1)" "$(column "$work/first" 2)" \
  "$(column "$work/floor" 1)" "$(column "$work/floor" 2)" \
  "$(column "$work/before_first" 1)" "$(column "$work/before_first" 2)"
row "first conversions, CPU / wall" "$(total "$work/first")" "$(column "$work/first" 3)" \
  "$(total "$work/floor")" "$(column "$work/floor" 3)" \
  "$(total "$work/before_first")" "$(column "$work/before_first" 3)"
row "unchanged reruns, user / system CPU" \
  "$(column "$work/rerun" 1)" "$(column "$work/rerun" 2)" \
  "$(column "$work/floor" 1)" "$(column "$work/floor" 2)" \
  "$(column "$work/before_rerun" 1)" "$(column "$work/before_rerun" 2)"
row "unchanged reruns, CPU / wall" "$(total "$work/rerun")" "$(column "$work/rerun" 3)" \
  "$(total "$work/floor")" "$(column "$work/floor" 3)" \
  "$(total "$work/before_rerun")" "$(column "$work/before_rerun" 3)"

if command -v /usr/bin/time >/dev/null; then
  read -r ours_sum ours_max < <(peak "$ours")
  read -r floor_sum floor_max < <(peak xmllint --noout)
  echo
  echo "peak resident memory, summed over the files / of the largest (MB):"
  if [ -n "$before" ]; then
    read -r before_sum before_max < <(peak "$before")
    printf 'before %.1f / %.1f (%s / %s of xmllint), ' "$before_sum" "$before_max" \
      "$(ratio "$before_sum" "$floor_sum")" "$(ratio "$before_max" "$floor_max")"
  fi
  printf 'vorn-glade %.1f / %.1f (%s / %s of xmllint), xmllint %.1f / %.1f\n' \
    "$ours_sum" "$ours_max" "$(ratio "$ours_sum" "$floor_sum")" "$(ratio "$ours_max" "$floor_max")" \
    "$floor_sum" "$floor_max"
fi
