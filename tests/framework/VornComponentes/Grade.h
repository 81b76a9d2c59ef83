// Stand-in for the Vorn framework in the compile check: the grid.
#ifndef VORNCOMPONENTES_GRADE_H
#define VORNCOMPONENTES_GRADE_H

#include <gtkmm/treeview.h>

#include "Tabela.h"

namespace Vorn {

// The framework's grid: a tree view bound to a table object.
class Grade : public Gtk::TreeView {
 public:
  void Liga_Tabela(Tabela& Tabela) { Tabela_ = &Tabela; }
  void Reordenavel(bool Ligado) { set_reorderable(Ligado); }

 private:
  Tabela* Tabela_ = nullptr;
};

}  // namespace Vorn

#endif
