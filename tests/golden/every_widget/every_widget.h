
// Esta é uma criação de Wexmoor

#ifndef every_widget_h
#define every_widget_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "every_widget.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/menu.h>
#include <gtkmm/tearoffmenuitem.h>
#include <gtkmm/imagemenuitem.h>
#include <gtkmm/image.h>
#include <gtkmm/separatormenuitem.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/radiomenuitem.h>
#include <gtkmm/recentchoosermenu.h>
#include <gtkmm/handlebox.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/button.h>
#include <gtkmm/togglebutton.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/label.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/separatortoolitem.h>
#include <gtkmm/toggletoolbutton.h>
#include <gtkmm/radiotoolbutton.h>
#include <gtkmm/menutoolbutton.h>
#include <gtkmm/toolitem.h>
#include <gtkmm/entry.h>
#include <gtkmm/paned.h>
#include <gtkmm/notebook.h>
#include <gtkmm/alignment.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/colorbutton.h>
#include <gtkmm/fontbutton.h>
#include <gtkmm/linkbutton.h>
#include <gtkmm/filechooserbutton.h>
#include <gtkmm/scalebutton.h>
#include <gtkmm/volumebutton.h>
#include <gtkmm/table.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/combobox.h>
#include <gtkmm/liststore.h>
#include <gtkmm/comboboxentry.h>
#include <gtkmm/combo.h>
#include <gtkmm/optionmenu.h>
#include <gtkmm/accellabel.h>
#include <gtkmm/arrow.h>
#include <gtkmm/scale.h>
#include <gtkmm/scrollbar.h>
#include <gtkmm/separator.h>
#include <gtkmm/progressbar.h>
#include <gtkmm/ruler.h>
#include <gtkmm/aspectframe.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/frame.h>
#include <gtkmm/expander.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/fixed.h>
#include <gtkmm/layout.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/viewport.h>
#include <gtkmm/textview.h>
#include <gtkmm/treeview.h>
#include <gtkmm/iconview.h>
#include <gtkmm/widget.h>
#include <cstdlib>
#ifndef GTK_ENABLE_BROKEN
#define GTK_ENABLE_BROKEN
#endif
#include <gtk/gtktext.h>
#include <gtkmm/curve.h>
#include <gtk/gtktree.h>
#include <gtkmm/calendar.h>
#include <gtkmm/colorselection.h>
#include <gtkmm/fontselection.h>
#include <gtkmm/filechooserwidget.h>
#include <gtkmm/recentchooserwidget.h>
#include <gtkmm/cellview.h>
#include <gtkmm/socket.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/dialog.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/aboutdialog.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/fileselection.h>
#include <gtkmm/inputdialog.h>
#include <gtkmm/assistant.h>
#include <gtkmm/recentchooserdialog.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares a main window holding a broad range of gtkmm 2 widgets, plus smaller windows, dialogs,
// assistants and a context menu, each derived from a gtkmm type. Child widgets are value members
// or references. Members are initialised in declaration order and destroyed in reverse, so a
// reference taken from another member has to be declared after it. The on_ methods include the
// widget's name and so do not override gtkmm's virtual handlers: they run only when connected to a
// signal or called. Each class body ends by including the same members text, which lands in its
// public section.
class todos : public Window{
  public:
    todos(Texto Parametros);
    ~todos();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    Statusbar estado;
    DrawingArea desenho;
    Label aba_seletores;
    // A socket's id is usable only once the socket sits inside a realised top-level window, so it
    // has to be packed before another process is given the id to plug into.
    Socket tomada;
    CellView vista_celula;
    RecentChooserWidget escolha_recente;
    FileChooserWidget escolha_arquivo;
    FontSelection selecao_fonte;
    ColorSelection selecao_cor;
    Calendar calendario;
    VBox pagina_seletores;
    Label aba_antigos;
    // A member typed Widget& offers only the common widget interface; calls specific to the real
    // type have to go through gobj(). The reference owns nothing and must be bound in the
    // constructor's initialiser list.
    Widget& arvore_antiga;
    GammaCurve curva_gama;
    Curve curva;
    Widget& previa;
    Widget& pixmap;
    HBox caixa_antigos;
    Widget& texto_antigo;
    ScrolledWindow rolagem_texto_antigo;
    ComboDropDownItem item_dois;
    ComboDropDownItem item_um;
    Widget& lista;
    // Declared after lista and before rolagem_lista, so an initialiser for this reference may use
    // lista but not the scrolled window, which does not exist yet at that point.
    Viewport& vista_lista;
    ScrolledWindow rolagem_lista;
    Widget& arvore_colunas;
    ScrolledWindow rolagem_ctree;
    Widget& lista_colunas;
    ScrolledWindow rolagem_clist;
    VBox pagina_antigos;
    Label aba_recipientes;
    IconView icones;
    ScrolledWindow rolagem_icones;
    TreeView arvore;
    ScrolledWindow rolagem_arvore;
    TextView vista_texto;
    ScrolledWindow rolagem_texto;
    Label rotulo_vista;
    Viewport& vista;
    ScrolledWindow rolagem_vista;
    Label rotulo_abaixo;
    Label rotulo_acima;
    VPaned paineis_v;
    Label rotulo_disposicao;
    Layout disposicao;
    Label rotulo_fixo;
    Button botao_fixo;
    Fixed fixo;
    HBox caixa_posicoes;
    Label rotulo_expansor;
    Label rotulo_eventos;
    // A Label has no GDK window of its own and receives no button events, so clicks over one are
    // caught by placing it in an EventBox like this.
    EventBox caixa_eventos;
    Expander expansor;
    Label rotulo_moldura;
    Label rotulo_dentro;
    Alignment alinhamento_moldura;
    Frame moldura;
    DrawingArea desenho_aspecto;
    AspectFrame moldura_aspecto;
    Label rotulo_alinhado;
    Alignment alinhamento;
    VBox pagina_recipientes;
    Label aba_valores;
    VRuler regua_v;
    HRuler regua_h;
    VScrollbar rolagem_v;
    VSeparator separador_v;
    ProgressBar progresso;
    HSeparator separador_h;
    HScrollbar rolagem_h;
    VScale escala_v;
    HScale escala_h;
    Image icone;
    Image foto;
    Arrow& seta;
    AccelLabel rotulo_atalho;
    MenuItem opcao_grande;
    MenuItem opcao_pequeno;
    OptionMenu opcoes;
    ComboDropDownItem item_pera;
    ComboDropDownItem item_maca;
    Combo combo_antigo;
    ComboBoxEntry caixa_entrada;
    ComboBox caixa_combinacao;
    SpinButton numero;
    Label rotulo_numero;
    Entry entrada;
    Label rotulo_valores;
    Table pagina_valores;
    Label aba_botoes;
    VolumeButton botao_volume;
    ScaleButton& botao_escala;
    FileChooserButton escolher_arquivo;
    VButtonBox botoes_v;
    LinkButton botao_ligacao;
    FontButton botao_fonte;
    ColorButton botao_cor;
    HButtonBox botoes_h;
    RadioButton radio_tres;
    RadioButton radio_dois;
    RadioButton radio_um;
    HBox caixa_radios;
    CheckButton marcar;
    ToggleButton alternar;
    Label rotulo_botao;
    Image imagem_botao;
    HBox caixa_botao;
    Alignment alinhamento_botao;
    Button botao_imagem;
    Button botao_estoque;
    Button botao_texto;
    VBox pagina_botoes;
    Notebook paginas;
    HPaned paineis;
    Entry busca;
    ToolItem ferramenta_item;
    MenuToolButton ferramenta_desfazer;
    RadioToolButton ferramenta_preencher;
    RadioToolButton ferramenta_centro;
    ToggleToolButton ferramenta_italico;
    SeparatorToolItem ferramenta_separador;
    ToolButton ferramenta_rotulo;
    ToolButton ferramenta_novo;
    Toolbar barra_nova;
    Label antigo_rotulo;
    Toolbar barra_antiga;
    HandleBox alca;
    ImageMenuItem sobre;
    MenuItem menu_ajuda;
    MenuItem menu_recentes;
    MenuItem sair;
    SeparatorMenuItem separador2;
    RadioMenuItem& modo_icones;
    RadioMenuItem& modo_lista;
    CheckMenuItem mostrar_barra;
    SeparatorMenuItem separador1;
    Image imagem_importar;
    ImageMenuItem importar;
    ImageMenuItem novo;
    TearoffMenuItem destacar;
    MenuItem menu_arquivo;
    MenuBar barra_menu;
    VBox caixa_principal;
    // Declared after the menu item and menu bar members, so this menu is destroyed before them.
    // Keep submenus as members: a local one would vanish when the constructor returned.
    Menu menu_arquivo_menu;
    RecentChooserMenu recentes_menu;
    Menu menu_ajuda_menu;
    Button& antigo_abrir;
    Button& antigo_salvar;
    ToggleButton& antigo_negrito;
    RadioButton& antigo_esquerda;
    RadioButton& antigo_direita;
    // Must follow caixa_entrada, because an entry belonging to that combo can be obtained only
    // once the combo is constructed. The same order holds for combo_antigo and the two references
    // below.
    Entry& caixa_entrada_entrada;
    Entry& combo_antigo_entrada;
    ComboDropDown& combo_antigo_lista;
    Menu opcoes_menu;
    // The RefPtr shares ownership of the buffer. It is released before vista_texto is destroyed,
    // which is harmless because a text view keeps its own reference to the buffer it shows.
    RefPtr<TextBuffer> Bf_vista_texto;
    Label& titulo_nome;
    Label& titulo_tamanho;
    Label& titulo_data;
    Label& titulo_pasta;
    Label& titulo_itens;
    void _todos(Texto& Parametros);
    // Returning true stops the close request and keeps the window open; returning false lets the
    // default handling go on and close it.
    bool on_todos_delete_event(GdkEventAny *event);
    void on_todos_destroy();
    void on_novo_activate();
    void on_importar_activate();
    void on_mostrar_barra_toggled();
    // Radio items emit toggled both when switched off and when switched on. Moving from modo_lista
    // to modo_icones gives two emissions, so a handler shared by both should check get_active() to
    // act once.
    void on_modo_toggled();
    // The signal passes no item, so the chosen entry has to be read back from recentes_menu.
    void on_recentes_menu_item_activated();
    void on_sobre_activate();
    void on_antigo_abrir_clicked();
    void on_antigo_salvar_clicked();
    void on_antigo_negrito_toggled();
    void on_antigo_alinhamento_toggled();
    void on_ferramenta_novo_clicked();
    void on_ferramenta_rotulo_clicked();
    void on_ferramenta_italico_toggled();
    void on_ferramenta_alinhamento_toggled();
    void on_ferramenta_desfazer_clicked();
    // Emitted before the arrow's menu appears, which makes it the place to fill or refresh that
    // menu.
    void on_ferramenta_desfazer_show_menu();
    void on_busca_activate();
    void on_busca_changed();
    // page_num counts from 0 and names the page being switched to. Until the default handler has
    // run, get_current_page() still returns the old page, so rely on page_num.
    void on_paginas_switch_page(GtkNotebookPage* page, guint page_num);
    void on_botao_texto_clicked();
    void on_botao_texto_clicked_rotulo();
    void on_botao_texto_enter();
    // A button's own press handler returns true and ends the emission. gtkmm connects after the
    // default handler unless told otherwise, so this needs connect(slot, false) to be reached at
    // all.
    bool on_botao_texto_button_press_event(GdkEventButton *event);
    bool on_botao_texto_key_press_event(GdkEventKey *event);
    void on_botao_estoque_clicked();
    void on_botao_imagem_clicked();
    void on_alternar_toggled();
    void on_marcar_toggled();
    // Going from radio_um to radio_dois emits toggled on both buttons, so a handler connected to
    // the whole group runs twice for one click.
    void on_radio_toggled();
    void on_botao_cor_color_set();
    void on_botao_fonte_font_set();
    void on_escolher_arquivo_selection_changed();
    void on_botao_escala_value_changed(double value);
    void on_entrada_changed();
    // position is counted in characters, not bytes, and works both ways: it gives the insertion
    // point, and code that inserts text itself must advance it past what it added.
    void on_entrada_insert_text(const Glib::ustring& text, int* position);
    bool on_entrada_focus_out_event(GdkEventFocus *event);
    void on_numero_value_changed();
    // Returning true tells the spin button that the handler has already written the text;
    // returning false makes it format the number itself.
    bool on_numero_output();
    // Also emitted when the selection is cleared, so the active iterator must be tested before it
    // is dereferenced.
    void on_caixa_combinacao_changed();
    // Typing in the entry emits this too, on each edit. Typed text has no active row, so the row
    // number is then -1 and the value must come from the entry.
    void on_caixa_entrada_changed();
    void on_combo_antigo_entrada_changed();
    void on_opcoes_changed();
    // Picking the item that is already selected activates it without a change of selection, so
    // this can run when on_opcoes_changed does not.
    void on_opcao_activate();
    void on_escala_h_value_changed();
    // The returned string is shown in place of the number, and only while the scale draws its
    // value.
    Glib::ustring on_escala_h_format_value(double value);
    void on_rolagem_h_value_changed();
    bool on_desenho_aspecto_expose_event(GdkEventExpose *event);
    bool on_desenho_aspecto_configure_event(GdkEventConfigure *event);
    void on_expansor_activate();
    bool on_caixa_eventos_button_press_event(GdkEventButton *event);
    void on_botao_fixo_clicked();
    // The text view builds a new menu for each popup, so the pointer must not be kept, and added
    // items must be shown explicitly.
    void on_vista_texto_populate_popup(Menu* menu);
    void on_arvore_row_activated(const TreeModel::Path& path, TreeViewColumn* column);
    void on_arvore_cursor_changed();
    // The result is inverted from what one might expect: true refuses the expansion and false
    // allows it.
    bool on_arvore_test_expand_row(const TreeModel::iterator& iter, const TreeModel::Path& path);
    void on_icones_item_activated(const TreeModel::Path& path);
    void on_icones_selection_changed();
    void on_lista_colunas_select_row();
    void on_lista_colunas_click_column();
    void on_arvore_colunas_tree_select_row();
    void on_lista_selection_changed();
    void on_item_um_select();
    void on_curva_curve_type_changed();
    void on_calendario_day_selected();
    // Calendar months count from 0 while days count from 1, so March reads back as month 2; a day
    // of 0 means none is selected.
    void on_calendario_month_changed();
    // Emitted repeatedly while the user drags. Testing is_adjusting() separates passing colours
    // from the final one.
    void on_selecao_cor_color_changed();
    void on_escolha_arquivo_current_folder_changed();
    void on_escolha_recente_selection_changed();
    void on_tomada_plug_added();
    bool on_desenho_expose_event(GdkEventExpose *event);
    // Motion events arrive only if the pointer motion mask was added to the drawing area, normally
    // before it is realised.
    bool on_desenho_motion_notify_event(GdkEventMotion *event);
    // The drawing area's GDK window exists from this point on, so resources that depend on it
    // cannot be created earlier.
    void on_desenho_realize();
    void on_desenho_size_allocate(Allocation& allocation);
    // Pushing another message onto estado from here would emit the signal again and recurse.
    void on_estado_text_pushed(guint context_id, const Glib::ustring& text);
#include "every_widget.members"
};

