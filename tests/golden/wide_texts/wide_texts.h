
// Esta é uma criação de Wexmoor

#ifndef wide_texts_h
#define wide_texts_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "wide_texts.hh"
#include <gtkmm/window.h>
#ifndef TXT8
// Takes the bytes as UTF-8 without converting them, so the argument must be valid UTF-8. A TXT8
// defined by an earlier header takes precedence.
#define TXT8(text) Glib::ustring(text)
#endif
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/entry.h>
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window with a label, an entry and a button stacked in caixa, which is declared last so that it
// is destroyed before them.
class precos : public Window{
  public:
    precos(Texto Parametros);
    ~precos();
    Button somar;
    Entry valor;
    Label rotulo;
    VBox caixa;
    void _precos(Texto& Parametros);
#include "wide_texts.members"
};

#endif // wide_texts_h
