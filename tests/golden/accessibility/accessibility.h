
// Esta é uma criação de Wexmoor

#ifndef accessibility_h
#define accessibility_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "accessibility.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#ifndef TXT_SEM_CONTEXTO
#define TXT_SEM_CONTEXTO(msgid, text) ([](const std::string& Msgid, const Glib::ustring& Texto) { const std::string::size_type Barra = Msgid.find('|'); if (Barra == std::string::npos || Texto.raw() != Msgid) return Texto; return Glib::ustring(Msgid.substr(Barra + 1)); }(msgid, text))
#endif
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Button ok;
    Entry nome;
    Label rotulo;
    VBox caixa;
    void _janela(Texto& Parametros);
#include "accessibility.members"
};

#endif // accessibility_h
