#!/usr/bin/env bash
# Brings po/ up to date with the sources, after a build in BUILD-FOLDER (build by default): the
# template as the build gathers it, and each language's catalogue merged with it, whose new
# messages are then to be translated by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target vorn_catalogues
cp "$build/po/vorn-glade.pot" po/vorn-glade.pot
for catalogue in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$catalogue" po/vorn-glade.pot
  msgattrib --no-obsolete -o "$catalogue" "$catalogue"
done
