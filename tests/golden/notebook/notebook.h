
// Esta é uma criação de Wexmoor

#ifndef notebook_h
#define notebook_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "notebook.hh"
#include <gtkmm/window.h>
#include <gtkmm/notebook.h>
#include "../VornComponentes/Grade.h"
#include <gtkmm/label.h>
#include "../VornComponentes/Edita.h"

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// A window with a single notebook, where each pagina member is a page and the aba with the same
// number is its tab; itens and busca pair with aba1 and aba2.
class abas : public Window{
  public:
    abas(Texto Parametros);
    ~abas();
    Label aba11;
    Label pagina11;
    Label aba10;
    Label pagina10;
    Label aba9;
    Label pagina9;
    Label aba8;
    Label pagina8;
    Label aba7;
    Label pagina7;
    Label aba6;
    Label pagina6;
    Label aba5;
    Label pagina5;
    Label aba4;
    Label pagina4;
    Label aba3;
    Label pagina3;
    Label aba2;
    Edita busca;
    Label aba1;
    Grade itens;
    // Declared after its pages and tabs, so it is destroyed before them.
    Notebook notebook1;
    void _abas(Texto& Parametros);
#include "notebook.members"
};

#endif // notebook_h
