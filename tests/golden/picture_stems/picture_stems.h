
// Esta é uma criação de Wexmoor

#ifndef picture_stems_h
#define picture_stems_h

#include "../VornBase/Definicoes.h"
#include "../VornBase/Texto.h"
#include "picture_stems.hh"
#include <gtkmm/window.h>
#include <gtkmm/box.h>
#include <gtkmm/image.h>

using namespace Vorn;
using namespace Glib;
using namespace Gtk;

// Window holding three images and the box that stacks them. The box is declared after the images,
// so it is destroyed before them; _janela is the constructor's last step.
class janela : public Window{
  public:
    janela(Texto Parametros);
    ~janela();
    Image a_de_novo;
    Image outra_pasta;
    Image outra_extensao;
    VBox caixa;
    void _janela(Texto& Parametros);
#include "picture_stems.members"
};

#endif // picture_stems_h
