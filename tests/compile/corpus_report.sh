#!/usr/bin/env bash
# Reports how the modules generated for real Glade files fare in the compile check: for each
# file whether its module compiles, whether the trees of all its toplevels match libglade's and
# how many of them do, how many of its toplevels the module draws pixel for pixel as libglade
# does, the totals, the first error of each failure grouped by its cause, and each toplevel
# drawn otherwise. It fails only when the generator crashes.
#
# Usage: corpus_report.sh [<build folder> [<corpus folder>]]
# The build folder (default: build) holds vorn-glade and the two dumpers; the corpus folder
# defaults to ../shared/corpus/glade2 beside the source tree. The results stay in
# <build folder>/corpus-report/m<file>/, the file's name made an identifier.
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
# How many distinct compiler errors of one module are read for the count of every error.
readonly kErrorsPerModule=200
check_corpus "$corpus" "$work"
windows=("${corpus_windows[@]}")

# The source line that a compiler error points at ("file:line:column: error: ...").
error_line() {  # <window folder> <error>
  local file line
  file=${2%%:*}
  line=$(printf '%s' "$2" | cut -d: -f2)
  case $line in '' | *[!0-9]*) return 0 ;; esac
  if [ -f "$1/$file" ]; then sed -n "${line}p" "$1/$file" | iconv -f ISO-8859-1 -t UTF-8; fi
}

matches() { printf '%s' "$1" | grep -qE "$2"; }

# gtkmm 2.4's folder of headers, where a class that the rules name is looked for.
gtkmm_headers=$(pkg-config --variable=includedir gtkmm-2.4)/gtkmm-2.4/gtkmm

# The twin that libglade built of a file, in its window folder (check_module.sh).
twin_of() {  # <window folder> <Glade file>
  local file
  file=$(basename "$2")
  printf '%s/%s.twin.%s' "$1" "${file%.*}" "${file##*.}"
}

# What is wrong with the Glade file itself for a module whose classes do not pair with the
# file's toplevels of GTK classes, as when the rules write one class, for a GtkWindow: the cause,
# a tab and a detail for the failure's line. Nothing when the classes pair.
window_cause() {  # <window folder> <Glade file>
  local top first windows gtk classes
  top=$("$VORN_GLADE_DUMP" --top-widgets "$(twin_of "$1" "$2")")
  gtk=$(printf '%s\n' "$top" | grep -c '^Gtk' || true)
  classes=$(grep -cE '^class [A-Za-z_][A-Za-z_0-9]* ?: ?public ' "$1/$(window_name "$2").h" \
    2>/dev/null || true)
  [ "${classes:-0}" -lt "$gtk" ] || return 0
  first=$(printf '%s\n' "$top" | head -n1 | cut -d' ' -f1)
  windows=$(printf '%s\n' "$top" | grep -c '^GtkWindow ' || true)
  if [ "$first" != GtkWindow ]; then
    printf 'the file: its first widget is no GtkWindow\t(a %s) ' "$first"
  elif [ "$windows" -gt 1 ]; then
    printf 'the file: several GtkWindows, each made the class\t(%s) ' "$windows"
  fi
}

