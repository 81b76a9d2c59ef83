#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ (clang++, sanitizers, libFuzzer) and runs each of
# them for a given time, a few at once, then prints how many inputs each ran and what it found.
#   fuzz/run.sh [SECONDS] [JOBS] [TARGET...]
# SECONDS per target (default 60), JOBS targets at once (default 4), TARGETS default all
# (paths_fuzzer template_fuzzer convert_fuzzer merge_fuzzer filer_fuzzer). A find is kept in
# build-fuzz/findings/TARGET/ and the script ends with status 1; rerun one input with
#   build-fuzz/fuzz/TARGET build-fuzz/findings/TARGET/crash-...
# The corpus that each target grows stays in build-fuzz/corpus/TARGET/ between runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
corpus_dir=../shared/corpus/glade2
seeds=$build/seeds

configure_and_build() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORN_FUZZ=ON -DVORN_TESTS=OFF >/dev/null
  cmake --build "$build" >/dev/null
  if [ ! -x "$build/fuzz/vorn-fuzz-seeds" ]; then
    echo "fuzz/run.sh: no fuzz targets were built: CMakeLists.txt must add fuzz/ when VORN_FUZZ is on" >&2
    exit 2
  fi
}

# Seeds are made afresh from the sources each run, so that they follow the rule document
# and the fixtures.
make_seeds() {
  rm -rf "$seeds"
  mkdir -p "$seeds"/{paths_fuzzer,template_fuzzer,convert_fuzzer,merge_fuzzer,filer_fuzzer}
  "$build"/fuzz/vorn-fuzz-seeds "$build"/vorn-glade-rules.xml "$seeds"/template_fuzzer "$seeds"/paths_fuzzer

  # Findings that were mended (fuzz/corpus/TARGET/), so that every run tries them again.
  local found
  for found in fuzz/corpus/*/*; do
    [ -f "$found" ] && cp "$found" "$seeds/$(basename "$(dirname "$found")")/"
  done

  # Glade seeds: the test fixtures, the example and the smaller real files of the corpus.
  local glade_seeds count=0 glade
  glade_seeds=$(find tests examples -name '*.glade' 2>/dev/null || true)
  if [ -d "$corpus_dir" ]; then
    glade_seeds+=$'\n'$(find "$corpus_dir" -name '*.glade' -size -64k)
  fi
  for glade in $glade_seeds; do
    count=$((count + 1))
    cp "$glade" "$seeds/convert_fuzzer/glade-$count"
  done

  # Callbacks seeds (block NUL old text): what the program writes for the example and the
  # fixtures, merged into nothing, into itself, into its first half and into itself saved
  # with "\r\n" line ends.
  local tool=$PWD/$build/vorn-glade work callbacks
  work=$(mktemp -d)
  count=0
  for glade in $(find tests examples -name '*.glade' -size -16k 2>/dev/null); do
    rm -f "$work"/*
    cp "$glade" "$work/Main.glade"
    (cd "$work" && "$tool" Main.glade >/dev/null 2>&1) || continue
    for callbacks in "$work"/Main.cpp "$work"/Main.hh "$work"/Main.members; do
      [ -s "$callbacks" ] || continue
      count=$((count + 1))
      { cat "$callbacks"; printf '\0'; } > "$seeds/merge_fuzzer/into-empty-$count"
      { cat "$callbacks"; printf '\0'; cat "$callbacks"; } > "$seeds/merge_fuzzer/into-itself-$count"
      { cat "$callbacks"; printf '\0'; head -c $(($(wc -c < "$callbacks") / 2)) "$callbacks"; } \
        > "$seeds/merge_fuzzer/into-half-$count"
      { cat "$callbacks"; printf '\0'; sed 's/$/\r/' "$callbacks"; } > "$seeds/merge_fuzzer/into-crlf-$count"
    done
  done
  rm -rf "$work"
}

# run_target NAME SECONDS: one libFuzzer run; its log is in build-fuzz/logs/NAME.log.
run_target() {
  local name=$1 seconds=$2 status=0
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
                 -dict=fuzz/vorn.dict -print_final_stats=1
                 -artifact_prefix="$build/findings/$name/")
  # Whole Glade files are long; the others read short texts.
  if [ "$name" = convert_fuzzer ]; then options+=(-max_len=65536); fi
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  # The conversion syncs every file it writes; on a memory file system that costs nothing.
  local scratch=${TMPDIR:-/tmp}
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi
  TMPDIR=$scratch "$build/fuzz/$name" "${options[@]}" "$build/corpus/$name" "$seeds/$name" \
    > "$build/logs/$name.log" 2>&1 || status=$?
  echo "$status" > "$build/logs/$name.status"
}

# report TARGET...: one line per target; status 1 when any of them found something.
report() {
  local status=0 name log runs speed added found new_findings
  printf '%-18s %14s %10s %9s  %s\n' target executions exec/s new found
  for name in "$@"; do
    log=$build/logs/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    added=$(sed -n 's/^stat::new_units_added: *//p' "$log" | tail -1)
    found=$(grep -m1 -E 'ERROR: |runtime error:' "$log" || true)
    if [ -z "$found" ] && [ "$(cat "$build/logs/$name.status")" != 0 ]; then
      found="ended with status $(cat "$build/logs/$name.status"): see $log"
    fi
    if [ -n "$found" ]; then status=1; fi
    printf '%-18s %14s %10s %9s  %s\n' "$name" "${runs:--}" "${speed:--}" "${added:--}" \
      "${found:-none}"
  done
  new_findings=$(find "$build/findings" -type f -newer "$build/logs/start")
  if [ -n "$new_findings" ]; then
    printf 'inputs kept:\n%s\n' "$new_findings"
    status=1
  fi
  return $status
}

# The whole script is read before it runs, so that editing it meanwhile cannot derail a run.
main() {
  local seconds=${1:-60} jobs=${2:-4}
  shift $(($# < 2 ? $# : 2))
  configure_and_build
  local targets=("$@") binary name running=0
  if [ ${#targets[@]} -eq 0 ]; then
    for binary in "$build"/fuzz/*_fuzzer; do targets+=("$(basename "$binary")"); done
  fi
  make_seeds
  rm -rf "$build/logs"
  mkdir -p "$build/logs"
  touch "$build/logs/start"
  for name in "${targets[@]}"; do
    run_target "$name" "$seconds" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait || true
  report "${targets[@]}"
}

main "$@"
exit
