// Stand-in for the Vorn framework in the compile check: the table object.
#ifndef VORNCOMPONENTES_TABELA_H
#define VORNCOMPONENTES_TABELA_H

#include "../VornBase/Global.h"

namespace Gtk {
class Window;
}

namespace Vorn {

// A table of the component library; the stand-in only keeps what it is tied to.
class Tabela {
 public:
  void Liga_Global(Global& Secao) { Secao_ = &Secao; }
  void Pai(Gtk::Window* Janela) { Pai_ = Janela; }

 private:
  Global* Secao_ = nullptr;
  Gtk::Window* Pai_ = nullptr;
};

}  // namespace Vorn

#endif
