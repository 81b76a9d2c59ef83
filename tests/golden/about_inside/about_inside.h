
// Esta é uma criação de Wexmoor

#ifndef about_inside_h
#define about_inside_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "about_inside.hh"
#include <gtkmm/aboutdialog.h>
#include <gtkmm/messagedialog.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class sobre : public AboutDialog{
  public:
    sobre(Texto Parametros);
    ~sobre();
    void _sobre(Texto& Parametros);
#include "about_inside.members"
};

class pergunta : public MessageDialog{
  public:
    pergunta(Texto Parametros);
    ~pergunta();
    void _pergunta(Texto& Parametros);
#include "about_inside.members"
};

#endif // about_inside_h
