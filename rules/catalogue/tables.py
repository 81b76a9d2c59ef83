"""Writes the tables of the rule document: one <table> element a file, one row a line, cells
separated by tabs, sorted by scope and key so that a rerun writes the same bytes."""
import os
from xml.sax.saxutils import escape


def cell(text):
    text = str(text)
    if "\t" in text or "\n" in text:
        raise ValueError(f"a cell may hold no tab or newline: {text!r}")
    return escape(text)


def write(folder, name, attributes, columns, rows):
    """rows: tuples of cells in the order of columns; the first cells are the sort key."""
    declared = "".join(f' {key}="{escape(value, {chr(34): "&quot;"})}"'
                       for key, value in attributes)
    lines = [f'<table name="{name}" columns="{" ".join(columns)}"{declared}>']
    for row in sorted(set(rows)):
        if len(row) != len(columns):
            raise ValueError(f"table {name}: row {row} has not {len(columns)} cells")
        lines.append("\t".join(cell(value) for value in row).rstrip("\t"))
    lines.append("</table>\n")
    path = os.path.join(folder, f"{name}.xml")
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(lines))
    return len(set(rows))