# The cause of a difference in a toplevel's tree, from its first changed line: libglade builds
# the twin, in which the widgets of classes outside GTK 2 that the rules replace are their GTK 2
# replacements, and a label "[a <class>]" for any other class it does not know; a toplevel of
# such a class gets no class in the module (vorn-glade warns of each on standard error).
tree_cause() {  # <window folder> <Glade file> <error>
  local id line class
  id=${3%%: *}
  line=${3#*: }
  class=$("$VORN_GLADE_DUMP" --top-widgets "$(twin_of "$1" "$2")" | awk -v id="$id" '$2 == id { print $1; exit }')
  local outside='a widget class outside GTK 2 that nothing replaces'
  local warning
  warning=$(grep -m1 -E '^vorn-glade: ([^:]*:[0-9]+: )?warning: .* no GTK 2 class' "$1/generate.log" \
    2>/dev/null || true)
  if [ "$line" = "-tree $id" ] && ! matches "$class" '^Gtk'; then
    printf '%s\t%s ' "$outside" "${warning:-($class $id: no class)}"
  elif matches "$line" 'label="\[(a [A-Za-z]+|custom widget creation failed)\]"'; then
    printf '%s\t%s ' "a widget class outside GTK 2: libglade's label and the module's differ" \
      "${warning:-(in $id)}"
  elif matches "$3" 'classes for [0-9]+ toplevels of GTK classes'; then
    echo "the module: its classes do not pair with the twin's toplevels of GTK classes"
  else
    echo "the trees differ"
  fi
}

# The cause of a compiler error, from its text and the source line it points at.
compile_cause() {  # <error> <source line>
  local error=$1 line=$2 header class
  if matches "$error" "fatal error: gtkmm/[a-z]+\.h: No such file"; then
    header=$(printf '%s' "$error" | sed -E 's/.*(gtkmm\/[a-z]+\.h).*/\1/')
    class=$(printf '%s' "$line" | sed -n 's/.*gtkmm\/\([a-z]*\)\.h.*/\1/p')
    if grep -qsiE "^class ${class}\b" "$gtkmm_headers"/*.h; then
      echo "a fault of ours: a header name that the general widget rule computes and gtkmm lacks"
    else
      echo "a widget class no rule knows: no gtkmm class of its name"
    fi
  elif matches "$error" "unterminated argument list invoking macro|missing terminating|stray "; then
    echo "a fault of ours: a text with a line break or a quote inside its string literal"
  elif matches "$line" "[(,] *[?] *[,)]"; then
    echo "a fault of ours: the not-found marker ? for a property that the file leaves out"
  elif matches "$line" "signal_[a-z_]+-[a-z]"; then
    echo "the file: a signal name spelt with '-'"
  elif matches "$line" "[A-Za-z0-9_]-[A-Za-z0-9_]"; then
    echo "the file: an id that is no C++ identifier"
  elif matches "$error" "redeclaration of"; then
    echo "the file: two widgets of one id"
  elif matches "$error" "has no member named .property_"; then
    echo "the property rules: a Glade property that gtkmm 2.4 has no proxy for"
  elif matches "$error" "PropertyProxy_ReadOnly"; then
    echo "the property rules: a Glade property that gtkmm 2.4 only reads"
  elif matches "$line" "^ *([A-Za-z_0-9]+\.)?property_[a-z_0-9]+\(\) = "; then
    echo "the property fallback's raw value"
  elif matches "$error" "has no member named .signal_|.signal_[a-z_]+. was not declared"; then
    echo "the signal rules: a Glade signal that gtkmm 2.4 has no proxy for"
  elif matches "$error" "GdkEvent[A-Za-z]+. (has not been|was not) declared"; then
    echo "a fault of ours: an event type that the signal rules name and GDK lacks"
  elif matches "$error" "^/usr/include/sigc\+\+"; then
    echo "a fault of ours: a handler whose parameters or result differ from its signal's"
  elif matches "$error" "no matching function for call to .Gtk::[A-Za-z]+::[A-Za-z]+\(\)."; then
    echo "a fault of ours: a member of a gtkmm class without a default constructor"
  elif matches "$error" "was not declared in this scope|does not name a type"; then
    echo "a widget class no rule knows: a widget without a member"
  else
    echo "a fault of ours"
  fi
}

# One cause per failure, from the Glade file, the stage, the first error and its source line;
# a tab and a detail may follow.
cause_of() {  # <window folder> <Glade file> <stage> <error>
  local folder=$1 glade=$2 stage=$3 error=$4 file_cause
  case $stage in
    generate)
      if [[ $error == "the generator crashed"* ]]; then echo "the generator crashed"; else
        echo "the generator reports an error"; fi
      return
      ;;
    libglade) echo "libglade builds no window"; return ;;
  esac
  file_cause=$(window_cause "$folder" "$glade")
  if [ -n "$file_cause" ]; then echo "$file_cause"; return; fi
  case $stage in
    compile | link | images) compile_cause "$error" "$(error_line "$folder" "$error")" ;;
    tree) tree_cause "$folder" "$glade" "$error" ;;
    *) echo "the $stage differ" ;;
  esac
}

compiled=0
matched=0
crashed=0
toplevels=0
toplevels_matched=0
drawn_alike=0
unsteady=0
unshot=0
: >"$work/causes"
: >"$work/drawn_otherwise"
echo "Module by module:"
for window in "${windows[@]}"; do
  name=$(window_name "$window")
  stage=$(result_stage "$work" "$window")
  error=$(result_error "$work" "$window")
  compiles=no
  if [ -f "$work/$name/$name.so" ]; then compiles=yes; compiled=$((compiled + 1)); fi
  tree=differs
  if [ -f "$work/$name/tree.matched" ]; then tree=matches; matched=$((matched + 1)); fi
  # A toplevel matches when the check compared its tree and found it alike.
  tops=$("$VORN_GLADE_DUMP" --top-widgets "$window" | grep -c . || true)
  tops_matched=$(grep -c $'\tmatches$' "$work/$name/toplevels" 2>/dev/null || true)
  toplevels=$((toplevels + tops))
  toplevels_matched=$((toplevels_matched + ${tops_matched:-0}))
  if [ "$stage" = generate ] && [[ $error == "the generator crashed"* ]]; then
    crashed=$((crashed + 1))
  fi
  # A toplevel is drawn alike when libglade's shots of it are steady and the module's is the same.
  alike=$(grep -c $'\tidentical\t' "$work/$name/pixels" 2>/dev/null || true)
  drawn_alike=$((drawn_alike + ${alike:-0}))
  unsteady=$((unsteady + $(grep -c $'\tunsteady\t' "$work/$name/pixels" 2>/dev/null || true)))
  unshot=$((unshot + $(grep -c $'\tunshot\t' "$work/$name/pixels" 2>/dev/null || true)))
  if [ -f "$work/$name/pixels" ]; then
    awk -F'\t' -v file="${corpus_name[$window]}" '$3 != "identical" {
      print "  " file ": " $2 " (" $1 ") " $3 ": " $4 }' "$work/$name/pixels" \
      >>"$work/drawn_otherwise"
  else
    echo "  ${corpus_name[$window]}: not drawn, the check stopped at $stage" >>"$work/drawn_otherwise"
  fi
  printf '  %-46s compiles: %-3s  tree: %-7s  toplevels: %5s  pixels: %5s  %s\n' \
    "${corpus_name[$window]}" "$compiles" "$tree" "${tops_matched:-0}/$tops" "${alike:-0}/$tops" \
    "$([ "$stage" = ok ] || echo "$stage")"
  if [ "$stage" != ok ]; then
    IFS=$'\t' read -r cause detail < <(cause_of "$work/$name" "$window" "$stage" "$error") || true  # a detail ends in no newline
    printf '%s\t%s\t%s%s: %s\n' "$cause" "${corpus_name[$window]}" "${detail:-}" "$stage" \
      "$error" >>"$work/causes"
  fi
done
echo
echo "$compiled of ${#windows[@]} modules compile; $matched of ${#windows[@]} trees match;" \
  "$toplevels_matched of $toplevels toplevels match"
echo "$drawn_alike of $toplevels toplevels are drawn pixel for pixel as libglade draws them;" \
  "libglade draws $unsteady otherwise from one run to the next and $unshot not at all"
echo
echo "Toplevels drawn otherwise (shots/ in each file's folder under $work):"
cat "$work/drawn_otherwise"
echo
echo "Failures by cause:"
cut -f1 "$work/causes" | sort | uniq -c | sort -rn | while read -r count cause; do
  echo "$cause ($count)"
  awk -F'\t' -v cause="$cause" '$1 == cause { print "  " $2 ": " $3 }' "$work/causes"
done

# Behind a module's first error stand others: each compiler error of every module, by cause,
# counted in the files that have one (a file counts once per cause).
echo
echo "Every compiler error, by cause (files that have one):"
: >"$work/all_causes"
for window in "${windows[@]}"; do
  name=$(window_name "$window")
  [ "$(result_stage "$work" "$window")" = compile ] || continue
  file_cause=$(window_cause "$work/$name" "$window" | cut -f1)
  errors=$(grep -h -E '^[^ ].*: (fatal )?error: ' "$work/$name"/compile-*.log 2>/dev/null |
    sort -u | awk -v most="$kErrorsPerModule" 'NR <= most' || true)
  while read -r error; do
    [ -n "$error" ] || continue
    if [ -n "$file_cause" ] && ! matches "$error" "No such file"; then
      echo "$file_cause"
    else
      compile_cause "$error" "$(error_line "$work/$name" "$error")"
    fi
  done <<<"$errors" | sort -u | sed "s/^/$name\t/" >>"$work/all_causes"
done
cut -f2 "$work/all_causes" | sort | uniq -c | sort -rn | sed 's/^ */  /'
if [ "$crashed" -gt 0 ]; then
  echo "The generator crashed on $crashed file(s)." >&2
  exit 1
fi
