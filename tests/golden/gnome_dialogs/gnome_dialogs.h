
// Esta é uma criação de Wexmoor

#ifndef gnome_dialogs_h
#define gnome_dialogs_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "gnome_dialogs.hh"
#include <gtkmm/dialog.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/button.h>
#include <gtkmm/table.h>
#include <gtkmm/label.h>
#include <gtkmm/filechooserbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/calendar.h>
#include <gtkmm/notebook.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/iconview.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/aboutdialog.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class preferencias : public Dialog{
  public:
    preferencias(Texto Parametros);
    ~preferencias();
    Label aba_assistente;
    Label pagina_solta;
    Label assistente_solto;
    VBox caixa_assistente;
    Label controle;
    IconView icones;
    ScrolledWindow rolagem;
    Notebook paginas;
    Label grafico;
    Label rotulo_grafico;
    Calendar data;
    Label rotulo_data;
    FileChooserButton icone;
    Label rotulo_icone;
    FileChooserButton imagem;
    Label rotulo_imagem;
    Entry entrada_arquivo;
    FileChooserButton arquivo;
    Label rotulo_arquivo;
    Table tabela;
    Button fechar;
    VBox& dialog_vbox1;
    ButtonBox& dialog_action_area1;
    void _preferencias(Texto& Parametros);
    void on_entrada_arquivo_changed();
#include "gnome_dialogs.members"
};

class confirmacao : public MessageDialog{
  public:
    confirmacao(Texto Parametros);
    ~confirmacao();
    Button sim;
    Button nao;
    HButtonBox dialog_action_area2;
    VBox dialog_vbox2;
    void _confirmacao(Texto& Parametros);
    void on_nao_clicked();
    void on_sim_clicked();
#include "gnome_dialogs.members"
};

class escolha : public Dialog{
  public:
    escolha(Texto Parametros);
    ~escolha();
    Button aceitar;
    Button cancelar;
    Label pergunta;
    VBox& dialog_vbox3;
    ButtonBox& dialog_action_area3;
    void _escolha(Texto& Parametros);
    void on_aceitar_clicked();
#include "gnome_dialogs.members"
};

class sobre : public AboutDialog{
  public:
    sobre(Texto Parametros);
    ~sobre();
    void _sobre(Texto& Parametros);
#include "gnome_dialogs.members"
};

#endif // gnome_dialogs_h
