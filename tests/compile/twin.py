#!/usr/bin/env python3
"""Writes the twin of a Glade file: the same file with each widget of a class outside GTK 2
that the rule document replaces (its table "replaced") made the GTK 2 widget that the module
builds in its place, so that libglade builds the tree the module must build.

Usage: twin.py <assembled rule document> <file.glade> <twin.glade>

The classes come from the rule document's tables, what is done with each from libglade's and
GTK's own ways, as the rules do it:
- every replaced widget takes its replacement's class, and loses the properties, the signals
  and the internal children that the replacement has not, and its children their packing;
- a GnomeDruid that a toplevel GtkWindow holds makes that window a GtkAssistant: its pages
  become the assistant's pages (titled, typed and complete), its signals the window's; a
  standard page is a box holding its box of contents, an edge page a label of its text;
- a GnomeApp is a GtkWindow holding its dock, a box of the dock's items (not expanded) and of
  its contents (expanded), with its app bar (not expanded) at the end;
- a GnomeMessageBox's type and message are the message dialog's;
- a GnomePropertyBox is a GtkDialog whose box holds its notebook (expanded) and whose action
  area its own stock buttons, OK, Apply, Close and Help, with their responses;
- a property that the replacement has under another name (the table "replaced_property")
  takes that name, and a boolean that stands for two of its values the value it stands for.
Widgets of classes with no replacement, Custom ones included, stay: libglade builds a label
in their place, as the module does.
"""
import os
import shutil
import sys
import xml.dom.minidom
import xml.etree.ElementTree as ElementTree

KEPT_BY_THE_RULES = {"GnomeDruid", "Custom"}


def tables_of(rules_path):
    tables = {}
    for table in ElementTree.parse(rules_path).getroot().iter("table"):
        rows = []
        for line in (table.text or "").split("\n"):
            if line.strip():
                rows.append(line.split("\t"))
        tables[table.get("name")] = (table.get("columns", "").split(), rows, bool(table.get("scope")))
    return tables


class Rules:
    """The rule document's tables that the twin needs: which class builds which, and what a
    class has (its own rows and its ancestors', as the rules' lookups find them)."""

    def __init__(self, path):
        tables = tables_of(path)
        self.replaced = {}
        for row in tables["replaced"][1]:
            for key in row[0].split():
                self.replaced[key] = row[1]
        self.values = {}
        for row in tables["replaced_value"][1]:
            for key in row[0].split():
                self.values[key] = row[1]
        # (class, property) -> (the replacement's property, the values of a boolean's true and
        # false, or empty cells)
        self.renamed = {}
        for row in tables["replaced_property"][1]:
            cells = row + [""] * (5 - len(row))
            self.renamed[(row[0], row[1])] = (cells[2], cells[3], cells[4])
        self.parent = {}
        for row in tables["class"][1]:
            self.parent[row[0]] = row[1] if len(row) > 1 else ""
        self.owned = {}
        for name in ("property", "custom", "signal", "internal"):
            owned = set()
            for row in tables[name][1]:
                for key in row[1].split():
                    owned.add((row[0], key))
            self.owned[name] = owned

    def has(self, table, cls, key):
        seen = set()
        while cls and cls not in seen:
            seen.add(cls)
            if (cls, key.replace("-", "_")) in self.owned[table]:
                return True
            cls = self.parent.get(cls, "")
        return False


def elements(node, name=None):
    return [child for child in node.childNodes
            if child.nodeType == child.ELEMENT_NODE and (name is None or child.tagName == name)]


def widget_of(child):
    widgets = elements(child, "widget")
    return widgets[0] if widgets else None


def property_of(widget, name):
    for prop in elements(widget, "property"):
        if prop.getAttribute("name").replace("-", "_") == name:
            return prop
    return None


def text_of(node):
    return "".join(t.data for t in node.childNodes if t.nodeType in (t.TEXT_NODE, t.CDATA_SECTION_NODE))


