
// Esta é uma criação de Wexmoor

#ifndef context_texts_h
#define context_texts_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "context_texts.hh"
#include <gtkmm/window.h>
#ifndef TXT_SEM_CONTEXTO
// Declares a window of labels and a button, with two macros for its texts. This one looks for the
// first bar in the id and returns what follows it, but only if text equals the id byte for byte;
// with no bar, text comes back unchanged.
#define TXT_SEM_CONTEXTO(msgid, text) ([](const std::string& Msgid, const Glib::ustring& Texto) { const std::string::size_type Barra = Msgid.find('|'); if (Barra == std::string::npos || Texto.raw() != Msgid) return Texto; return Glib::ustring(Msgid.substr(Barra + 1)); }(msgid, text))
#endif
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#ifndef TXT8
// Expects bytes that are already UTF-8, the encoding Glib::ustring works in.
#define TXT8(text) Glib::ustring(text)
#endif
#include <gtkmm/button.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

class editor : public Window{
  public:
    editor(Texto Parametros);
    ~editor();
    Button abrir;
    Label fixo;
    Label sem_barra;
    Label barras;
    Label seta;
    Label acao;
    Label estado;
    VBox caixa;
    void _editor(Texto& Parametros);
#include "context_texts.members"
};

#endif // context_texts_h
