#!/usr/bin/env bash
# Proves that the compile check catches faults: modules written by hand for the Glade files of
# selftest/ must pass it, and each copy of one with one fault put in must fail it at the stage
# that catches that fault. selftest/window is a window in the shape that the rules give;
# selftest/toplevels holds a window, a dialog and a popup menu, a class each, in the file's order;
# its window's destroy handler is connected by the signal's GObject name, as gtkmm 2.4 has no
# proxy for it. selftest/shown holds classes whose types GTK registers only when asked (a link
# button, an assistant), a message dialog of the file's own, open from the start, whose response
# stub opens its warning, and a hidden assistant whose "prepare" stub runs when it is shown.
# selftest/gnome_app is a GnomeApp, which libglade builds from the file's twin: a window holding
# its dock's box of items, contents and app bar.
#
# Usage: check_selftest.sh <module dumper> <libglade dumper> <work folder>
# A dumper given as "none" was not built; the check is then skipped (exit status 77).
set -euo pipefail
source "$(dirname "$0")/run_checks.sh"

if [ $# -ne 3 ]; then
  echo "usage: $0 <module dumper> <libglade dumper> <work folder>" >&2
  exit 2
fi
# The hand-written module needs no generator.
use_tools none-needed "$1" "$2"
under_xvfb "$0" "$@"
work=$3
export VORN_WERROR=1

# name | module | file of the module | sed script that puts the fault in | stage expected to fail
# The stage "pixels" is a module that passes every stage but is drawn otherwise than libglade
# draws the window; a row expected to pass ("ok") must be drawn pixel for pixel alike.
rows=(
  "as written|window|||ok"
  "a child packed with other options|window|window.cc|s/pack_start(label1, false/pack_start(label1, true/|tree"
  "a widget not shown|window|window.cc|/label1.show/d|tree"
  "a label with another text|window|window.cc|s/Seu nome:/Seu nome/|tree"
  "a title not in the text macro|window|window.cc|s/TXT(\"Saudação\")/\"Saudação\"/|tree"
  "a header without the framework's definitions|window|window.h|/Definicoes.h/d|compile"
  "a method declared but not defined|window|window.cpp|/^window1::~window1/,/^}/d|link"
  "a handler left unconnected|window|window.cc|/on_button_ok_clicked/d|handlers"
  "a stub without its warning|window|window.cpp|/^void window1::on_button_ok_clicked/,/^}/{/MessageDialog/d}|handlers"
  "the quit button unconnected|window|window.cc|/Main::quit/d|handlers"
  "a widget packed twice|window|window.cc|s/^  vbox1.pack_start(entry1.*/&\\n&/|warnings"
  "three toplevels as written|toplevels|||ok"
  "the second class with another text|toplevels|toplevels.cc|s/Tudo certo/Tudo errado/|tree"
  "the export of another class than the first window|toplevels|toplevels.cpp|s/VORN_EXPORTA(principal)/VORN_EXPORTA(aviso)/|tree"
  "a toplevel without a class|toplevels|toplevels.h|s/^class menu_popup : public Menu{/struct menu_popup : public Menu{/|tree"
  "a class whose constructor is not defined|toplevels|toplevels.cc|/^menu_popup::menu_popup/,/^}/d|link"
  "a handler of the second class left unconnected|toplevels|toplevels.cc|/fechar.signal_clicked/d|handlers"
  "the destroy handler unconnected|toplevels|toplevels.cc|/\"destroy\"/d|handlers"
  "a toplevel outside GTK 2, which has no class|toplevels|toplevels.glade|/<widget class=\"GtkMenu\"/i <widget class=\"GnomeApp\" id=\"app1\"></widget>|tree"
  "a warning of the module's own, at an address|window|window.cc|s/^  show();$/  g_signal_connect(gobj(), \"no-such-signal\", G_CALLBACK(gtk_main_quit), nullptr);\\n  show();/|warnings"
  "registered classes, an open message dialog, a hidden assistant as written|shown|||ok"
  "a link button without its label|shown|shown.cc|s/, TXT(\"Página\")//|tree"
  "the assistant's prepare stub left unconnected|shown|shown.cc|/signal_prepare/d|tree"
  "the open message dialog's response stub left unconnected|shown|shown.cc|/on_pergunta_response/d|handlers"
  "a label aligned otherwise|window|window.cc|s/^  label1.property_label() = TXT(\"Seu nome:\");$/&\\n  label1.set_alignment(0, 0.5);/|pixels"
  "an entry that cannot take the focus|window|window.cc|s/entry1.property_can_focus() = true/entry1.property_can_focus() = false/|pixels"
  "a popup menu's item insensitive|toplevels|toplevels.cc|s/^  copiar.show();$/&\\n  copiar.set_sensitive(false);/|pixels"
  "a GnomeApp as its twin holds it|gnome_app|||ok"
  "the app bar left out of the dock|gnome_app|gnome_app.cc|/doca.pack_start(barra_estado/d|tree"
  "a dock item expanded|gnome_app|gnome_app.cc|s/pack_start(item_menu, false, false, 0)/pack_start(item_menu, true, true, 0)/|tree"
  "the application's window without its title|gnome_app|gnome_app.cc|/property_title() = TXT(\"Aplicação\")/d|tree"
)

# The stage a check stopped at, "pixels" for a module that passes but is drawn otherwise, or
# "unsteady" when libglade's own shots of a toplevel differ between two runs.
stage_of() {  # <work folder of the window>
  local stage
  stage=$(sed -n 1p "$1/result" 2>/dev/null || echo missing)
  if [ "$stage" = ok ] && [ -f "$1/pixels" ]; then
    if cut -f3 "$1/pixels" | grep -qx unsteady; then stage=unsteady
    elif cut -f3 "$1/pixels" | grep -qvx identical; then stage=pixels; fi
  fi
  echo "$stage"
}

check_row() {  # <number> <row>
  local name source file fault expected
  IFS='|' read -r name source file fault expected <<<"$2"
  local folder=$work/$1 module=$work/$1/module
  mkdir -p "$module"
  cp "$compile_check_folder/selftest/$source".* "$module/"
  if [ -n "$file" ]; then
    sed -i -e "$fault" "$module/$file"
    if cmp -s "$module/$file" "$compile_check_folder/selftest/$file"; then
      echo "FAILED  $name: the fault did not change $file"
      return 1
    fi
  fi
  bash "$compile_check_folder/check_module.sh" "$module/$source.glade" "$folder" "$module" || true
  local stage result=$folder/$source/result
  stage=$(stage_of "$folder/$source")
  if [ "$stage" != "$expected" ]; then
    echo "FAILED  $name: stopped at \"$stage\" instead of \"$expected\": $(sed -n 2p "$result")"
    if [ -f "$folder/$source/pixels" ]; then sed 's/^/        /' "$folder/$source/pixels"; fi
    return 1
  fi
  echo "ok      $name ($expected)"
}

rm -rf "$work"
pids=()
for number in "${!rows[@]}"; do
  check_row "$number" "${rows[$number]}" >"$work.$number.log" 2>&1 &
  pids+=($!)
done
failures=0
for number in "${!rows[@]}"; do
  wait "${pids[$number]}" || failures=$((failures + 1))
  cat "$work.$number.log"
  rm -f "$work.$number.log"
done
echo "${#rows[@]} cases, $failures failed"
[ "$failures" -eq 0 ]