def remove(node):
    node.parentNode.removeChild(node)


def set_packing(document, child, properties):
    for packing in elements(child, "packing"):
        remove(packing)
    packing = document.createElement("packing")
    for name, value, translatable in properties:
        prop = document.createElement("property")
        prop.setAttribute("name", name)
        if translatable:
            prop.setAttribute("translatable", translatable)
        prop.appendChild(document.createTextNode(value))
        packing.appendChild(prop)
    child.appendChild(packing)


def is_toplevel(widget):
    parent = widget.parentNode
    return parent is not None and parent.nodeType == parent.ELEMENT_NODE and \
        parent.tagName == "glade-interface"


def druid_window(druid):
    holder = druid.parentNode
    if holder.tagName != "child":
        return None
    window = holder.parentNode
    if window.tagName == "widget" and window.getAttribute("class") == "GtkWindow" and \
            is_toplevel(window):
        return window
    return None


def page_of(document, rules, child):
    """An assistant's page in place of a druid's page in child."""
    page = widget_of(child)
    if page is None:
        return
    cls = page.getAttribute("class")
    title = property_of(page, "title")
    position = property_of(page, "position")
    packing = []
    if title is not None:
        packing.append(("title", text_of(title), title.getAttribute("translatable")))
    page_type = rules.values.get(text_of(position).strip(), "GTK_ASSISTANT_PAGE_CONTENT") \
        if position is not None else "GTK_ASSISTANT_PAGE_CONTENT"
    packing.append(("page_type", page_type, ""))
    packing.append(("complete", "True", ""))
    set_packing(document, child, packing)
    if cls == "GnomeDruidPageEdge":
        text = property_of(page, "text")
        if text is not None:
            text.setAttribute("name", "label")
    elif cls == "GnomeDruidPageStandard":
        for inner in elements(page, "child"):
            if inner.getAttribute("internal-child") == "vbox":
                inner.removeAttribute("internal-child")
                set_packing(document, inner, [("expand", "True", ""), ("fill", "True", ""),
                                               ("padding", "0", "")])


def assistant_of(document, rules, druid, window):
    """The window that holds druid becomes the assistant, the druid's pages its own."""
    holder = druid.parentNode
    window.setAttribute("class", "GtkAssistant")
    last_signal = None
    for node in elements(window):
        if node.tagName in ("property", "signal", "accelerator"):
            last_signal = node
    place = last_signal.nextSibling if last_signal is not None else window.firstChild
    for signal in elements(druid, "signal"):
        if rules.has("signal", "GtkAssistant", signal.getAttribute("name")):
            window.insertBefore(signal, place)
    for page in elements(druid, "child"):
        page_of(document, rules, page)
        window.insertBefore(page, holder)
    remove(holder)


def app_window(document, app):
    """A GnomeApp's dock holds its items and contents, and its app bar at the end."""
    dock_child = app_bar = None
    for child in elements(app, "child"):
        internal = child.getAttribute("internal-child")
        if internal == "dock":
            dock_child = child
        elif internal == "appbar":
            app_bar = child
    dock = widget_of(dock_child) if dock_child is not None else None
    for child in (dock_child, app_bar):
        if child is not None:
            child.removeAttribute("internal-child")
            for packing in elements(child, "packing"):
                remove(packing)
    if app_bar is not None and dock is not None:
        set_packing(document, app_bar, [("expand", "False", ""), ("fill", "False", ""),
                                        ("padding", "0", "")])
        dock.appendChild(app_bar)


def dock_box(document, dock, original):
    for child in elements(dock, "child"):
        item = widget_of(child)
        if item is None:
            continue
        expanded = "False" if original[id(item)] == "BonoboDockItem" else "True"
        set_packing(document, child, [("expand", expanded, ""), ("fill", expanded, ""),
                                      ("padding", "0", "")])


