#!/usr/bin/env bash
# Builds tests/cmake_consumer from an installed prefix: configures it with the prefix and a
# framework folder, builds both modules, and holds the build to what it owes a user: each module
# exports Vorn_Cria_Modulo (and loads, with a loader), a second build has nothing to do, a
# changed Glade file regenerates its module and keeps what was written by hand, and "clean"
# leaves the hand-written files alone.
# Usage: check_consumer.sh <prefix> <framework folder> <source folder> <work folder> [<loader>]
set -euo pipefail

prefix=$1
framework=$2
source=$3
work=$4
loader=${5:-}

fail() {
  echo "check_consumer: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/project/window" "$work/project/figuras/pixmaps"
cp "$source/tests/cmake_consumer/CMakeLists.txt" "$work/project/"
cp "$source/examples/window.glade" "$work/project/window/"
cp "$source/tests/module_build/pictures/window.glade" "$work/project/figuras/"
for picture in trayicon.png logo.png; do
  cp "$source/tests/compile/stand_in_picture.png" "$work/project/figuras/pixmaps/$picture"
done
build=$work/build

cmake -S "$work/project" -B "$build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DVORN_FRAMEWORK_DIR="$framework" >"$work/configure.log" 2>&1 ||
  fail "configure failed: $(tail -n 5 "$work/configure.log")"
cmake --build "$build" >"$work/build.log" 2>&1 || fail "build failed: $(tail -n 20 "$work/build.log")"

for module in window figuras; do
  [ -f "$build/$module.so" ] || fail "no $module.so"
  nm -D --defined-only "$build/$module.so" | grep -w Vorn_Cria_Modulo >/dev/null ||
    fail "$module.so does not export Vorn_Cria_Modulo"
done
if [ -n "$loader" ]; then
  for module in window figuras; do
    (cd "$build" && xvfb-run -a "$loader" "./$module.so") >"$work/load-$module.log" 2>&1 ||
      fail "$module.so does not load: $(cat "$work/load-$module.log")"
  done
fi

nothing_to_do() {  # <what>
  local output
  output=$(cmake --build "$build" 2>&1)
  grep -q "no work to do" <<<"$output" || fail "$1: the build did more: $output"
}
nothing_to_do "a second build"

# A hand-written handler body, then a changed Glade file: the module is regenerated, the body
# stays, and after that the build rests again.
handler='void window1::on_button_ok_clicked(){'
grep -qF "$handler" "$work/project/window/window.cpp" || fail "window.cpp has no $handler"
sed -i "s/$handler/$handler\n  \/\/ escrito a mao/" "$work/project/window/window.cpp"
sed -i 's/Saudação/Bem-vindo/' "$work/project/window/window.glade"
cmake --build "$build" >"$work/rebuild.log" 2>&1 || fail "rebuild failed: $(tail -n 20 "$work/rebuild.log")"
grep -q "Generating the Vorn module window" "$work/rebuild.log" || fail "a changed Glade file did not regenerate"
grep -q "Generating the Vorn module figuras" "$work/rebuild.log" && fail "an unchanged Glade file regenerated"
grep -q 'Bem-vindo' "$work/project/window/window.cc" || fail "window.cc does not hold the new title"
grep -q 'escrito a mao' "$work/project/window/window.cpp" || fail "the hand-written line was lost"
nothing_to_do "a build after the regeneration"

cmake --build "$build" --target clean >/dev/null
for file in window.cpp window.hh window.members; do
  [ -f "$work/project/window/$file" ] || fail "clean removed the hand-written $file"
done
grep -q 'escrito a mao' "$work/project/window/window.cpp" || fail "clean lost the hand-written line"
cmake --build "$build" >"$work/after-clean.log" 2>&1 ||
  fail "the build after clean failed: $(tail -n 20 "$work/after-clean.log")"
echo "check_consumer: both modules built from $prefix; reruns, regeneration and clean hold"
