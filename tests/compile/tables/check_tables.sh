#!/usr/bin/env bash
# Checks every row of the rule document's tables against gtkmm 2.4 and GTK 2.24: writes the
# probe from the assembled document (vorn_table_probe), compiles each of its sources as the
# compile check compiles a module, and runs it under Xvfb. A line the compiler rejects is its
# row's failure; the compiler is asked again without it, so that every such row is reported.
#
# Usage: check_tables.sh <vorn_table_probe> <assembled rules.xml> <work folder>
# A probe writer given as "none" was not built for lack of gtkmm; the check is then skipped
# (exit status 77). Prints "FAILED  <table> <row>: <why>" for each failed claim.
set -euo pipefail
source "$(dirname "$0")/../run_checks.sh"

# How often the compiler is asked again before the rest of a source counts as broken.
readonly kRounds=12
# How long the probe may run, in seconds.
readonly kRunTimeout=300

if [ $# -ne 3 ]; then
  echo "usage: $0 <vorn_table_probe> <assembled rules.xml> <work folder>" >&2
  exit 2
fi
if [ "$1" = none ]; then skip "gtkmm-2.4 was not found when the build was configured"; fi
pkg-config --exists gtkmm-2.4 || skip "pkg-config finds no gtkmm-2.4 (libgtkmm-2.4-dev)"
command -v xvfb-run >/dev/null || skip "xvfb-run is missing (apt-get install xvfb xauth)"
writer=$(realpath "$1")
rules=$(realpath "$2")
work=$(realpath -m "$3")
support=$(cd "$(dirname "$0")" && pwd)
under_xvfb "$0" "$writer" "$rules" "$work"

# The compile check's flags: gtkmm's headers as system headers, warnings as errors.
flags=()
for flag in $(pkg-config --cflags gtkmm-2.4); do
  case $flag in
    -I*) flags+=(-isystem "${flag#-I}") ;;
    *) flags+=("$flag") ;;
  esac
done
flags+=(-fPIC -Wall -Werror -D__GTKMM__ -I "$support")

include_folders() {
  local flag
  for flag in $(pkg-config --cflags-only-I gtkmm-2.4); do echo "${flag#-I}"; done
}

# The first compiler error from the first mention of a line of a source on: the line itself
# fails, or a template instantiated "from here" fails in a header.
error_at() {  # <log> <source> <line>
  awk -v at="$2:$3:" 'index($0, at) == 1 { found = 1 }
    found && /error: / { sub(/.*error: /, ""); print; exit }' "$1"
}

# Compiles a source of the probe, blanking the lines the compiler rejects; writes the rows of
# those lines to <name>.failed.
compile_source() {  # <name>
  local name=$1 round number row
  : >"$name.failed"
  for ((round = 0; round < kRounds; round++)); do
    if g++ -c "${flags[@]}" "$name.cc" -o "$name.o" 2>"$name.log"; then return 0; fi
    local numbers=()
    mapfile -t numbers < <(grep -oE "^$name\.cc:[0-9]+:" "$name.log" | cut -d: -f2 | sort -un)
    local blanked=0
    for number in "${numbers[@]}"; do
      row=$(awk -F'\t' -v line="$number" '$1 == line { print $2 }' "$name.lines")
      if [ -z "$row" ]; then continue; fi
      printf 'FAILED  %s: %s\n' "$row" "$(error_at "$name.log" "$name.cc" "$number")" \
        >>"$name.failed"
      sed -i "${number}s/.*//" "$name.cc"
      blanked=1
    done
    if [ "$blanked" = 0 ]; then
      echo "FAILED  the probe's $name.cc: $(grep -m1 'error: ' "$name.log")" >>"$name.failed"
      return 1
    fi
  done
  echo "FAILED  the probe's $name.cc: still rejected after $kRounds rounds" >>"$name.failed"
  return 1
}

rm -rf "$work"
mkdir -p "$work/home"
mapfile -t folders < <(include_folders)
"$writer" "$rules" "$work" "${folders[@]}"
cd "$work"
mapfile -t sources < files
pids=()
for name in "${sources[@]}"; do
  compile_source "$name" &
  pids+=($!)
done
g++ -c "${flags[@]}" "$support/probe_support.cc" -o probe_support.o
g++ -c "${flags[@]}" main.cc -o main.o
broken=0
for pid in "${pids[@]}"; do wait "$pid" || broken=1; done
# Each source includes every header, so a missing one fails in all of them.
for name in "${sources[@]}"; do cat "$name.failed"; done | awk '!seen[$0]++' >compile.failed
cat compile.failed
failures=$(wc -l <compile.failed)
if [ "$broken" = 1 ]; then
  echo "the probe could not be compiled; $failures rows failed"
  exit 1
fi

objects=()
for name in "${sources[@]}"; do objects+=("$name.o"); done
read -r -a libraries < <(pkg-config --libs gtkmm-2.4)
g++ -o probe main.o probe_support.o "${objects[@]}" "${libraries[@]}" -ldl
status=0
HOME=$work/home timeout "$kRunTimeout" ./probe >run.out 2>run.err || status=$?
grep '^FAILED' run.out || true
tail -n1 run.out
if [ "$status" -gt 1 ]; then
  echo "FAILED  the probe ended with status $status:"
  tail -n 20 run.err
  exit 1
fi
runtime=$(grep -c '^FAILED' run.out || true)
echo "$(cat ./*.lines | cut -f2 | sort -u | wc -l) rows checked, $((failures + runtime)) failed"
[ $((failures + runtime)) -eq 0 ]
