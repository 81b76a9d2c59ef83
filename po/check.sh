#!/usr/bin/env bash
# The message catalogues hold what the sources say: po/vorn-glade.pot is the template that the
# build gathers (but for its creation date), and each language's catalogue translates every
# message of it, none fuzzy (msgfmt --check, at build time, holds the formats to the English).
set -euo pipefail
made=$1
po=$2
without_date() { grep -v '^"POT-Creation-Date:' "$1"; }
if ! diff -u <(without_date "$po/vorn-glade.pot") <(without_date "$made"); then
  echo "po/vorn-glade.pot is not what the sources say: run po/update.sh BUILD-FOLDER" >&2
  exit 1
fi
status=0
for catalogue in "$po"/*.po; do
  if ! msgcmp "$catalogue" "$made"; then
    echo "$catalogue lacks a translation of the messages above: translate them" >&2
    status=1
  fi
done
exit $status
