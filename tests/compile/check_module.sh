#!/usr/bin/env bash
# Checks one Glade file: generates its module with vorn-glade, compiles and links it against
# gtkmm 2.4 and the framework stand-in as the module's makefile would, creates each of its
# classes and compares each toplevel's widget tree and handler run with what libglade builds
# from the same Glade file.
#
# libglade builds the file's twin (twin.py): the file with each widget of a class outside GTK 2
# that the rule document replaces made the GTK 2 widget that the module builds in its place.
# The N-th class of the module's header is the N-th toplevel of a GTK class in the twin; a
# toplevel of a class outside GTK 2 that nothing replaces gets none. The exported class is
# created through the export factory, the others through factories that the check writes
# beside the module (check_factories.cc, linked into check_factories.so).
#
# Usage: check_module.sh <file.glade> <work folder> [<module folder>]
# A GtkBuilder file (<file>.ui) is checked the same way against what GtkBuilder builds.
# With a module folder, its files (UTF-8) stand in for the generated ones.
# The tools come from the environment: VORN_GLADE (the generator), VORN_RULES (the rule
# document assembled beside it), VORN_MODULE_DUMP, VORN_GLADE_DUMP (the two dumpers),
# VORN_FRAMEWORK (the stand-in's folder), VORN_COMPAT (the gtkmm 2.0 compatibility header);
# VORN_WERROR=1 makes compiler warnings errors. A display must be open.
#
# Writes <work folder>/<name>/result: the stage that failed ("generate", "compile", "images",
# "link", "run", "libglade", "tree", "handlers", "warnings"), or "ok", on its first line and the
# first error on its second; <name>.so exists when the module compiled and linked, tree.matched
# when the trees of all its toplevels matched libglade's, and toplevels, once both dumpers ran,
# holds a line "<class><tab><id><tab>matches" or "...differs" per toplevel of the file. pixels,
# once both dumpers ran, holds a line "<class><tab><id><tab><verdict><tab><detail>" per
# toplevel, the verdict on its shots (shots/libglade/, shots/module/): "identical", "differs"
# (shots/difference/ shows where), "unsteady" when libglade's shot differs from that of a first
# run of libglade (shots/steady/, shots/unsteady/), or "unshot" when libglade draws none.
# Exit status: 0 when the window checks out, 1 when it does not, 3 when the generator crashed.
set -euo pipefail

# How long one step may take before it counts as hung, in seconds.
readonly kStepTimeout=120
# The exit status of this script when the generator ended by a signal or a timeout.
readonly kCrash=3
# The export factory that VORN_EXPORTA defines (tests/framework/VornComponentes/Exporta.h).
readonly kExportFactory=Vorn_Cria_Modulo
# The check's own factory of a class that the module does not export: this and the class name.
readonly kCheckFactoryPrefix=Vorn_Check_Cria_
# The translation unit and the shared object of the check's factories, in the module's folder.
readonly kFactories=check_factories
# The one resource file of GTK that both dumpers read: the look of their windows.
kLook=$(cd "$(dirname "$0")" && pwd)/look.gtkrc
readonly kLook

glade=$1
work=$2
module_source=${3:-}
file=$(basename "$glade")
name=${file%.*}
# What libglade (or GtkBuilder) builds: the file's twin, of the same kind.
twin=$name.twin.${file##*.}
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
  cp "$glade" "$folder/$file"
  python3 "$(dirname "$0")/twin.py" "$VORN_RULES" "$folder/$file" "$folder/$twin"
  local pixmaps
  pixmaps=$(dirname "$glade")/pixmaps
  if [ -d "$pixmaps" ]; then cp -r "$pixmaps" "$folder/"; fi
}

generate() {
  local status=0
  (cd "$folder" && timeout "$kStepTimeout" "$VORN_GLADE" "$file") >"$folder/generate.log" 2>&1 ||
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
    case $file in *.glade | *.ui) continue ;; esac
    [ -f "$file" ] || continue
    iconv -f UTF-8 -t ISO-8859-1 "$file" >"$folder/$(basename "$file")"
  done
}