class dialogo : public Dialog{
  public:
    dialogo(Texto Parametros);
    ~dialogo();
    Label dialogo_texto;
    Button dialogo_ok;
    Button dialogo_aplicar;
    Button dialogo_cancelar;
    VBox& dialogo_vbox;
    ButtonBox& dialogo_acoes;
    void _dialogo(Texto& Parametros);
    // GTK's predefined responses are negative, and closing the window yields
    // RESPONSE_DELETE_EVENT, so the handler must expect ids that belong to no button.
    void on_dialogo_response(int response_id);
    // Escape emits close, whose default handling imitates a window close; one key press can
    // therefore also lead to on_dialogo_response.
    void on_dialogo_close();
    void on_dialogo_cancelar_clicked();
#include "every_widget.members"
};

class mensagem : public MessageDialog{
  public:
    mensagem(Texto Parametros);
    ~mensagem();
    void _mensagem(Texto& Parametros);
    void on_mensagem_response(int response_id);
#include "every_widget.members"
};

class sobre_dialogo : public AboutDialog{
  public:
    sobre_dialogo(Texto Parametros);
    ~sobre_dialogo();
    void _sobre_dialogo(Texto& Parametros);
    // An AboutDialog does not hide itself on a response, so hiding is left to this handler or to
    // the caller.
    void on_sobre_dialogo_response(int response_id);
#include "every_widget.members"
};

