#!/usr/bin/env bash
# Reports how the modules generated for real Glade files fare in the compile check: for each
# file whether its module compiles and whether its tree matches libglade's, the totals, and the
# first error of each failure grouped by its cause. It fails only when the generator crashes.
#
# Usage: corpus_report.sh [<build folder> [<corpus folder>]]
# The build folder (default: build) holds vorn-glade and the two dumpers; the corpus folder
# defaults to ../shared/corpus/glade2 beside the source tree. The results stay in
# <build folder>/corpus-report/<file>/.
set -euo pipefail
source "$(dirname "$0")/run_checks.sh"

source_tree=$(cd "$compile_check_folder/../.." && pwd)
build=$(realpath "${1:-$source_tree/build}")
corpus=$(realpath "${2:-$source_tree/../shared/corpus/glade2}")
dumpers=$build/tests/compile
for tool in "$build/vorn-glade" "$dumpers/vorn_module_dump" "$dumpers/vorn_glade_dump"; do
  if [ ! -x "$tool" ]; then
    echo "$tool is missing: build with gtkmm-2.4 and libglade-2.0 installed first" >&2
    exit 2
  fi
done
use_tools "$build/vorn-glade" "$dumpers/vorn_module_dump" "$dumpers/vorn_glade_dump"
under_xvfb "$0" "$build" "$corpus"

work=$build/corpus-report
rm -rf "$work"
# The module's name is its include guard's and its folder's, so it must be an identifier: each
# file is checked as a copy named "m" and its name with every other character an underscore.
mkdir -p "$work/files"
windows=()
while read -r file; do
  copy=$work/files/m$(basename "$file" .glade | tr -c 'A-Za-z0-9\n' '_').glade
  cp "$file" "$copy"
  windows+=("$copy")
done < <(list_windows "$corpus")
printf '%s\n' "${windows[@]}" | check_all "$work"

# The source line that a compiler error points at ("file:line:column: error: ...").
error_line() {  # <window folder> <error>
  local file line
  file=${2%%:*}
  line=$(printf '%s' "$2" | cut -d: -f2)
  case $line in '' | *[!0-9]*) return 0 ;; esac
  if [ -f "$1/$file" ]; then sed -n "${line}p" "$1/$file" | iconv -f ISO-8859-1 -t UTF-8; fi
}

# The widget classes of the Glade file that no gtkmm 2.4 class stands for under the name the
# rules give it (the class without its "Gtk").
unknown_class_in() {  # <error>
  case $1 in
    *"No such file or directory"* | *"does not name a type"* | *"was not declared in this scope"*)
      return 0 ;;
  esac
  return 1
}

# One cause per failure, from the stage, the first error and the source line it points at.
cause_of() {  # <window folder> <stage> <error>
  local folder=$1 stage=$2 error=$3 line
  case $stage in
    generate) echo "the generator reports an error"; return ;;
    libglade) echo "libglade builds no window"; return ;;
  esac
  line=$(error_line "$folder" "$error")
  case $stage in
    compile)
      if printf '%s' "$line" | grep -qE '^ *([A-Za-z_0-9]+\.)?property_[a-z_0-9]+\(\) = '; then
        if printf '%s' "$error" | grep -q "has no member named 'property_"; then
          echo "the property fallback: a Glade property that gtkmm 2.4 has no proxy for"
        else
          echo "the property fallback's raw value"
        fi
      elif unknown_class_in "$error"; then
        echo "a widget class no rule knows"
      else
        echo "a fault of ours"
      fi
      ;;
    *) echo "$stage: to be read" ;;
  esac
}

compiled=0
matched=0
crashed=0
: >"$work/causes"
echo "Module by module:"
for window in "${windows[@]}"; do
  name=$(basename "$window" .glade)
  stage=$(result_stage "$work" "$window")
  error=$(result_error "$work" "$window")
  compiles=no
  if [ -f "$work/$name/$name.so" ]; then compiles=yes; compiled=$((compiled + 1)); fi
  tree=differs
  if [ -f "$work/$name/tree.matched" ]; then tree=matches; matched=$((matched + 1)); fi
  if [ "$stage" = generate ] && [[ $error == "the generator crashed"* ]]; then
    crashed=$((crashed + 1))
  fi
  printf '  %-44s compiles: %-3s  tree: %-7s  %s\n' "$name" "$compiles" "$tree" \
    "$([ "$stage" = ok ] || echo "$stage")"
  if [ "$stage" != ok ]; then
    printf '%s\t%s\t%s: %s\n' "$(cause_of "$work/$name" "$stage" "$error")" "$name" "$stage" \
      "$error" >>"$work/causes"
  fi
done
echo
echo "$compiled of ${#windows[@]} modules compile; $matched of ${#windows[@]} trees match"
echo
echo "Failures by cause:"
cut -f1 "$work/causes" | sort | uniq -c | sort -rn | while read -r count cause; do
  echo "$cause ($count)"
  awk -F'\t' -v cause="$cause" '$1 == cause { print "  " $2 ": " $3 }' "$work/causes"
done
if [ "$crashed" -gt 0 ]; then
  echo "The generator crashed on $crashed file(s)." >&2
  exit 1
fi