# The toplevels of the twin as "<class> <id>", in its order; of the file itself with "file".
top_widgets() {
  local toplevels_of=$folder/$twin
  if [ "${1:-}" = file ]; then toplevels_of=$folder/$file; fi
  "$VORN_GLADE_DUMP" --top-widgets "$toplevels_of"
}

# The toplevel that the module exports, as the rules choose it: the file's first GnomeApp, an
# application's main window, else its first GtkWindow, else its first toplevel of a GTK class.
exported_toplevel() {
  top_widgets file | awk '
    $1 == "GnomeApp" && app == "" { app = $2 }
    $1 == "GtkWindow" && window == "" { window = $2 }
    $1 ~ /^Gtk/ && gtk == "" { gtk = $2 }
    END { print app != "" ? app : window != "" ? window : gtk }'
}

# The classes of the module's header, in its order: "class <name> : public <base>{".
module_classes() {
  sed -n -E 's/^class ([A-Za-z_][A-Za-z_0-9]*) ?: ?public [A-Za-z_:]+ ?\{.*/\1/p' \
    "$folder/$name.h" 2>/dev/null || true
}

# Pairs the classes with the twin's toplevels of GTK classes in order, writing "pairs" (a line
# "<id><tab><class><tab><factory>" each) and the check's factory of every class.
pair_classes() {
  local -a classes ids=()
  mapfile -t classes < <(module_classes)
  local class id exported
  exported=$(exported_toplevel)
  while read -r class id; do
    case $class in Gtk*) ;; *) continue ;; esac
    ids+=("$id")
  done < <(top_widgets)
  gtk_toplevels=${#ids[@]}
  class_count=${#classes[@]}
  {
    echo "// Written by the compile check: a factory for each class of the module, so that the"
    echo "// check creates the classes that the module does not export as it creates the one it does."
    echo "#include \"$name.h\""
    for class in "${classes[@]}"; do
      echo "extern \"C\" Gtk::Widget* $kCheckFactoryPrefix$class(const Vorn::Texto& Parametros) {"
      echo "  return new $class(Parametros);"
      echo "}"
    done
  } >"$folder/$kFactories.cc"
  : >"$folder/pairs"
  local index factory
  for index in "${!ids[@]}"; do
    [ "$index" -lt "$class_count" ] || break
    factory=$kCheckFactoryPrefix${classes[$index]}
    if [ "${ids[$index]}" = "$exported" ]; then factory=$kExportFactory; fi
    printf '%s\t%s\t%s\n' "${ids[$index]}" "${classes[$index]}" "$factory" >>"$folder/pairs"
  done
}

# A module must have a class for each toplevel of a GTK class, and no other.
check_pairs() {
  if [ "$class_count" -ne "$gtk_toplevels" ]; then
    finish tree "$name.h has $class_count classes for $gtk_toplevels toplevels of GTK classes"
    return 1
  fi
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
  # The makefile's two units side by side, then the check's factories, which are of no use
  # without the module.
  compile_units "$name.cpp:$name.obj:compile-cpp.log" "$name.cc:$name.obc:compile-cc.log" &&
    compile_units "$kFactories.cc:$kFactories.o:compile-factories.log"
}

compile_units() {  # (<unit>:<object>:<log>)...: in parallel, with the flags of compile()
  local unit source object log pids=()
  for unit in "$@"; do
    IFS=: read -r source object log <<<"$unit"
    (cd "$folder" && g++ -c "${flags[@]}" "$source" -o "$object") >"$folder/$log" 2>&1 &
    pids+=($!)
  done
  local index failed=""
  for index in "${!pids[@]}"; do
    if ! wait "${pids[$index]}" && [ -z "$failed" ]; then failed=${*:index+1:1}; fi
  done
  if [ -n "$failed" ]; then
    finish compile "$(first_error "$folder/${failed##*:}")"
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
  # The factories find the module beside them, as the launcher finds it ($ORIGIN is the
  # loader's, not the shell's).
  # shellcheck disable=SC2016
  if ! (cd "$folder" && g++ -shared -fPIC -Wl,--no-undefined -o "$kFactories.so" "$kFactories.o" \
    -L. "-l:$name.so" '-Wl,-rpath,$ORIGIN' "${libraries[@]}") >"$folder/link-factories.log" 2>&1; then
    finish link "$(first_error "$folder/link-factories.log")"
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
  pictures_beside
}

# libglade reads a picture that the file names from beside the Glade file, the module from
# pixmaps/: each picture of the module stands beside the Glade file too, so that both draw the
# same pictures.
pictures_beside() {
  local picture beside
  while read -r picture; do
    beside=${picture#pixmaps/}
    if [ "$beside" = "$picture" ] || [ -e "$folder/$beside" ]; then continue; fi
    mkdir -p "$(dirname "$folder/$beside")"
    cp "$folder/$picture" "$folder/$beside" 2>/dev/null || true
  done < <(grep -o 'gdk-pixbuf-csource .*' "$folder/$name.mkf" | awk '{ print $5 }')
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

# Both dumpers run in the module's folder, each with a home of its own for what GTK keeps there,
# laid out as a user's: GTK's list of recent files lives in ~/.local/share, and without it each
# recent chooser warns of a file named at random. The homes differ only above their last folder,
# whose name a file chooser shows. Both read the check's look alone, and no module of GTK's that
# the environment would load (see note [steady shots] in shots.cc). What they print is kept in
# runs/ until every dumper has run, so that a file chooser, which shows the module's folder,
# finds the same files in each run.
# GTK keeps its global state to the process's end, so a sanitized build of a dumper leaves the
# leak check off.
run_dumper() {  # <output name> <dumper> <arguments>...
  local output=$1
  shift
  local home=$folder/home/$output/user
  mkdir -p "$home/.local/share" "$folder/runs"
  (cd "$folder" && HOME=$home ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    GTK2_RC_FILES=$kLook GTK_MODULES='' \
    timeout "$kStepTimeout" "$@") \
    >"$folder/runs/$output.out" 2>"$folder/runs/$output.err"
}

# The dumpers' outputs into the module's folder, once every dumper has run.
keep_runs() {
  mv "$folder"/runs/* "$folder/"
  rmdir "$folder/runs"
}

# The module dumper's arguments: its folder of shots, the module, the check's factories, and the
# pairs' ids and factories.
module_arguments() {
  printf '%s\n' --shots shots/module "./$name.so" "./$kFactories.so"
  cut -f1,3 "$folder/pairs" | tr '\t' '\n'
}

# The first line of a dumper's own failure on standard error, after GTK's messages.
dumper_failure() {  # <output name> <exit status>
  local line
  line=$(grep -v '^log ' "$folder/$1.err" | head -n1 || true)
  printf '%s' "${line:-exit status $2}"
}

# A dumper has printed every tree once it begins its shots or a handler run.
has_trees() { grep -q -E '^(shots$|handlers )' "$folder/$1.out"; }

# The trees (up to the first handler run) and the handler runs are compared apart, the trees
# first: a dumper that fails during a handler run has printed every tree by then.
check_run() {
  local module_status=0 glade_status=0
  local -a arguments
  mapfile -t arguments < <(module_arguments)
  mkdir -p "$folder"/shots/{steady,module,libglade,difference,unsteady}
  # libglade's first run draws its shots alone, before the module's run and its own second,
  # so that what changes between the runs (the time, the files of the folder) shows as
  # libglade's shots differing from its own.
  run_dumper steady "$VORN_GLADE_DUMP" --shots-only shots/steady "$twin" || true
  run_dumper module "$VORN_MODULE_DUMP" "${arguments[@]}" || module_status=$?
  run_dumper libglade "$VORN_GLADE_DUMP" --shots shots/libglade "$twin" || glade_status=$?
  keep_runs
  compare_shots
  if ! has_trees module; then
    finish run "$(dumper_failure module $module_status)"
    return 1
  fi
  if ! has_trees libglade; then
    finish libglade "$(dumper_failure libglade $glade_status)"
    return 1
  fi
  awk -f "$(dirname "$0")/module_view.awk" "$folder/pairs" "$folder/module.out" \
    >"$folder/module.view"
  compare_trees || return 1
  touch "$folder/tree.matched"
  if [ $module_status -ne 0 ]; then
    finish run "$(dumper_failure module $module_status)"
    return 1
  fi
  if [ $glade_status -ne 0 ]; then
    finish libglade "$(dumper_failure libglade $glade_status)"
    return 1
  fi
  compare_part handlers '/^handlers /,$' || return 1
  # GTK's complaints about what the file asks for come from libglade too: only those that the
  # module adds to them are its own.
  local warning
  warning=$(comm -23 <(gtk_warnings module) <(gtk_warnings libglade) | head -n1)
  if [ -n "$warning" ]; then
    finish warnings "$warning"
    return 1
  fi
}

# The file of a toplevel's shot in a folder of shots, as the dumpers name it (Shot_File in
# shots.cc): its id with each byte but a letter, a digit, '_' and '-' written as %XX.
shot_file() {  # <id>
  local LC_ALL=C id=$1 name="" character index
  for ((index = 0; index < ${#id}; index++)); do
    character=${id:index:1}
    case $character in
      [A-Za-z0-9_-]) name+=$character ;;
      *) name+=$(printf '%%%02X' "'$character") ;;
    esac
  done
  printf '%s.png' "$name"
}

# The verdict on one toplevel's shots and its detail, as "<verdict><tab><detail>".
shot_verdict() {  # <shot file name>
  local shots=$folder/shots line
  if [ ! -f "$shots/libglade/$1" ]; then
    line=$(grep -m1 -F "shots/libglade/$1: " "$folder/libglade.err" || true)
    printf 'unshot\t%s' "${line:-libglade draws no picture}"
  elif [ ! -f "$shots/steady/$1" ]; then
    printf 'unsteady\tlibglade draws no picture in its first run'
  elif ! line=$("$VORN_GLADE_DUMP" --compare-shots "$shots/steady/$1" "$shots/libglade/$1" \
    "$shots/unsteady/$1" 2>&1); then
    printf 'unsteady\t%s' "$line"
  elif [ ! -f "$shots/module/$1" ]; then
    printf 'differs\tthe module draws no picture'
  elif ! line=$("$VORN_GLADE_DUMP" --compare-shots "$shots/libglade/$1" "$shots/module/$1" \
    "$shots/difference/$1" 2>&1); then
    printf 'differs\t%s' "$line"
  else
    printf 'identical\t'
  fi
}

compare_shots() {
  local class id
  : >"$folder/pixels"
  while read -r class id; do
    printf '%s\t%s\t%s\n' "$class" "$id" "$(shot_verdict "$(shot_file "$id")")" >>"$folder/pixels"
  done < <(top_widgets)
}

# libglade names a handler as the Glade file does, the module by the method it was given: a
# libglade handler's name is mapped as the generator maps one that is no C++ name: character by
# character, at its front, and behind a reserved word, C++'s keywords and the rule document's,
# as the document built beside the generator lists them (the suffixes of clashes are not redone).
method_names() {
  local rules reserved=""
  local keywords="alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
    char16_t char32_t class compl concept const consteval constexpr constinit const_cast
    continue co_await co_return co_yield decltype default delete do double dynamic_cast else
    enum explicit export extern false float for friend goto if inline int long mutable
    namespace new noexcept not not_eq nullptr operator or or_eq private protected public
    register reinterpret_cast requires return short signed sizeof static static_assert
    static_cast struct switch template this thread_local throw true try typedef typeid typename
    union unsigned using virtual void volatile wchar_t while xor xor_eq"
  rules=$(dirname "$VORN_GLADE")/vorn-glade-rules.xml
  if [ -f "$rules" ]; then
    reserved=$(sed -n 's/.*<names [^>]*reserved="\([^"]*\)".*/\1/p' "$rules" | head -n1)
  fi
  awk -v reserved="$keywords $reserved" 'BEGIN {
    count = split(reserved, words, " ")
    for (i = 1; i <= count; i++) {
      if (words[i] ~ /\*$/) prefixes[substr(words[i], 1, length(words[i]) - 1)] = 1
      else word[words[i]] = 1
    }
  }
  function prefixed(name,    p) {
    for (p in prefixes) if (substr(name, 1, length(p)) == p) return 1
    return 0
  }
  /^handler / {
    name = substr($0, 9)
    gsub(/[^A-Za-z0-9_]/, "_", name)
    if (name ~ /^([0-9]|__|_[A-Z])/ || prefixed(name)) name = "id_" name
    else if (name in word) name = name "_"
    print "handler " name
    next
  } { print }'
}

# An object's address differs from one process to the next: a warning is the same warning at
# any address. GTK 2 removes main-loop sources that have already run out, which GLib reports
# ("Source ID 48 was not found when attempting to remove it") as often as the timing of the run
# makes it: such a report names nothing of the window. gtkmm's own type of a GTK class
# (`gtkmm__GtkFileChooserButton`) is that class, as in the trees.
gtk_warnings() {  # <output name>: its GLib and GTK warnings, sorted, each as often as it came
  grep -E '^log [^ ]*-(ERROR|CRITICAL|WARNING):' "$folder/$1.err" |
    grep -v -E '^log GLib-CRITICAL: Source ID [0-9]+ was not found when attempting to remove it$' |
    sed -E 's/0x[0-9a-fA-F]+/0x?/g; s/gtkmm__(Gtk|Gdk)/\1/g' | LC_ALL=C sort || true
}

compare_part() {  # <part> <sed range of lines>
  sed -n "$2p" "$folder/libglade.out" | method_names >"$folder/libglade.$1"
  sed -n "$2p" "$folder/module.view" >"$folder/module.$1"
  if ! diff -u "$folder/libglade.$1" "$folder/module.$1" >"$folder/$1.diff"; then
    finish "$1" "$(first_change "$folder/$1.diff")"
    return 1
  fi
}

first_change() { grep -m1 -E '^[-+][^-+]' "$1"; }

# The lines of one toplevel's tree: from its line "tree <id>" to the next toplevel's.
tree_of() {  # <trees> <id>
  awk -v header="tree $2" '/^tree / { inside = ($0 == header) } inside' "$1"
}

# Each toplevel's tree is compared on its own, for the file's line in "toplevels", and all of
# them together, which also shows a tree that libglade does not build.
compare_trees() {
  local trees=$folder/trees
  mkdir -p "$trees"
  sed -E '/^(shots$|handlers )/,$d' "$folder/libglade.out" | method_names >"$folder/libglade.tree"
  sed -E '/^(shots$|handlers )/,$d' "$folder/module.view" >"$folder/module.tree"
  local class id first=""
  : >"$folder/toplevels"
  while read -r class id; do
    tree_of "$folder/libglade.tree" "$id" >"$trees/libglade"
    tree_of "$folder/module.tree" "$id" >"$trees/module"
    if diff -u "$trees/libglade" "$trees/module" >"$trees/diff"; then
      printf '%s\t%s\tmatches\n' "$class" "$id" >>"$folder/toplevels"
    else
      printf '%s\t%s\tdiffers\n' "$class" "$id" >>"$folder/toplevels"
      [ -n "$first" ] || first="$id: $(first_change "$trees/diff")"
    fi
  done < <(top_widgets)
  if ! diff -u "$folder/libglade.tree" "$folder/module.tree" >"$folder/tree.diff"; then
    finish tree "${first:-$(first_change "$folder/tree.diff")}"
    return 1
  fi
}

prepare
if [ -n "$module_source" ]; then copy_module; else generate || exit 1; fi
pair_classes
image_objects=()
compile || exit 1
images || exit 1
link || exit 1
check_pairs || exit 1
check_run || exit 1
finish ok ""
