#!/usr/bin/env bash
# The compile check over the golden windows and those kept for it in tests/compile/windows:
# every window's module must compile without warnings, run, and build the tree and the handler
# run that libglade builds from the same file.
#
# Usage: check_goldens.sh <vorn-glade> <module dumper> <libglade dumper> <work folder>
#                         <Glade file or folder>...
# A dumper given as "none" was not built; the check is then skipped (exit status 77).
set -euo pipefail
source "$(dirname "$0")/run_checks.sh"

if [ $# -lt 5 ]; then
  echo "usage: $0 <vorn-glade> <module dumper> <libglade dumper> <work folder> <windows>..." >&2
  exit 2
fi
use_tools "$1" "$2" "$3"
under_xvfb "$0" "$@"
work=$4
shift 4

export VORN_WERROR=1
mapfile -t windows < <(list_windows "$@")
if [ ${#windows[@]} -eq 0 ]; then skip "no Glade file in: $*"; fi
rm -rf "$work"
printf '%s\n' "${windows[@]}" | check_all "$work"

failures=0
for window in "${windows[@]}"; do
  name=$(basename "$window" .glade)
  stage=$(result_stage "$work" "$window")
  if [ "$stage" = ok ]; then
    echo "ok      $name"
    continue
  fi
  failures=$((failures + 1))
  echo "FAILED  $name: $stage: $(result_error "$work" "$window")"
  for log in $(stage_logs "$work" "$window" "$stage"); do
    if [ -s "$log" ]; then
      echo "--- $log"
      head -n 40 "$log"
    fi
  done
done
echo "${#windows[@]} windows, $failures failed"
[ "$failures" -eq 0 ]
