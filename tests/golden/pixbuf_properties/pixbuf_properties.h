
// Esta é uma criação de Wexmoor

#ifndef pixbuf_properties_h
#define pixbuf_properties_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "pixbuf_properties.hh"
#include <gtkmm/window.h>
#include <gtkmm/entry.h>
#include <gtkmm/aboutdialog.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Declares a search window and two about dialogs that share one pattern: the constructor builds
// the widgets and ends by calling the hook named after the class. The same
// pixbuf_properties.members is pasted into all three class bodies, so its text has to compile in
// each of them.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Entry busca;
    void _janela(Texto& Parametros);
#include "pixbuf_properties.members"
};

// Adds no widget members: the constructor fills in properties of the AboutDialog base.
class sobre : public AboutDialog{
  public:
    sobre(Texto Parametros);
    ~sobre();
    void _sobre(Texto& Parametros);
#include "pixbuf_properties.members"
};

class sem_logo : public AboutDialog{
  public:
    sem_logo(Texto Parametros);
    ~sem_logo();
    void _sem_logo(Texto& Parametros);
#include "pixbuf_properties.members"
};

#endif // pixbuf_properties_h
