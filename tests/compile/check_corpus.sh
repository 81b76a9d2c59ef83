#!/usr/bin/env bash
# Guards the corpus figures: runs the compile check over the real Glade files of a corpus folder
# and compares how far each file goes with corpus_passing.txt. A listed file that goes less far
# than listed fails, and so does a file that goes further than listed: a file that starts to
# pass joins the list. Prints the lines to change in the list, and writes the list as it stands
# to <work folder>/corpus_passing.txt.
#
# Usage: check_corpus.sh <vorn-glade> <module dumper> <libglade dumper> <work folder>
#                        <corpus folder> <list>
# Skipped (exit status 77) when a dumper was not built or the corpus folder is missing.
set -euo pipefail
source "$(dirname "$0")/run_checks.sh"

if [ $# -ne 6 ]; then
  echo "usage: $0 <vorn-glade> <module dumper> <libglade dumper> <work folder> <corpus> <list>" >&2
  exit 2
fi
use_tools "$1" "$2" "$3"
if [ ! -d "$5" ]; then skip "no corpus folder $5 (../shared beside the source tree)"; fi
under_xvfb "$0" "$@"
work=$4
corpus=$5
list=$6

# The levels a file can reach, each past the one before it.
readonly kLevels="fails compiles matches passes"

rank() {  # <level>: its place in kLevels
  local place=0 level
  for level in $kLevels; do
    if [ "$level" = "$1" ]; then
      echo "$place"
      return
    fi
    place=$((place + 1))
  done
  echo "unknown level \"$1\" in $list" >&2
  exit 2
}

declare -A listed=()
while IFS=$'\t' read -r file level; do
  case $file in '#'* | '') continue ;; esac
  rank "$level" >/dev/null
  listed[$file]=$level
done <"$list"

check_corpus "$corpus" "$work"

# Many checks at once load the X server, which can deliver a window's events late: a file that
# goes another way than listed is checked once more, alone, and that check counts.
for window in "${corpus_windows[@]}"; do
  if [ "$(window_level "$work" "$window")" != "${listed[${corpus_name[$window]}]:-fails}" ]; then
    bash "$compile_check_folder/check_module.sh" "$window" "$work" || true
  fi
done

declare -A checked=()
failures=0
standing=$work/corpus_passing.txt
grep '^#' "$list" >"$standing" || true
for window in "${corpus_windows[@]}"; do
  file=${corpus_name[$window]}
  checked[$file]=1
  level=$(window_level "$work" "$window")
  expected=${listed[$file]:-fails}
  if [[ $(result_error "$work" "$window") == "the generator crashed"* ]]; then
    failures=$((failures + 1))
    echo "FAILED  $file: $(result_error "$work" "$window")"
  fi
  if [ "$level" != fails ]; then printf '%s\t%s\n' "$file" "$level" >>"$standing"; fi
  if [ "$level" = "$expected" ]; then
    [ "$level" = fails ] || echo "ok      $file: $level"
    continue
  fi
  failures=$((failures + 1))
  if [ "$expected" = fails ]; then
    echo "FAILED  $file: $level now and not listed: a file that starts to pass joins the list"
  elif [ "$(rank "$level")" -gt "$(rank "$expected")" ]; then
    echo "FAILED  $file: $level now, listed as $expected: the list says how far a file goes"
  else
    echo "FAILED  $file: $level now, listed as $expected:" \
      "$(result_stage "$work" "$window"): $(result_error "$work" "$window")"
    echo "        mend it, or if it is meant, change the list as below"
  fi
  if [ "$expected" != fails ]; then echo "        take out:  $file	$expected"; fi
  if [ "$level" != fails ]; then echo "        put in:    $file	$level"; fi
done
for file in "${!listed[@]}"; do
  if [ -z "${checked[$file]:-}" ]; then
    failures=$((failures + 1))
    echo "FAILED  $file is listed but not in $corpus"
    echo "        take out:  $file	${listed[$file]}"
  fi
done
echo "${#corpus_windows[@]} files, $failures differ from $list"
if [ "$failures" -gt 0 ]; then
  echo "The list as it stands now: $standing"
  exit 1
fi