def message_box_buttons(box):
    """The message dialog's buttons that the stock buttons of a GnomeMessageBox's action area
    make, read as the rules read them: the widgets two levels down (the box of the dialog, the
    action area), their buttons, their properties' texts."""
    inner = [widget for child in elements(box, "child") for widget in elements(child, "widget")]
    areas = [widget for w in inner for child in elements(w, "child") for widget in elements(child, "widget")]

    def from_the(count):  # a button from the count-th child of an area on
        return any(any(widget_of(child) is not None for child in elements(area, "child")[count - 1:])
                   for area in areas)

    texts = {text_of(prop) for area in areas for child in elements(area, "child")
             for button in elements(child, "widget") for prop in elements(button, "property")}
    two, three = from_the(2), from_the(3)
    if not three and two and {"gtk-yes", "gtk-no"} <= texts:
        return "GTK_BUTTONS_YES_NO"
    if not three and two and {"gtk-ok", "gtk-cancel"} <= texts:
        return "GTK_BUTTONS_OK_CANCEL"
    for stock, buttons in (("gtk-ok", "GTK_BUTTONS_OK"), ("gtk-close", "GTK_BUTTONS_CLOSE"),
                           ("gtk-cancel", "GTK_BUTTONS_CANCEL")):
        if not two and stock in texts:
            return buttons
    return "GTK_BUTTONS_NONE"


def message_box(document, rules, box):
    kind = property_of(box, "message_box_type")
    if kind is not None:
        value = rules.values.get(text_of(kind).strip())
        if value:
            kind.setAttribute("name", "message_type")
            for node in list(kind.childNodes):
                kind.removeChild(node)
            kind.appendChild(document.createTextNode(value))
    message = property_of(box, "message")
    if message is not None:
        message.setAttribute("name", "text")
    buttons = document.createElement("property")
    buttons.setAttribute("name", "buttons")
    buttons.appendChild(document.createTextNode(message_box_buttons(box)))
    box.insertBefore(buttons, elements(box)[0] if elements(box) else None)
    # libglade builds a message dialog without the internal children that a file gives it.
    for child in elements(box, "child"):
        remove(child)


# The buttons that a GnomePropertyBox makes itself, in its order: their stock ids and responses.
PROPERTY_BOX_BUTTONS = (("gtk-ok", "-5"), ("gtk-apply", "-10"), ("gtk-close", "-7"),
                        ("gtk-help", "-11"))


def new_widget(document, cls, name, properties):
    widget = document.createElement("widget")
    widget.setAttribute("class", cls)
    widget.setAttribute("id", name)
    for key, value in properties:
        prop = document.createElement("property")
        prop.setAttribute("name", key)
        prop.appendChild(document.createTextNode(value))
        widget.appendChild(prop)
    return widget


def property_box(document, box):
    """The dialog's box holds the notebook, expanded; its action area the box's own buttons, as
    GtkDialog's add_button makes them."""
    name = box.getAttribute("id")
    vbox = new_widget(document, "GtkVBox", name + "__twin_vbox", [("visible", "True")])
    for child in elements(box, "child"):
        if child.getAttribute("internal-child") == "notebook":
            child.removeAttribute("internal-child")
            remove(child)
            set_packing(document, child, [("expand", "True", ""), ("fill", "True", ""),
                                          ("padding", "0", "")])
            vbox.appendChild(child)
    area = new_widget(document, "GtkHButtonBox", name + "__twin_action_area", [("visible", "True")])
    for index, (stock, response) in enumerate(PROPERTY_BOX_BUTTONS):
        button = new_widget(document, "GtkButton", "%s__twin_button%d" % (name, index),
                            [("visible", "True"), ("can_default", "True"), ("label", stock),
                             ("use_stock", "True"), ("use_underline", "True"),
                             ("response_id", response)])
        holder = document.createElement("child")
        holder.appendChild(button)
        area.appendChild(holder)
    area_child = document.createElement("child")
    area_child.setAttribute("internal-child", "action_area")
    area_child.appendChild(area)
    vbox.appendChild(area_child)
    vbox_child = document.createElement("child")
    vbox_child.setAttribute("internal-child", "vbox")
    vbox_child.appendChild(vbox)
    box.appendChild(vbox_child)
    return vbox_child


