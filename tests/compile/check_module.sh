#!/usr/bin/env bash
# Checks one window: generates its module with vorn-glade, compiles and links it against
# gtkmm 2.4 and the framework stand-in as the module's makefile would, runs it and compares its
# widget tree and handler run with what libglade builds from the same Glade file.
#
# Usage: check_module.sh <file.glade> <work folder> [<module folder>]
# With a module folder, its files (UTF-8) stand in for the generated ones.
# The tools come from the environment: VORN_GLADE (the generator), VORN_MODULE_DUMP,
# VORN_GLADE_DUMP (the two dumpers), VORN_FRAMEWORK (the stand-in's folder), VORN_COMPAT (the
# gtkmm 2.0 compatibility header); VORN_WERROR=1 makes compiler warnings errors. A display
# must be open.
#
# Writes <work folder>/<name>/result: the stage reached ("ok", "generate", "compile", "link",
# "run", "tree", "handlers", "warnings") on its first line and the first error on its second.
# Exit status: 0 when the window checks out, 1 when it does not, 3 when the generator crashed.
set -euo pipefail

# How long one step may take before it counts as hung, in seconds.
readonly kStepTimeout=120
# The exit status of this script when the generator ended by a signal or a timeout.
readonly kCrash=3

glade=$1
work=$2
module_source=${3:-}
name=$(basename "$glade" .glade)
folder=$work/$name
result=$folder/result

finish() {  # <stage> <first error>
  printf '%s\n%s\n' "$1" "$2" >"$result"
}

first_error() {  # <log file>: its first compiler error, or its first line
  local line
  line=$(grep -m1 -E 'error|undefined reference' "$1" || true)
  [ -n "$line" ] || line=$(head -n1 "$1")
  printf '%s' "${line#"$folder"/}"
}

prepare() {
  rm -rf "$folder"
  mkdir -p "$folder"
  # The module's makefile finds the framework's two folders beside the module's own.
  local library
  for library in VornBase VornComponentes; do
    [ -L "$work/$library" ] || ln -s "$VORN_FRAMEWORK/$library" "$work/$library" 2>/dev/null ||
      [ -L "$work/$library" ]
  done
  cp "$glade" "$folder/$name.glade"
  local pixmaps
  pixmaps=$(dirname "$glade")/pixmaps
  if [ -d "$pixmaps" ]; then cp -r "$pixmaps" "$folder/"; fi
}

generate() {
  local status=0
  (cd "$folder" && timeout "$kStepTimeout" "$VORN_GLADE" "$name.glade") >"$folder/generate.log" 2>&1 ||
    status=$?
  case $status in
    0) return 0 ;;
    255)
      finish generate "$(grep -m1 'Error' "$folder/generate.log" || echo 'exit status 255')"
      return 1
      ;;
    *)
      finish generate "the generator crashed (exit status $status)"
      exit "$kCrash"
      ;;
  esac
}

# The module's files as the generator writes them: ISO-8859-1.
copy_module() {
  local file
  for file in "$module_source"/*; do
    case $file in *.glade) continue ;; esac
    iconv -f UTF-8 -t ISO-8859-1 "$file" >"$folder/$(basename "$file")"
  done
}

gtkmm_cflags() {
  local flag
  for flag in $(pkg-config --cflags gtkmm-2.4); do
    case $flag in
      -I*) printf -- '-isystem\n%s\n' "${flag#-I}" ;;
      *) printf -- '%s\n' "$flag" ;;
    esac
  done
}

# The makefile's CXXFLAGS with gtkmm 2.4 for 2.0, its headers as system headers, and the
# compatibility header in front; the module's own folder is the working folder, as in make.
compile() {
  local -a flags
  mapfile -t flags < <(gtkmm_cflags)
  flags+=(-fPIC -Wall -D__GTKMM__ -include "$VORN_COMPAT")
  if [ "${VORN_WERROR:-0}" = 1 ]; then flags+=(-Werror); fi
  local source object pids=() failed=""
  for source in cpp:obj cc:obc; do
    (cd "$folder" && g++ -c "${flags[@]}" "$name.${source%:*}" -o "$name.${source#*:}") \
      >"$folder/compile-${source%:*}.log" 2>&1 &
    pids+=($!)
  done
  for object in 0 1; do wait "${pids[$object]}" || failed+=" $object"; done
  if [ -n "$failed" ]; then
    local log=$folder/compile-cpp.log
    case $failed in " 1") log=$folder/compile-cc.log ;; esac
    finish compile "$(first_error "$log")"
    return 1
  fi
}

link() {
  local -a libraries
  read -r -a libraries < <(pkg-config --libs gtkmm-2.4)
  if ! (cd "$folder" && g++ -shared -fPIC -Wl,--no-undefined -o "$name.so" "$name.obj" \
    "$name.obc" "${libraries[@]}") >"$folder/link.log" 2>&1; then
    finish link "$(first_error "$folder/link.log")"
    return 1
  fi
}

run_dumpers() {
  if ! (cd "$folder" && timeout "$kStepTimeout" "$VORN_MODULE_DUMP" "./$name.so") \
    >"$folder/module.out" 2>"$folder/module.err"; then
    finish run "$(grep -v '^log ' "$folder/module.err" | head -n1 || true)"
    return 1
  fi
  if ! (cd "$folder" && timeout "$kStepTimeout" "$VORN_GLADE_DUMP" "$name.glade") \
    >"$folder/libglade.out" 2>"$folder/libglade.err"; then
    finish run "libglade: $(grep -v '^log ' "$folder/libglade.err" | head -n1 || true)"
    return 1
  fi
  awk -f "$(dirname "$0")/module_view.awk" "$folder/module.out" >"$folder/module.view"
}

# The tree (up to the line "handlers") and the handler run are compared apart.
compare() {
  local part
  for part in tree handlers; do
    local range='/^handlers$/,$'
    if [ $part = tree ]; then range='1,/^handlers$/'; fi
    sed -n "${range}p" "$folder/libglade.out" >"$folder/libglade.$part"
    sed -n "${range}p" "$folder/module.view" >"$folder/module.$part"
    if ! diff -u "$folder/libglade.$part" "$folder/module.$part" >"$folder/$part.diff"; then
      finish $part "$(grep -m1 -E '^[-+][^-+]' "$folder/$part.diff")"
      return 1
    fi
  done
  local warning
  warning=$(grep -m1 -E '^log [^ ]*-(ERROR|CRITICAL|WARNING):' "$folder/module.err" || true)
  if [ -n "$warning" ]; then
    finish warnings "$warning"
    return 1
  fi
}

prepare
if [ -n "$module_source" ]; then copy_module; else generate || exit 1; fi
compile || exit 1
link || exit 1
run_dumpers || exit 1
compare || exit 1
finish ok ""