class escolha_dialogo : public FileChooserDialog{
  public:
    escolha_dialogo(Texto Parametros);
    ~escolha_dialogo();
    Button escolha_abrir;
    Button escolha_cancelar;
    VBox& escolha_dialogo_vbox;
    ButtonBox& escolha_dialogo_acoes;
    void _escolha_dialogo(Texto& Parametros);
    // Double-clicking a file can also trigger the accepting button, so this and
    // on_escolha_dialogo_response may both run for one action; the work should be done in only one
    // of them.
    void on_escolha_dialogo_file_activated();
    void on_escolha_dialogo_response(int response_id);
#include "every_widget.members"
};

class cor_dialogo : public ColorSelectionDialog{
  public:
    cor_dialogo(Texto Parametros);
    ~cor_dialogo();
    // The base dialog is complete before these references are initialised, so they can be bound to
    // buttons it created. They do not own those buttons.
    Button& cor_cancelar;
    Button& cor_ok;
    Button& cor_ajuda;
    ColorSelection& cor_selecao;
    void _cor_dialogo(Texto& Parametros);
    void on_cor_cancelar_clicked();
    void on_cor_ok_clicked();
    void on_cor_selecao_color_changed();
#include "every_widget.members"
};

class fonte_dialogo : public FontSelectionDialog{
  public:
    fonte_dialogo(Texto Parametros);
    ~fonte_dialogo();
    Button& fonte_cancelar;
    Button& fonte_aplicar;
    Button& fonte_ok;
    FontSelection& fonte_selecao;
    void _fonte_dialogo(Texto& Parametros);
    void on_fonte_aplicar_clicked();
    void on_fonte_ok_clicked();
#include "every_widget.members"
};

