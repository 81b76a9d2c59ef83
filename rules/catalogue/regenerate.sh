#!/usr/bin/env bash
# Regenerates rules/tables/*.xml (or the folder given) from GTK 2.24 and gtkmm 2.4 under a
# virtual X server; see README.md.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "${1:-$here/../tables}")
mkdir -p "$out"
# Nothing of the tool is left behind in the source tree.
export PYTHONDONTWRITEBYTECODE=1
exec xvfb-run -a -s "-screen 0 1280x1024x24" python3 "$here/catalogue.py" "$out"
