"""The internal children that libglade 2.6.4 finds (the *_find_internal_child functions of
glade-gtk.c), and how gtkmm reaches each. libglade asks a widget's own class and, for gtkmm's
derived types, its parent class; the table's inheritance stands for that, so a child found
the same way in a subclass has no row of its own. GtkFileSelection's help_button is asked
for but never made by GTK 2.24, so libglade finds none."""

# scope, key, kind, accessor, type
ROWS = [
    ("GtkDialog", "vbox", "get", "get_vbox()", "VBox"),
    ("GtkDialog", "action_area", "get", "get_action_area()", "ButtonBox"),
    # Gtk::FileSelection::get_action_area() is the file selection's own box beside the file
    # list; libglade's action_area is the dialog's.
    ("GtkFileSelection", "action_area", "get", "Dialog::get_action_area()", "ButtonBox"),
    ("GtkFileSelection", "ok_button", "get", "get_ok_button()", "Button"),
    ("GtkFileSelection", "cancel_button", "get", "get_cancel_button()", "Button"),
    ("GtkColorSelectionDialog", "ok_button", "get", "get_ok_button()", "Button"),
    ("GtkColorSelectionDialog", "cancel_button", "get", "get_cancel_button()", "Button"),
    ("GtkColorSelectionDialog", "help_button", "get", "get_help_button()", "Button"),
    ("GtkColorSelectionDialog", "color_selection", "get", "get_color_selection()",
     "ColorSelection"),
    ("GtkFontSelectionDialog", "ok_button", "get", "get_ok_button()", "Button"),
    ("GtkFontSelectionDialog", "cancel_button", "get", "get_cancel_button()", "Button"),
    ("GtkFontSelectionDialog", "apply_button", "get", "get_apply_button()", "Button"),
    ("GtkFontSelectionDialog", "font_selection", "c", "GTK_FONT_SELECTION_DIALOG(%)->fontsel",
     "FontSelection"),
    ("GtkCombo", "entry", "get", "get_entry()", "Entry"),
    ("GtkCombo", "list", "get", "get_list()", "ComboDropDown"),
    ("GtkCombo", "button", "c", "GTK_COMBO(%)->button", "Button"),
    ("GtkCombo", "popup", "c", "GTK_COMBO(%)->popup", "ScrolledWindow"),
    ("GtkCombo", "popwin", "c", "GTK_COMBO(%)->popwin", "Window"),
    ("GtkComboBoxEntry", "entry", "get", "get_entry()", "Entry"),
    # libglade makes the image when the item has none.
    ("GtkImageMenuItem", "image", "set", "set_image", "Image"),
    ("GtkScrolledWindow", "vscrollbar", "get", "get_vscrollbar()", "VScrollbar"),
    ("GtkScrolledWindow", "hscrollbar", "get", "get_hscrollbar()", "HScrollbar"),
]


def rows():
    return list(ROWS)
