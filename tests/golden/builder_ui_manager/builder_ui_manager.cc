
// Esta é uma criação de Wexmoor

#include "builder_ui_manager.h"

// Builds a popup menu and a window whose menu bar and toolbar come from a GtkUIManager instead of
// being created directly. Wrapping needs these widgets during construction, so a skeleton layout
// with three empty named nodes is loaded first and the widgets are taken from it. The bodies then
// set up the actions, merge the full layout over the same names and remove the skeleton, so the
// wrapped widgets stay and gain their items. Each object has its own manager and actions, owned
// through object data, and ends by calling its hook with Parametros.
contexto::contexto(Texto Parametros): Menu(reinterpret_cast<GtkMenu*>([](const char* Nome, const char* Esqueleto, const char* Caminho) { GtkUIManager* Gerente = ::gtk_ui_manager_new(); ::gtk_buildable_set_name(GTK_BUILDABLE(Gerente), Nome); ::g_object_set_data(G_OBJECT(Gerente), "vorn-esqueleto", GUINT_TO_POINTER(::gtk_ui_manager_add_ui_from_string(Gerente, Esqueleto, -1, NULL))); GtkWidget* Feito = ::gtk_ui_manager_get_widget(Gerente, Caminho); const std::string Chave = std::string("vorn-objeto-") + Nome; ::g_object_set_data_full(G_OBJECT(Feito), Chave.c_str(), Gerente, ::g_object_unref); ::g_signal_connect_data(Feito, "destroy", G_CALLBACK(+[](GtkWidget* Destruido, gpointer Dado) { ::g_object_set_data(G_OBJECT(Destruido), static_cast<const char*>(Dado), NULL); }), ::g_strdup(Chave.c_str()), GClosureNotify(::g_free), GConnectFlags(0)); return Feito; }("gerente", "<ui><menubar name=\"barra\"/><toolbar name=\"ferramentas\"/><popup name=\"contexto\"/></ui>", "ui/contexto"))), direita(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_radio_action_get_type(), NULL)), "direita")), esquerda(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_radio_action_get_type(), NULL)), "esquerda")), negrito(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_toggle_action_get_type(), NULL)), "negrito")), novo(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_action_get_type(), NULL)), "novo")), arquivo(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_action_get_type(), NULL)), "arquivo")), acoes(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_action_group_get_type(), NULL)), "acoes")), gerente(*Glib::wrap(G_OBJECT([](GObject* Dono, const char* Nome, const char* Esqueleto) { const std::string Chave = std::string("vorn-objeto-") + Nome; GtkUIManager* Gerente = static_cast<GtkUIManager*>(::g_object_get_data(Dono, Chave.c_str())); if (Gerente) return Gerente; Gerente = ::gtk_ui_manager_new(); ::gtk_buildable_set_name(GTK_BUILDABLE(Gerente), Nome); ::g_object_set_data_full(Dono, Chave.c_str(), Gerente, ::g_object_unref); if (*Esqueleto) ::g_object_set_data(G_OBJECT(Gerente), "vorn-esqueleto", GUINT_TO_POINTER(::gtk_ui_manager_add_ui_from_string(Gerente, Esqueleto, -1, NULL))); return Gerente; }(G_OBJECT(gobj()), "gerente", "")), true).operator->()){
  // The menu was created by the manager, and the menu's object data in turn holds the reference to
  // that manager, which makes a loop. The destroy handler in the initializer clears that entry and
  // breaks it; its key is a g_strdup copy, freed together with the handler. The gerente member
  // finds the same manager through the key vorn-objeto-gerente rather than creating a second one.
  RASTRO("Iniciando...");
  // Action names were set through the buildable interface in the initializer list and must be
  // there before an action joins acoes, because the group files and finds actions by name. The
  // layout refers to its actions by the same names.
  arquivo.set_property("label", TXT("_Arquivo"));
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(arquivo.gobj()), NULL);
  novo.set_property("label", TXT("_Novo"));
  // The stock id has to be set before the action joins the group: the accelerator passed there is
  // NULL, which makes GTK look for the one that belongs to the stock item.
  novo.set_property("stock_id", Glib::ustring("gtk-new"));
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(novo.gobj()), NULL);
  // Gives novo the shortcut Ctrl+N through an accel path, the key under which GTK's accelerator
  // map stores it.
  [](GtkActionGroup* Grupo, GtkAction* Acao, guint Tecla, GdkModifierType Modificadores) {
    // With the names set earlier, the path ends in /acoes/novo. g_strconcat needs the closing NULL
    // to find the end of its arguments and returns a new string, freed below once GTK has stored
    // the path.
    gchar* Caminho = ::g_strconcat("<Actions>/", ::gtk_action_group_get_name(Grupo), "/", ::gtk_action_get_name(Acao), NULL);
    // The accelerator map is shared by the whole process, so the path may already be known, for
    // instance because the other constructor builds the same one. Then the entry is changed, with
    // TRUE letting it displace a conflicting shortcut; otherwise it is added.
    if (::gtk_accel_map_lookup_entry(Caminho, NULL)) ::gtk_accel_map_change_entry(Caminho, Tecla, Modificadores, TRUE);
    else ::gtk_accel_map_add_entry(Caminho, Tecla, Modificadores);
    ::gtk_action_set_accel_path(Acao, Caminho);
    ::g_free(Caminho);
  }(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(novo.gobj()), ::gdk_keyval_from_name("n"), GdkModifierType(Gdk::CONTROL_MASK));
  negrito.set_property("label", TXT("_Negrito"));
  // The toggle is switched on before its menu item and tool button exist, so they appear already
  // active when the layout creates them.
  negrito.set_property("active", true);
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(negrito.gobj()), NULL);
  esquerda.set_property("label", TXT("_Esquerda"));
  esquerda.set_property("value", 0);
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(esquerda.gobj()), NULL);
  direita.set_property("label", TXT("_Direita"));
  // Joining esquerda's group below makes the two exclusive, so choosing one releases the other;
  // value 1 against 0 tells which one is current.
  direita.set_property("value", 1);
  ::g_object_set(G_OBJECT(direita.gobj()), "group", esquerda.gobj(), NULL);
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(direita.gobj()), NULL);
  ::gtk_ui_manager_insert_action_group(GTK_UI_MANAGER(gerente.gobj()), GTK_ACTION_GROUP(acoes.gobj()), -1);
  ::gtk_ui_manager_add_ui_from_string(GTK_UI_MANAGER(gerente.gobj()), "<ui><menubar name=\"barra\"><menu action=\"arquivo\"><menuitem action=\"novo\"/><separator/><menuitem action=\"negrito\"/><placeholder name=\"lugar\"><menuitem action=\"esquerda\"/><menuitem action=\"direita\"/></placeholder></menu></menubar><toolbar name=\"ferramentas\"><toolitem action=\"novo\"/><toolitem action=\"negrito\"/></toolbar><popup name=\"contexto\"><menuitem action=\"novo\"/></popup><accelerator action=\"negrito\"/></ui>", -1, NULL);
  // The full layout has just been merged under the names the skeleton used, and only now is the
  // skeleton removed. In the reverse order the named nodes would lose their last definition and
  // the wrapped menu could be destroyed.
  [](GtkUIManager* Gerente) {
    const guint Esqueleto = GPOINTER_TO_UINT(::g_object_get_data(G_OBJECT(Gerente), "vorn-esqueleto"));
    // A merge id of 0 means that no skeleton was merged, so there is nothing to remove. The stored
    // id is then cleared, and ensure_update applies the pending changes at once instead of in an
    // idle callback.
    if (Esqueleto) ::gtk_ui_manager_remove_ui(Gerente, Esqueleto);
    ::g_object_set_data(G_OBJECT(Gerente), "vorn-esqueleto", NULL);
    ::gtk_ui_manager_ensure_update(Gerente);
  }(GTK_UI_MANAGER(gerente.gobj()));
  ::g_signal_connect_data(G_OBJECT(novo.gobj()), "activate", G_CALLBACK(static_cast<void (*)(contexto*)>([](contexto* Self) -> void { return Self->on_novo_activate(); })), this, NULL, GConnectFlags(G_CONNECT_SWAPPED));
  // novo is only a Glib::Object here, so its activate signal is connected above through the C API,
  // with swapped arguments so that the object pointer arrives as Self. For the menu's own signal
  // the typed gtkmm call is enough; false puts the handler before the default one.
  signal_deactivate().connect(SigC::slot(*this, &contexto::on_contexto_deactivate), false);
  // The hook runs after the layout and the signals are ready, so it can rely on both.
  _contexto(Parametros);
}

