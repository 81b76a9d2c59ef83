#!/usr/bin/env bash
# Proves that the check of the tables catches wrong rows: a copy of the assembled rule document
# with one fault planted in each row below must fail check_tables.sh, with each planted row
# named among the failures.
#
# Usage: check_tables_selftest.sh <vorn_table_probe> <assembled rules.xml> <work folder>
# A probe writer given as "none" was not built; the check is then skipped (exit status 77).
set -euo pipefail
source "$(dirname "$0")/../run_checks.sh"

if [ $# -ne 3 ]; then
  echo "usage: $0 <vorn_table_probe> <assembled rules.xml> <work folder>" >&2
  exit 2
fi
if [ "$1" = none ]; then skip "gtkmm-2.4 was not found when the build was configured"; fi

# name | table | key | key within the scope, for a scoped table | column=value~... (XML text)
# | the row the check must name
rows=(
  "a header named after its class|class|GtkHScale||4=gtkmm/hscale.h|class GtkHScale"
  "a header that declares another class|class|GtkVScale||4=gtkmm/range.h|class GtkVScale"
  "a default construct without a default constructor|class|GtkArrow||5=default|class GtkArrow"
  "a gtkmm class that builds another GTK type|class|GtkComboBoxText||3=ComboBoxText~4=gtkmm/comboboxtext.h|class GtkComboBoxText"
  "a gtype function GTK does not have|class|GtkButton||6=gtk_buton_get_type|class GtkButton"
  "a widget said to be a window|class|GtkLabel||7=yes|class GtkLabel"
  "a menu item said to be a widget|class|GtkImageMenuItem||9=widget|class GtkImageMenuItem"
  "an old toolbar item that GTK builds as another class|class|toggle||2=GtkCheckButton|class toggle"
  "a box said to take the focus|class|GtkHBox||10=yes|class GtkHBox"
  "a button said not to take the focus|class|GtkToggleButton||10=no|class GtkToggleButton"
  "a cxx type of another GType|property|GtkAlignment|xalign|5=double|property GtkAlignment.xalign"
  "a read-only proxy said to be writable|property|GtkWindow|type|6=rw|property GtkWindow.type"
  "a proxy left out|property|GtkWindow|title|6=|property GtkWindow.title"
  "a property of another kind|property|GtkWidget|visible|3=int|property GtkWidget.visible"
  "a packing property of another GType|packing|GtkBox|padding|5=int|packing GtkBox.padding"
  "a signal proxy of other types|signal|GtkTreeView|row_activated|6=const TreeModel::Path&amp;, TreeViewColumn&amp;|signal GtkTreeView.row_activated"
  "a handler that cannot connect|signal|GtkWidget|size_allocate|5=int allocation|signal GtkWidget.size_allocate"
  "an event handler written another way|signal|GtkWidget|button_press_event|5=GdkEventButton* event|signal GtkWidget.button_press_event"
  "the proxy of another signal|signal|GtkWidget|show|3=signal_hide|signal GtkWidget.show"
  "another return type without a proxy|signal|GtkObject|destroy|4=bool|signal GtkObject.destroy"
  "an enum value of another number|enum|GtkWindowPosition|GTK_WIN_POS_CENTER center|3=WIN_POS_MOUSE|enum GtkWindowPosition.GTK_WIN_POS_CENTER"
  "an enum value of another nick|enum|GtkWindowPosition|GTK_WIN_POS_NONE none|2=GTK_WIN_POS_NONE nothing|enum GtkWindowPosition.GTK_WIN_POS_NONE"
  "an accessor of another child type|internal|GtkDialog|vbox|4=get_action_area()|internal GtkDialog.vbox"
  "a C field of another widget type|internal|GtkCombo|popwin|5=Button|internal GtkCombo.popwin"
)

# Sets cells of the row of a table in the document; fails when no row matched.
plant() {  # <document> <table> <key> <scope key> <column=value~...>
  awk -F'\t' -v OFS='\t' -v table="$2" -v key="$3" -v scoped="$4" -v cells="$5" '
    /^<table name="/ { current = $0; sub(/^<table name="/, "", current); sub(/".*/, "", current) }
    current == table && ((scoped == "" && $1 == key) || (scoped != "" && $1 == key && $2 == scoped)) {
      count = split(cells, assignments, "~")
      for (i = 1; i <= count; i++) {
        split(assignments[i], cell, "=")
        $(cell[1]) = substr(assignments[i], index(assignments[i], "=") + 1)
      }
      planted++
    }
    { print }
    END { if (!planted) exit 3 }' "$1" >"$1.new"
  mv "$1.new" "$1"
}

rm -rf "$3"
mkdir -p "$3"
faulty=$3/faulty-rules.xml
cp "$2" "$faulty"
failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r name table key scoped cells expected <<<"$row"
  if ! plant "$faulty" "$table" "$key" "$scoped" "$cells"; then
    echo "FAILED  $name: no row $table $key $scoped to plant it in"
    failures=$((failures + 1))
  fi
done
status=0
bash "$(dirname "$0")/check_tables.sh" "$1" "$faulty" "$3/check" >"$3/check.log" 2>&1 || status=$?
if [ "$status" -eq "$kSkipped" ]; then
  cat "$3/check.log"
  exit "$kSkipped"
fi
if [ "$status" -eq 0 ]; then
  echo "FAILED  the check passes a document with every fault planted"
  failures=$((failures + 1))
fi
for row in "${rows[@]}"; do
  IFS='|' read -r name table key scoped cells expected <<<"$row"
  if grep -qF "FAILED  $expected:" "$3/check.log"; then
    echo "ok      $name: $(grep -m1 -F "FAILED  $expected:" "$3/check.log" | cut -c9-)"
  else
    echo "FAILED  $name: the check does not name $expected"
    failures=$((failures + 1))
  fi
done
echo "${#rows[@]} faults, $failures not caught"
[ "$failures" -eq 0 ]