class selecao_arquivo : public FileSelection{
  public:
    selecao_arquivo(Texto Parametros);
    ~selecao_arquivo();
    Button& selecao_cancelar;
    Button& selecao_ok;
    void _selecao_arquivo(Texto& Parametros);
    void on_selecao_cancelar_clicked();
    // Clicking OK does not close a FileSelection; the handler has to read the file name and hide
    // the dialog.
    void on_selecao_ok_clicked();
#include "every_widget.members"
};

class entrada_dialogo : public InputDialog{
  public:
    entrada_dialogo(Texto Parametros);
    ~entrada_dialogo();
    Button entrada_fechar;
    Button entrada_salvar;
    void _entrada_dialogo(Texto& Parametros);
    // Copying the RefPtr is enough to keep the device alive after the call.
    void on_entrada_dialogo_enable_device(const Glib::RefPtr<Gdk::Device>& device);
    void on_entrada_salvar_clicked();
    void on_entrada_fechar_clicked();
#include "every_widget.members"
};

class assistente : public Assistant{
  public:
    assistente(Texto Parametros);
    ~assistente();
    Label assistente_fim;
    CheckButton assistente_marcar;
    VBox assistente_meio;
    Label assistente_inicio;
    void _assistente(Texto& Parametros);
    void on_assistente_apply();
    // The assistant stays visible after cancel, so it has to be hidden explicitly.
    void on_assistente_cancel();
    void on_assistente_close();
    // page is the page about to be shown; comparing it with the address of a member such as
    // assistente_meio tells which one to prepare.
    void on_assistente_prepare(Gtk::Widget* page);
    void on_assistente_marcar_toggled();
#include "every_widget.members"
};

