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
# Writes <work folder>/<name>/result: the stage that failed ("generate", "compile", "images",
# "link", "run", "libglade", "tree", "handlers", "warnings"), or "ok", on its first line and the
# first error on its second; <name>.so exists when the module compiled and linked, and
# tree.matched when its tree matched libglade's.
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
    [ -L "$work/$library" ] || ln -sn "$VORN_FRAMEWORK/$library" "$work/$library" 2>/dev/null ||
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
    "$name.obc" "${image_objects[@]}" "${libraries[@]}") >"$folder/link.log" 2>&1; then
    finish link "$(first_error "$folder/link.log")"
    return 1
  fi
}

# The inline data of the module's images: the makefile writes imagens.c from pixmaps/ and
# compiles it with its CFLAGS. Its recipes expect bash ("echo -e") and run under it here; under
# dash, Debian's /bin/sh, imagens.c would begin with "-e" (see docs/compatibility.md).
images() {
  grep -q gdk-pixbuf-csource "$folder/$name.mkf" 2>/dev/null || return 0
  stand_in_pictures
  local -a flags
  read -r -a flags < <(pkg-config --cflags glib-2.0)
  if ! (cd "$folder" && make -f "$name.mkf" imagens.c &&
    gcc -c -fPIC -Wall "${flags[@]}" -o imagens.o imagens.c) >>"$folder/images.log" 2>&1; then
    finish images "$(first_error "$folder/images.log")"
    return 1
  fi
  image_objects=(imagens.o)
}

# A golden case keeps its Glade file, not its pictures: an image that the makefile reads and the
# case does not hold is a stand-in picture, which changes nothing in the widget tree.
stand_in_pictures() {
  local picture
  while read -r picture; do
    if [ ! -f "$folder/$picture" ]; then
      mkdir -p "$(dirname "$folder/$picture")"
      cp "$(dirname "$0")/stand_in_picture.png" "$folder/$picture"
      echo "stand-in picture: $picture" >>"$folder/images.log"
    fi
  done < <(grep -o 'gdk-pixbuf-csource .*' "$folder/$name.mkf" | awk '{ print $5 }')
}

# Both dumpers run in the module's folder, with a home of their own for what GTK keeps there.
# GTK keeps its global state to the process's end, so a sanitized build of a dumper leaves the
# leak check off.
run_dumper() {  # <output name> <dumper> <argument>
  mkdir -p "$folder/home"
  (cd "$folder" && HOME=$folder/home ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    timeout "$kStepTimeout" "$2" "$3") \
    >"$folder/$1.out" 2>"$folder/$1.err"
}

# The first line of a dumper's own failure on standard error, after GTK's messages.
dumper_failure() {  # <output name> <exit status>
  local line
  line=$(grep -v '^log ' "$folder/$1.err" | head -n1 || true)
  printf '%s' "${line:-exit status $2}"
}

has_tree() { grep -qx handlers "$folder/$1.out"; }

# The tree (up to the line "handlers") and the handler run are compared apart, the tree first:
# a dumper that fails during the handler run has printed the whole tree by then.
check_run() {
  local module_status=0 glade_status=0
  run_dumper module "$VORN_MODULE_DUMP" "./$name.so" || module_status=$?
  run_dumper libglade "$VORN_GLADE_DUMP" "$name.glade" || glade_status=$?
  if ! has_tree module; then
    finish run "$(dumper_failure module $module_status)"
    return 1
  fi
  if ! has_tree libglade; then
    finish libglade "$(dumper_failure libglade $glade_status)"
    return 1
  fi
  awk -f "$(dirname "$0")/module_view.awk" "$folder/module.out" >"$folder/module.view"
  compare_part tree '1,/^handlers$/' || return 1
  touch "$folder/tree.matched"
  if [ $module_status -ne 0 ]; then
    finish run "$(dumper_failure module $module_status)"
    return 1
  fi
  if [ $glade_status -ne 0 ]; then
    finish libglade "$(dumper_failure libglade $glade_status)"
    return 1
  fi
  compare_part handlers '/^handlers$/,$' || return 1
  local warning
  warning=$(grep -m1 -E '^log [^ ]*-(ERROR|CRITICAL|WARNING):' "$folder/module.err" || true)
  if [ -n "$warning" ]; then
    finish warnings "$warning"
    return 1
  fi
}

compare_part() {  # <part> <sed range of lines>
  sed -n "$2p" "$folder/libglade.out" >"$folder/libglade.$1"
  sed -n "$2p" "$folder/module.view" >"$folder/module.$1"
  if ! diff -u "$folder/libglade.$1" "$folder/module.$1" >"$folder/$1.diff"; then
    finish "$1" "$(grep -m1 -E '^[-+][^-+]' "$folder/$1.diff")"
    return 1
  fi
}

prepare
if [ -n "$module_source" ]; then copy_module; else generate || exit 1; fi
image_objects=()
compile || exit 1
images || exit 1
link || exit 1
check_run || exit 1
finish ok ""
