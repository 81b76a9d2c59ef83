/* Lists what GTK 2 itself says about its widget classes, one record a line, cells separated by
 * tabs (see README.md for the records). Reads the names of the get_type functions to call on
 * standard input: a type is registered only once its function has run, and the headers are
 * the list of the public ones. Needs a display (gtk_init). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <gtk/gtk.h>

typedef GType (*Type_Function)(void);

/* The function that gave each type, by type: its C name is a column of the class table. */
static GHashTable* functions_by_type;

static void call_type_functions(void) {
  char line[256];
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\r\n")] = '\0';
    if (line[0] == '\0') continue;
    Type_Function function = (Type_Function)dlsym(RTLD_DEFAULT, line);
    if (!function) {
      fprintf(stderr, "gtk_types: no function %s in the GTK library\n", line);
      continue;
    }
    GType type = function();
    if (!g_hash_table_lookup(functions_by_type, GSIZE_TO_POINTER(type)))
      g_hash_table_insert(functions_by_type, GSIZE_TO_POINTER(type), g_strdup(line));
  }
}

/* The widget classes and their root, and the objects that are no widgets and that a GtkBuilder
 * file builds: every other GtkObject (adjustments, cell renderers, tree view columns), every
 * class that reads its own part of a GtkBuilder file (GtkBuildable: models, actions, size
 * groups, UI managers, completions) and the objects that their properties name (an
 * accelerator group, a text buffer). An interface that requires GtkWidget is no class. */
static gboolean is_listed(GType type) {
  if (G_TYPE_FUNDAMENTAL(type) != G_TYPE_OBJECT) return FALSE;
  if (G_TYPE_IS_INTERFACE(type)) return FALSE;
  return g_type_is_a(type, GTK_TYPE_OBJECT) || g_type_is_a(type, GTK_TYPE_BUILDABLE) ||
         g_type_is_a(type, GTK_TYPE_ACCEL_GROUP) || g_type_is_a(type, GTK_TYPE_TEXT_BUFFER) ||
         g_type_is_a(type, GTK_TYPE_TEXT_TAG);
}

static int compare_type_names(gconstpointer a, gconstpointer b) {
  return strcmp(g_type_name(*(const GType*)a), g_type_name(*(const GType*)b));
}

static GArray* listed_types(void) {
  GArray* types = g_array_new(FALSE, FALSE, sizeof(GType));
  GHashTableIter iterator;
  gpointer key;
  g_hash_table_iter_init(&iterator, functions_by_type);
  while (g_hash_table_iter_next(&iterator, &key, NULL)) {
    GType type = GPOINTER_TO_SIZE(key);
    if (is_listed(type)) g_array_append_val(types, type);
  }
  g_array_sort(types, compare_type_names);
  return types;
}

/* The kind column: the value type's fundamental type, with gunichar apart from guint. */
static const char* kind_of(GParamSpec* param) {
  GParamSpec* target = g_param_spec_get_redirect_target(param);
  if (!target) target = param;
  if (G_IS_PARAM_SPEC_UNICHAR(target)) return "unichar";
  switch (G_TYPE_FUNDAMENTAL(param->value_type)) {
    case G_TYPE_BOOLEAN: return "bool";
    case G_TYPE_INT: return "int";
    case G_TYPE_UINT: return "uint";
    case G_TYPE_LONG: return "long";
    case G_TYPE_ULONG: return "ulong";
    case G_TYPE_INT64: return "int64";
    case G_TYPE_UINT64: return "uint64";
    case G_TYPE_FLOAT: return "float";
    case G_TYPE_DOUBLE: return "double";
    case G_TYPE_CHAR: return "char";
    case G_TYPE_UCHAR: return "uchar";
    case G_TYPE_STRING: return "string";
    case G_TYPE_ENUM: return "enum";
    case G_TYPE_FLAGS: return "flags";
    /* An interface-typed property holds an object that implements it. */
    case G_TYPE_OBJECT: case G_TYPE_INTERFACE: return "object";
    case G_TYPE_BOXED: return "boxed";
    case G_TYPE_POINTER: return "pointer";
    case G_TYPE_PARAM: return "param";
  }
  if (param->value_type == G_TYPE_GTYPE) return "gtype";
  return g_type_name(G_TYPE_FUNDAMENTAL(param->value_type));
}

static GHashTable* enum_types;

/* A param of owner listed for the class that has it: the same, or one that adds the interface. */
static void print_param(const char* record, GType owner, GType type, GParamSpec* param) {
  if (param->owner_type != owner || !(param->flags & G_PARAM_WRITABLE)) return;
  printf("%s\t%s\t%s\t%s\t%s\t%s\n", record, g_type_name(type), param->name, kind_of(param),
         g_type_name(param->value_type), (param->flags & G_PARAM_CONSTRUCT_ONLY) ? "construct" : "");
  GType fundamental = G_TYPE_FUNDAMENTAL(param->value_type);
  if (fundamental == G_TYPE_ENUM || fundamental == G_TYPE_FLAGS)
    g_hash_table_add(enum_types, GSIZE_TO_POINTER(param->value_type));
}

/* GObject makes a class that adds an interface override each of the interface's properties
 * that it does not inherit, and lists the interface's own param for each. */
static void print_interface_properties(GType type) {
  GObjectClass* parent_class = g_type_class_ref(g_type_parent(type));
  guint count = 0;
  GType* interfaces = g_type_interfaces(type, &count);
  for (guint i = 0; i < count; ++i) {
    if (g_type_is_a(g_type_parent(type), interfaces[i])) continue;
    gpointer vtable = g_type_default_interface_ref(interfaces[i]);
    guint n_params = 0;
    GParamSpec** params = g_object_interface_list_properties(vtable, &n_params);
    for (guint p = 0; p < n_params; ++p) {
      if (!g_object_class_find_property(parent_class, params[p]->name))
        print_param("property", interfaces[i], type, params[p]);
    }
    g_free(params);
    g_type_default_interface_unref(vtable);
  }
  g_free(interfaces);
  g_type_class_unref(parent_class);
}

