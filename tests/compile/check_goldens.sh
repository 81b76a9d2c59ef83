#!/usr/bin/env bash
# The compile check over the golden windows and those kept for it in tests/compile/windows:
# every window's module must compile without warnings, run, and build for each toplevel the tree
# and the handler run that libglade builds from the same file, or fail as known_faults.txt says;
# and each toplevel that libglade draws must be drawn pixel for pixel as libglade draws it, or
# differ as known_pixel_differences.txt says. libglade's own shots of a toplevel must come out
# alike in two runs, whatever the list says: a difference there is the check's own noise.
# A Glade file without a toplevel of a GTK class has nothing for a module to build and is passed
# over.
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
known_faults=$compile_check_folder/known_faults.txt
known_pixels=$compile_check_folder/known_pixel_differences.txt
windows=()
while read -r file; do
  if "$VORN_GLADE_DUMP" --top-widgets "$file" | grep -q '^Gtk'; then
    windows+=("$file")
  else
    echo "passed over: $file (no toplevel of a GTK class)"
  fi
done < <(list_windows "$@")
if [ ${#windows[@]} -eq 0 ]; then skip "no Glade file in: $*"; fi
rm -rf "$work"
printf '%s\n' "${windows[@]}" | check_all "$work"

# The known fault of a window, as "<stage><tab><text><tab><fault>", or nothing.
known_fault() { awk -F'\t' -v name="$1" '$1 == name { print $2 "\t" $3 "\t" $4 }' "$known_faults"; }

# The cause of a known difference in a toplevel's shots, or nothing.
known_difference() {  # <window> <toplevel id>
  awk -F'\t' -v name="$1" -v id="$2" '$1 == name && $2 == id { print $3 }' "$known_pixels"
}

# Holds each toplevel's shots to known_pixel_differences.txt; prints a line per failure and
# returns how many there are.
check_pixels() {  # <window>
  local name class id verdict detail known count=0
  name=$(window_name "$1")
  [ -f "$work/$name/pixels" ] || return 0
  while IFS=$'\t' read -r class id verdict detail; do
    known=$(known_difference "$name" "$id")
    case $verdict in
      identical)
        if [ -n "$known" ]; then
          echo "FAILED  $name: $id is drawn as libglade draws it now;" \
            "take it out of known_pixel_differences.txt ($known)"
          count=$((count + 1))
        fi
        ;;
      differs)
        if [ -n "$known" ]; then
          echo "known   $name: $id is drawn otherwise: $known"
        else
          echo "FAILED  $name: $id is drawn otherwise than libglade draws it: $detail" \
            "(shots/libglade, shots/module, shots/difference in $work/$name)"
          count=$((count + 1))
        fi
        ;;
      unsteady)
        echo "FAILED  $name: libglade draws $id otherwise from one run to the next: $detail" \
          "(shots/steady, shots/libglade, shots/unsteady in $work/$name)"
        count=$((count + 1))
        ;;
      *) echo "unshot  $name: $id: $detail" ;;
    esac
  done <"$work/$name/pixels"
  return "$count"
}

failures=0
for window in "${windows[@]}"; do
  pixel_failures=0
  check_pixels "$window" || pixel_failures=$?
  failures=$((failures + pixel_failures))
  name=$(window_name "$window")
  stage=$(result_stage "$work" "$window")
  error=$(result_error "$work" "$window")
  known_stage="" known_text="" known_why=""
  IFS=$'\t' read -r known_stage known_text known_why < <(known_fault "$name") || true
  if [ "$stage" = ok ] && [ -z "$known_stage" ]; then
    echo "ok      $name"
    continue
  fi
  if [ "$stage" = ok ]; then
    failures=$((failures + 1))
    echo "FAILED  $name: passes now; take it out of known_faults.txt ($known_why)"
    continue
  fi
  if [ "$stage" = "$known_stage" ] && [[ $error == *"$known_text"* ]]; then
    echo "known   $name: $known_why"
    continue
  fi
  failures=$((failures + 1))
  echo "FAILED  $name: $stage: $error"
  for log in $(stage_logs "$work" "$window" "$stage"); do
    if [ -s "$log" ]; then
      echo "--- $log"
      head -n 40 "$log"
    fi
  done
done
# A listed toplevel that no window has is an entry to take out.
while IFS=$'\t' read -r listed_name listed_id listed_cause; do
  case $listed_name in '#'* | '') continue ;; esac
  if ! cut -f2 "$work/$listed_name/pixels" 2>/dev/null | grep -qxF "$listed_id"; then
    failures=$((failures + 1))
    echo "FAILED  $listed_name: no toplevel $listed_id is drawn; take it out of" \
      "known_pixel_differences.txt ($listed_cause)"
  fi
done <"$known_pixels"
echo "${#windows[@]} windows, $failures failed"
[ "$failures" -eq 0 ]
