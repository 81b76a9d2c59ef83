#!/usr/bin/env bash
# Times vorn-glade against a peer, Qt's user interface compiler uic, on the same window: a box
# of rows, each a label, an entry and a button with a handler, written as a Glade file and as
# a Qt Designer file by vorn-make-window (peer and peer-ui). vorn-glade makes a first
# conversion into a fresh folder (six files and their backups); uic writes its one header.
# CPU is the children's user and system time as the kernel counts it (bash's `times`), over a
# batch of runs of one program, and the batches of the two take turns; each figure is the
# median of its rounds, as the CPU of one run.
#
#   bench/peer.sh [rounds]     (also bench/run.sh peer [rounds]; default 9 rounds)
#
# Environment: SIZES (default "102 1002 10002" widgets), BATCH (runs per batch, default: as
# many as make about a tenth of a second), BUILD (default build-bench), VORN_GLADE (time that
# binary instead of building one), BEFORE (another vorn-glade, timed in the same rounds: the
# build before a change), UIC (default /usr/lib/qt6/libexec/uic, from Debian's
# qt6-base-dev-tools).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-9}
read -r -a sizes <<< "${SIZES:-102 1002 10002}"
build=${BUILD:-build-bench}
uic=${UIC:-/usr/lib/qt6/libexec/uic}

[ -x "$uic" ] || { echo "$0 needs uic at $uic (apt-get install qt6-base-dev-tools)" >&2; exit 1; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_TESTS=OFF >/dev/null
if [ -z "${VORN_GLADE:-}" ]; then
  cmake --build "$build" --target vorn-glade vorn-make-window >/dev/null
else
  cmake --build "$build" --target vorn-make-window >/dev/null
fi
ours=${VORN_GLADE:-$PWD/$build/vorn-glade}
maker=$PWD/$build/bench/vorn-make-window
before=${BEFORE:+$(realpath "$BEFORE")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() { awk -v t="$1" 'BEGIN { split(t, p, "m"); sub("s", "", p[2]); printf "%.6f", p[1] * 60 + p[2] }'; }

# batch <count> <command...>: runs the command in each of the folders run0 .. run<count-1>
# of $work/batch, in a subshell of its own so that `times` counts these children only; prints
# the CPU of one run, user and system.
batch() {
  local count=$1
  shift
  (
    for ((i = 0; i < count; i++)); do
      (cd "$work/batch/run$i" && "$@" >/dev/null 2>"$work/stderr.txt") ||
        { echo "failed: $*" >&2; cat "$work/stderr.txt" >&2; exit 1; }
    done
    times > "$work/times.txt"
    read -r user system < <(tail -n 1 "$work/times.txt")
    awk -v u="$(seconds "$user")" -v s="$(seconds "$system")" -v n="$count" \
      'BEGIN { printf "%.6f\n", (u + s) / n }'
  )
}

# fresh <count> <file>: the batch's folders, each holding only the file.
fresh() {
  rm -rf "$work/batch"
  for ((i = 0; i < $1; i++)); do mkdir -p "$work/batch/run$i" && cp "$2" "$work/batch/run$i/"; done
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "vorn-glade (first conversion) against uic on the same window: CPU of one run,"
echo "medians of $rounds interleaved rounds"
echo
if [ -n "$before" ]; then
  echo "| widgets | before | vorn-glade | uic | ratio before | ratio |"
  echo "|---:|---:|---:|---:|---:|---:|"
else
  echo "| widgets | vorn-glade | uic | ratio |"
  echo "|---:|---:|---:|---:|"
fi
for n in "${sizes[@]}"; do
  "$maker" peer "$n" > "$work/win.glade"
  "$maker" peer-ui "$n" > "$work/win.ui"
  count=${BATCH:-$(( n >= 10000 ? 3 : n >= 1000 ? 10 : 20 ))}
  : > "$work/ours"; : > "$work/peer"; : > "$work/before"
  for ((r = 0; r < rounds; r++)); do
    fresh "$count" "$work/win.glade"
    batch "$count" "$ours" win.glade >> "$work/ours"
    if [ -n "$before" ]; then
      fresh "$count" "$work/win.glade"
      batch "$count" "$before" win.glade >> "$work/before"
    fi
    fresh "$count" "$work/win.ui"
    batch "$count" "$uic" win.ui -o ui_win.h >> "$work/peer"
  done
  ours_cpu=$(median < "$work/ours")
  peer_cpu=$(median < "$work/peer")
  if [ -n "$before" ]; then
    before_cpu=$(median < "$work/before")
    awk -v n="$n" -v o="$before_cpu" -v a="$ours_cpu" -v b="$peer_cpu" \
      'BEGIN { printf "| %d | %.2f ms | %.2f ms | %.2f ms | %.2fx | %.2fx |\n", n, o * 1000,
               a * 1000, b * 1000, (b > 0 ? o / b : 0), (b > 0 ? a / b : 0) }'
  else
    awk -v n="$n" -v a="$ours_cpu" -v b="$peer_cpu" \
      'BEGIN { printf "| %d | %.2f ms | %.2f ms | %.2fx |\n", n, a * 1000, b * 1000, (b > 0 ? a / b : 0) }'
  fi
done