static void print_properties(GType type) {
  GObjectClass* object_class = g_type_class_ref(type);
  guint count = 0;
  GParamSpec** params = g_object_class_list_properties(object_class, &count);
  for (guint i = 0; i < count; ++i) print_param("property", type, type, params[i]);
  g_free(params);
  if (type != GTK_TYPE_OBJECT) print_interface_properties(type);
  if (g_type_is_a(type, GTK_TYPE_CONTAINER)) {
    params = gtk_container_class_list_child_properties(object_class, &count);
    for (guint i = 0; i < count; ++i) print_param("packing", type, type, params[i]);
    g_free(params);
  }
}

static void print_signals(const char* record, GType owner, GType type) {
  guint count = 0;
  guint* ids = g_signal_list_ids(type, &count);
  for (guint i = 0; i < count; ++i) {
    GSignalQuery query;
    g_signal_query(ids[i], &query);
    GType returns = query.return_type & ~G_SIGNAL_TYPE_STATIC_SCOPE;
    printf("%s\t%s\t%s\t%s\t%s\t%s\t", record, g_type_name(owner), g_type_name(type),
           query.signal_name, g_type_name(returns), g_type_name(G_TYPE_FUNDAMENTAL(returns)));
    for (guint p = 0; p < query.n_params; ++p)
      printf("%s%s", p ? "," : "", g_type_name(query.param_types[p] & ~G_SIGNAL_TYPE_STATIC_SCOPE));
    printf("\n");
  }
  g_free(ids);
}

/* Only the interfaces that a class adds: its subclasses inherit their signals from it. */
static void print_interface_signals(GType type) {
  guint count = 0;
  GType* interfaces = g_type_interfaces(type, &count);
  for (guint i = 0; i < count; ++i) {
    if (g_type_is_a(g_type_parent(type), interfaces[i])) continue;
    g_type_default_interface_unref(g_type_default_interface_ref(interfaces[i]));
    print_signals("interface-signal", type, interfaces[i]);
  }
  g_free(interfaces);
}

/* Whether a new instance takes the focus, as GTK makes it for libglade: "yes" or "no"; empty
 * for a class that GTK cannot build. */
static const char* focus_of(GType type) {
  if (G_TYPE_IS_ABSTRACT(type) || !g_type_is_a(type, GTK_TYPE_WIDGET)) return "";
  GtkWidget* widget = GTK_WIDGET(g_object_new(type, NULL));
  g_object_ref_sink(widget);
  const char* focus = gtk_widget_get_can_focus(widget) ? "yes" : "no";
  gtk_widget_destroy(widget);
  g_object_unref(widget);
  return focus;
}

static void print_class(GType type) {
  GType parent = g_type_parent(type);
  printf("class\t%s\t%s\t%s\t%s\t%s\n", g_type_name(type),
         type == GTK_TYPE_OBJECT ? "" : g_type_name(parent),
         G_TYPE_IS_ABSTRACT(type) ? "abstract" : "instantiable",
         (const char*)g_hash_table_lookup(functions_by_type, GSIZE_TO_POINTER(type)),
         focus_of(type));
  print_properties(type);
  print_signals("signal", type, type);
  print_interface_signals(type);
}

static void print_enum(GType type) {
  GTypeClass* type_class = g_type_class_ref(type);
  if (G_IS_ENUM_CLASS(type_class)) {
    GEnumClass* enum_class = G_ENUM_CLASS(type_class);
    for (guint i = 0; i < enum_class->n_values; ++i) {
      GEnumValue* value = &enum_class->values[i];
      printf("enum\t%s\t%s\t%s\t%d\n", g_type_name(type), value->value_name, value->value_nick,
             value->value);
    }
  } else {
    GFlagsClass* flags_class = G_FLAGS_CLASS(type_class);
    for (guint i = 0; i < flags_class->n_values; ++i) {
      GFlagsValue* value = &flags_class->values[i];
      printf("enum\t%s\t%s\t%s\t%u\n", g_type_name(type), value->value_name, value->value_nick,
             value->value);
    }
  }
  g_type_class_unref(type_class);
}

static void print_enums(void) {
  GArray* types = g_array_new(FALSE, FALSE, sizeof(GType));
  GHashTableIter iterator;
  gpointer key;
  g_hash_table_iter_init(&iterator, enum_types);
  while (g_hash_table_iter_next(&iterator, &key, NULL)) {
    GType type = GPOINTER_TO_SIZE(key);
    g_array_append_val(types, type);
  }
  g_array_sort(types, compare_type_names);
  for (guint i = 0; i < types->len; ++i) print_enum(g_array_index(types, GType, i));
  g_array_free(types, TRUE);
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  functions_by_type = g_hash_table_new_full(NULL, NULL, NULL, g_free);
  enum_types = g_hash_table_new(NULL, NULL);
  /* The types of what libglade reads outside the properties: a calendar's display options and
   * an accelerator's modifiers. */
  g_hash_table_add(enum_types, GSIZE_TO_POINTER(GTK_TYPE_CALENDAR_DISPLAY_OPTIONS));
  g_hash_table_add(enum_types, GSIZE_TO_POINTER(GDK_TYPE_MODIFIER_TYPE));
  call_type_functions();
  GArray* types = listed_types();
  for (guint i = 0; i < types->len; ++i) print_class(g_array_index(types, GType, i));
  print_enums();
  g_array_free(types, TRUE);
  return 0;
}