class recentes_dialogo : public RecentChooserDialog{
  public:
    recentes_dialogo(Texto Parametros);
    ~recentes_dialogo();
    Button recentes_abrir;
    Button recentes_cancelar;
    VBox& recentes_dialogo_vbox;
    ButtonBox& recentes_dialogo_acoes;
    void _recentes_dialogo(Texto& Parametros);
    void on_recentes_dialogo_item_activated();
#include "every_widget.members"
};

// popup() returns at once, so this object must outlive the call: a local variable would be
// destroyed while its menu was opening.
class menu_contexto : public Menu{
  public:
    menu_contexto(Texto Parametros);
    ~menu_contexto();
    Glib::RefPtr<Gtk::AccelGroup> Vorn_Atalhos;
    CheckMenuItem contexto_fixar;
    MenuItem contexto_mais;
    ImageMenuItem contexto_colar;
    ImageMenuItem contexto_copiar;
    Menu contexto_mais_menu;
    void _menu_contexto(Texto& Parametros);
    // GTK closes the menu before activating the chosen item, so deleting the object here would
    // lose the activate handlers below.
    void on_menu_contexto_deactivate();
    void on_contexto_copiar_activate();
    void on_contexto_colar_activate();
    void on_contexto_fixar_toggled();
#include "every_widget.members"
};