def libglade_bool(text):
    """True where libglade reads the text as true: a t or y first, or a non-zero number."""
    text = text.strip()
    if text[:1] in ("t", "T", "y", "Y"):
        return True
    try:
        return int(text, 0) != 0
    except ValueError:
        return False


def rename_properties(document, rules, widget, cls):
    """The properties that the replacement has under another name take that name; a boolean
    that stands for two values takes the one it stands for."""
    for prop in elements(widget, "property"):
        renamed = rules.renamed.get((cls, prop.getAttribute("name").replace("-", "_")))
        if renamed is None:
            continue
        gtk, true, false = renamed
        prop.setAttribute("name", gtk)
        if true:
            value = true if libglade_bool(text_of(prop)) else false
            for node in list(prop.childNodes):
                prop.removeChild(node)
            prop.appendChild(document.createTextNode(value))


def keep_what_the_class_has(rules, widget, cls, handled_children):
    for prop in elements(widget, "property"):
        name = prop.getAttribute("name")
        if not rules.has("property", cls, name) and not rules.has("custom", cls, name):
            remove(prop)
    for signal in elements(widget, "signal"):
        if not rules.has("signal", cls, signal.getAttribute("name")):
            remove(signal)
    for child in elements(widget, "child"):
        internal = child.getAttribute("internal-child")
        if child in handled_children:
            continue
        for packing in elements(child, "packing"):
            remove(packing)
        if internal and not rules.has("internal", cls, internal):
            remove(child)


def twin(document, rules):
    widgets = list(document.getElementsByTagName("widget"))
    original = {id(w): w.getAttribute("class") for w in widgets}
    replaced = [w for w in widgets
                if original[id(w)] in rules.replaced and original[id(w)] not in KEPT_BY_THE_RULES]
    # Children whose packing the steps below write themselves.
    handled = set()
    for widget in replaced:
        if original[id(widget)] in ("BonoboDock", "GnomeApp", "GnomeDruidPageStandard"):
            handled.update(elements(widget, "child"))
    # A druid's pages first, while they still hold their titles and positions.
    for widget in widgets:
        if original[id(widget)] == "GnomeDruid":
            window = druid_window(widget)
            if window is not None:
                handled.update(elements(widget, "child"))
                assistant_of(document, rules, widget, window)
    for widget in replaced:
        cls = original[id(widget)]
        if cls == "GnomeMessageBox":
            message_box(document, rules, widget)
        if cls == "GnomePropertyBox":
            handled.add(property_box(document, widget))
        rename_properties(document, rules, widget, cls)
        widget.setAttribute("class", rules.replaced[cls])
        keep_what_the_class_has(rules, widget, rules.replaced[cls], handled)
    for widget in replaced:
        if original[id(widget)] == "BonoboDock":
            dock_box(document, widget, original)
    for widget in replaced:
        if original[id(widget)] == "GnomeApp":
            app_window(document, widget)


def main():
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    if not os.path.exists(sys.argv[1]):
        # Without a rule document nothing is replaced: the twin is the file as it is.
        shutil.copyfile(sys.argv[2], sys.argv[3])
        return 0
    rules = Rules(sys.argv[1])
    try:
        document = xml.dom.minidom.parse(sys.argv[2])
    except Exception:  # pylint: disable=broad-except
        # What libglade cannot read either: the twin is the file as it is.
        shutil.copyfile(sys.argv[2], sys.argv[3])
        return 0
    if document.documentElement.tagName == "glade-interface":
        twin(document, rules)
    with open(sys.argv[3], "wb") as out:
        out.write(document.toxml(encoding="UTF-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
