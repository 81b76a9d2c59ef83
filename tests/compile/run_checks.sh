# Sourced by the compile check's scripts: the tools, the skip conditions, Xvfb, and the
# parallel run of check_module.sh over a list of windows.

# The exit status by which a script tells CTest that it was skipped.
readonly kSkipped=77

compile_check_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

skip() {
  echo "SKIPPED: $*"
  exit "$kSkipped"
}

# <generator> <module dumper> <libglade dumper>: exports the tools for check_module.sh, or
# skips when the machine cannot run the check.
use_tools() {
  if [ "$2" = none ] || [ "$3" = none ]; then
    skip "gtkmm-2.4 or libglade-2.0 was not found when the build was configured" \
      "(apt-get install libgtkmm-2.4-dev libglade2-dev, then configure again)"
  fi
  pkg-config --exists gtkmm-2.4 || skip "pkg-config finds no gtkmm-2.4 (libgtkmm-2.4-dev)"
  command -v xvfb-run >/dev/null || skip "xvfb-run is missing (apt-get install xvfb xauth)"
  command -v make >/dev/null || skip "make, which builds a module's images, is missing"
  command -v python3 >/dev/null || skip "python3, which writes the twin that libglade builds, is missing"
  VORN_GLADE=$(realpath -m "$1") VORN_MODULE_DUMP=$(realpath "$2") VORN_GLADE_DUMP=$(realpath "$3")
  VORN_RULES=${VORN_RULES:-$(dirname "$VORN_GLADE")/vorn-glade-rules.xml}
  export VORN_GLADE VORN_RULES VORN_MODULE_DUMP VORN_GLADE_DUMP
  export VORN_FRAMEWORK=$compile_check_folder/../framework
  export VORN_COMPAT=$compile_check_folder/../../compat/gtkmm20_compat.h
}

# Runs the calling script again inside one Xvfb server, which all its windows share.
under_xvfb() {  # <script> <arguments...>
  if [ -n "${VORN_DISPLAY_OPEN:-}" ]; then return 0; fi
  export VORN_DISPLAY_OPEN=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -noreset" bash "$@"
}

# A window's name: its file's without the folders and the extension (.glade, or .ui for a
# GtkBuilder file).
window_name() { local file; file=$(basename "$1"); printf '%s\n' "${file%.*}"; }

# The Glade files named, a folder standing for the *.glade and *.ui files in it and in its
# subfolders.
list_windows() {
  local place
  for place in "$@"; do
    if [ -d "$place" ]; then
      find "$place" -maxdepth 2 \( -name '*.glade' -o -name '*.ui' \) | sort
    elif [ -f "$place" ]; then
      echo "$place"
    fi
  done
}

# Checks the windows listed on standard input in parallel, writing each one's result under
# <work folder>.
check_all() {  # <work folder>
  mkdir -p "$1"
  xargs -d '\n' -P "$(nproc)" -I{} bash "$compile_check_folder/check_module.sh" {} "$1" ||
    true
}

# Checks every Glade file of a corpus folder, each as a copy under <work folder>/files: the
# module's name is its include guard's and its folder's, so it must be an identifier, and each
# file is checked as "m" and its name with every other character an underscore. Sets
# corpus_windows to the copies and corpus_name[<copy>] to the file's own name.
check_corpus() {  # <corpus folder> <work folder>
  rm -rf "$2"
  mkdir -p "$2/files"
  corpus_windows=()
  declare -gA corpus_name=()
  local file copy
  while read -r file; do
    copy=$2/files/m$(window_name "$file" | tr -c 'A-Za-z0-9\n' '_').${file##*.}
    cp "$file" "$copy"
    corpus_windows+=("$copy")
    corpus_name[$copy]=$(basename "$file")
  done < <(list_windows "$1")
  printf '%s\n' "${corpus_windows[@]}" | check_all "$2"
}

# How far a checked window went: "passes" (the whole check), "matches" (the trees of all its
# toplevels), "compiles" (its module compiled and linked) or "fails".
window_level() {  # <work folder> <Glade file>
  local folder
  folder=$1/$(window_name "$2")
  if [ "$(result_stage "$1" "$2")" = ok ]; then
    echo passes
  elif [ -f "$folder/tree.matched" ]; then
    echo matches
  elif [ -f "$folder/$(window_name "$2").so" ]; then
    echo compiles
  else
    echo fails
  fi
}

# The two lines of a window's result: its stage and its first error.
result_stage() { sed -n 1p "$1/$(window_name "$2")/result" 2>/dev/null || echo missing; }
result_error() { sed -n 2p "$1/$(window_name "$2")/result" 2>/dev/null || true; }

# The logs that show why a window failed at a stage.
stage_logs() {  # <work folder> <Glade file> <stage>
  local folder
  folder=$1/$(window_name "$2")
  case $3 in
    generate) echo "$folder/generate.log" ;;
    compile) echo "$folder/compile-cc.log" "$folder/compile-cpp.log" "$folder/compile-factories.log" ;;
    images) echo "$folder/images.log" ;;
    link) echo "$folder/link.log" "$folder/link-factories.log" ;;
    run | warnings) echo "$folder/module.err" ;;
    libglade) echo "$folder/libglade.err" ;;
    tree | handlers) echo "$folder/$3.diff" ;;
  esac
}