class gnome_widgets : public Window{
  public:
    gnome_widgets(Texto Parametros);
    ~gnome_widgets();
    Label gnome_controle;
    IconView gnome_icones;
    ScrolledWindow gnome_rolagem;
    Calendar gnome_data;
    ComboBoxEntry gnome_historico;
    FileChooserButton gnome_icone;
    FileChooserButton gnome_imagem;
    Entry gnome_arquivo_entrada;
    FileChooserButton gnome_arquivo;
    FontButton gnome_fonte;
    ColorButton gnome_cor;
    LinkButton gnome_endereco;
    Label gnome_rotulo_cor;
    VBox gnome_caixa;
    Entry& gnome_historico_entrada;
    // Declared last, so its initialiser may use every other widget declared above in this class.
    Widget& gnome_proprio;
    void _gnome_widgets(Texto& Parametros);
    void on_gnome_cor_color_set();
    void on_gnome_fonte_font_set();
    void on_gnome_historico_entrada_activate();
    // Returns a pointer, while gnome_proprio is a reference: if the result is bound to it, a null
    // return would leave nothing valid to refer to.
    Gtk::Widget* cria_proprio(Texto Nome, Texto Texto1, Texto Texto2, int Inteiro1, int Inteiro2);
#include "every_widget.members"
};

class aplicacao : public Window{
  public:
    aplicacao(Texto Parametros);
    ~aplicacao();
    Statusbar aplicacao_estado;
    Label aplicacao_conteudo;
    MenuItem aplicacao_arquivo;
    MenuBar aplicacao_menu;
    HandleBox aplicacao_item;
    VBox aplicacao_doca;
    void _aplicacao(Texto& Parametros);
#include "every_widget.members"
};

class janela_assistente : public Assistant{
  public:
    janela_assistente(Texto Parametros);
    ~janela_assistente();
    Label gnome_fim;
    Label gnome_pagina_rotulo;
    VBox gnome_pagina_caixa;
    VBox gnome_pagina;
    Label gnome_inicio;
    // The class is itself an Assistant; this reference must be bound in the constructor and
    // creates no second one.
    Assistant& gnome_assistente;
    void _janela_assistente(Texto& Parametros);
    void on_gnome_assistente_cancel();
#include "every_widget.members"
};

class gnome_mensagem : public MessageDialog{
  public:
    gnome_mensagem(Texto Parametros);
    ~gnome_mensagem();
    Button gnome_mensagem_ok;
    HButtonBox gnome_mensagem_acoes;
    VBox gnome_mensagem_caixa;
    void _gnome_mensagem(Texto& Parametros);
#include "every_widget.members"
};

class gnome_sobre : public AboutDialog{
  public:
    gnome_sobre(Texto Parametros);
    ~gnome_sobre();
    void _gnome_sobre(Texto& Parametros);
#include "every_widget.members"
};

#endif // every_widget_h
