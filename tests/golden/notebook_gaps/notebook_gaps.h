
// Esta é uma criação de Wexmoor

#ifndef notebook_gaps_h
#define notebook_gaps_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "notebook_gaps.hh"
#include <gtkmm/window.h>
#include <gtkmm/notebook.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// A window with a three-page notebook, where pagina and ultima have tab labels and sem_aba has
// none.
class lacunas : public Window{
  public:
    lacunas(Texto Parametros);
    ~lacunas();
    Label aba_ultima;
    Entry ultima;
    Label aba_da_pagina;
    Label pagina;
    Label sem_aba;
    // Comes after its pages, so it is constructed last and destroyed first.
    Notebook abas;
    void _lacunas(Texto& Parametros);
#include "notebook_gaps.members"
};

#endif // notebook_gaps_h