// The menu bar and toolbar both ask for the manager under the key vorn-objeto-gerente on the
// window, so a manager already stored there is reused and otherwise one is created with the
// skeleton. The window is not a widget of the manager, so storing the manager on it makes no
// reference loop and needs no destroy handler as in contexto.
janela::janela(Texto Parametros): Window(WINDOW_TOPLEVEL), ferramentas(*Glib::wrap(reinterpret_cast<GtkToolbar*>(::gtk_ui_manager_get_widget([](GObject* Dono, const char* Nome, const char* Esqueleto) { const std::string Chave = std::string("vorn-objeto-") + Nome; GtkUIManager* Gerente = static_cast<GtkUIManager*>(::g_object_get_data(Dono, Chave.c_str())); if (Gerente) return Gerente; Gerente = ::gtk_ui_manager_new(); ::gtk_buildable_set_name(GTK_BUILDABLE(Gerente), Nome); ::g_object_set_data_full(Dono, Chave.c_str(), Gerente, ::g_object_unref); if (*Esqueleto) ::g_object_set_data(G_OBJECT(Gerente), "vorn-esqueleto", GUINT_TO_POINTER(::gtk_ui_manager_add_ui_from_string(Gerente, Esqueleto, -1, NULL))); return Gerente; }(G_OBJECT(gobj()), "gerente", "<ui><menubar name=\"barra\"/><toolbar name=\"ferramentas\"/><popup name=\"contexto\"/></ui>"), "ui/ferramentas")))), barra(*Glib::wrap(reinterpret_cast<GtkMenuBar*>(::gtk_ui_manager_get_widget([](GObject* Dono, const char* Nome, const char* Esqueleto) { const std::string Chave = std::string("vorn-objeto-") + Nome; GtkUIManager* Gerente = static_cast<GtkUIManager*>(::g_object_get_data(Dono, Chave.c_str())); if (Gerente) return Gerente; Gerente = ::gtk_ui_manager_new(); ::gtk_buildable_set_name(GTK_BUILDABLE(Gerente), Nome); ::g_object_set_data_full(Dono, Chave.c_str(), Gerente, ::g_object_unref); if (*Esqueleto) ::g_object_set_data(G_OBJECT(Gerente), "vorn-esqueleto", GUINT_TO_POINTER(::gtk_ui_manager_add_ui_from_string(Gerente, Esqueleto, -1, NULL))); return Gerente; }(G_OBJECT(gobj()), "gerente", "<ui><menubar name=\"barra\"/><toolbar name=\"ferramentas\"/><popup name=\"contexto\"/></ui>"), "ui/barra")))), direita(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_radio_action_get_type(), NULL)), "direita")), esquerda(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_radio_action_get_type(), NULL)), "esquerda")), negrito(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_toggle_action_get_type(), NULL)), "negrito")), novo(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_action_get_type(), NULL)), "novo")), arquivo(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_action_get_type(), NULL)), "arquivo")), acoes(*[](GObject* Dono, GObject* Objeto, const char* Nome) { if (::g_object_is_floating(Objeto)) g_object_ref_sink(Objeto); if (GTK_IS_BUILDABLE(Objeto)) ::gtk_buildable_set_name(GTK_BUILDABLE(Objeto), Nome); ::g_object_set_data_full(Dono, (std::string("vorn-objeto-") + Nome).c_str(), Objeto, ::g_object_unref); return Glib::wrap(Objeto, true).operator->(); }(G_OBJECT(gobj()), G_OBJECT(::g_object_new(gtk_action_group_get_type(), NULL)), "acoes")), gerente(*Glib::wrap(G_OBJECT([](GObject* Dono, const char* Nome, const char* Esqueleto) { const std::string Chave = std::string("vorn-objeto-") + Nome; GtkUIManager* Gerente = static_cast<GtkUIManager*>(::g_object_get_data(Dono, Chave.c_str())); if (Gerente) return Gerente; Gerente = ::gtk_ui_manager_new(); ::gtk_buildable_set_name(GTK_BUILDABLE(Gerente), Nome); ::g_object_set_data_full(Dono, Chave.c_str(), Gerente, ::g_object_unref); if (*Esqueleto) ::g_object_set_data(G_OBJECT(Gerente), "vorn-esqueleto", GUINT_TO_POINTER(::gtk_ui_manager_add_ui_from_string(Gerente, Esqueleto, -1, NULL))); return Gerente; }(G_OBJECT(gobj()), "gerente", "")), true).operator->()){
  RASTRO("Iniciando...");
  // These actions are separate objects from the ones in contexto despite their equal names, so
  // toggling negrito in one does not change the other.
  arquivo.set_property("label", TXT("_Arquivo"));
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(arquivo.gobj()), NULL);
  novo.set_property("label", TXT("_Novo"));
  novo.set_property("stock_id", Glib::ustring("gtk-new"));
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(novo.gobj()), NULL);
  [](GtkActionGroup* Grupo, GtkAction* Acao, guint Tecla, GdkModifierType Modificadores) {
    gchar* Caminho = ::g_strconcat("<Actions>/", ::gtk_action_group_get_name(Grupo), "/", ::gtk_action_get_name(Acao), NULL);
    // Both constructors use the path ending in /acoes/novo, so a change to its key here also
    // applies to a contexto menu in the same process.
    if (::gtk_accel_map_lookup_entry(Caminho, NULL)) ::gtk_accel_map_change_entry(Caminho, Tecla, Modificadores, TRUE);
    else ::gtk_accel_map_add_entry(Caminho, Tecla, Modificadores);
    ::gtk_action_set_accel_path(Acao, Caminho);
    ::g_free(Caminho);
  }(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(novo.gobj()), ::gdk_keyval_from_name("n"), GdkModifierType(Gdk::CONTROL_MASK));
  negrito.set_property("label", TXT("_Negrito"));
  negrito.set_property("active", true);
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(negrito.gobj()), NULL);
  esquerda.set_property("label", TXT("_Esquerda"));
  esquerda.set_property("value", 0);
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(esquerda.gobj()), NULL);
  direita.set_property("label", TXT("_Direita"));
  direita.set_property("value", 1);
  ::g_object_set(G_OBJECT(direita.gobj()), "group", esquerda.gobj(), NULL);
  ::gtk_action_group_add_action_with_accel(GTK_ACTION_GROUP(acoes.gobj()), GTK_ACTION(direita.gobj()), NULL);
  ::gtk_ui_manager_insert_action_group(GTK_UI_MANAGER(gerente.gobj()), GTK_ACTION_GROUP(acoes.gobj()), -1);
  ::gtk_ui_manager_add_ui_from_string(GTK_UI_MANAGER(gerente.gobj()), "<ui><menubar name=\"barra\"><menu action=\"arquivo\"><menuitem action=\"novo\"/><separator/><menuitem action=\"negrito\"/><placeholder name=\"lugar\"><menuitem action=\"esquerda\"/><menuitem action=\"direita\"/></placeholder></menu></menubar><toolbar name=\"ferramentas\"><toolitem action=\"novo\"/><toolitem action=\"negrito\"/></toolbar><popup name=\"contexto\"><menuitem action=\"novo\"/></popup><accelerator action=\"negrito\"/></ui>", -1, NULL);
  // barra and ferramentas were taken from the skeleton, so it is dropped only after the full
  // layout defines both again; the same widgets then carry the new items.
  [](GtkUIManager* Gerente) {
    const guint Esqueleto = GPOINTER_TO_UINT(::g_object_get_data(G_OBJECT(Gerente), "vorn-esqueleto"));
    if (Esqueleto) ::gtk_ui_manager_remove_ui(Gerente, Esqueleto);
    ::g_object_set_data(G_OBJECT(Gerente), "vorn-esqueleto", NULL);
    ::gtk_ui_manager_ensure_update(Gerente);
  }(GTK_UI_MANAGER(gerente.gobj()));
  property_title() = TXT("Menus");
  add(caixa);
  // barra and ferramentas already exist inside the manager; here they are only placed, keeping
  // their natural height while botao, packed with expand, takes the rest.
  caixa.pack_start(barra, false, true, 0);
  barra.property_can_focus() = false;
  caixa.pack_start(ferramentas, false, true, 0);
  ferramentas.property_can_focus() = false;
  // Positions count from 0: barra 0, ferramentas 1, botao 2.
  caixa.reorder_child(ferramentas, 1);
  caixa.pack_start(botao, true, true, 0);
  ::g_object_set(G_OBJECT(botao.gobj()), "related_action", novo.gobj(), NULL);
  // With novo as the related action, a click on botao activates it, and this property lets the
  // button take its look from the action. The menu item, the tool button and botao thus all end in
  // on_novo_activate.
  botao.set_property("use_action_appearance", true);
  caixa.reorder_child(botao, 2);
  // Only the children are shown from here on; this body makes no show() call for the window
  // itself.
  caixa.show();
  barra.show();
  ferramentas.show();
  botao.show();
  ::g_signal_connect_data(G_OBJECT(novo.gobj()), "activate", G_CALLBACK(static_cast<void (*)(janela*)>([](janela* Self) -> void { return Self->on_novo_activate(); })), this, NULL, GConnectFlags(G_CONNECT_SWAPPED));
  _janela(Parametros);
}
