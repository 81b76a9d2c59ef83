// Stand-in for the Vorn framework in the compile check: the grid.
#ifndef VORNCOMPONENTES_GRADE_H
#define VORNCOMPONENTES_GRADE_H

#include <gtkmm/treeview.h>

#include "Tabela.h"

namespace Vorn {

// The framework's grid: a tree view bound to a table object. It takes the edit field's calls
// for the editable, sensitive and can_focus properties of every framework component.
class Grade : public Gtk::TreeView {
 public:
  void Liga_Tabela(Tabela& Tabela) { Tabela_ = &Tabela; }
  void Reordenavel(bool Ligado) { set_reorderable(Ligado); }
  void Somente_Leitura(bool Ligado) { Somente_Leitura_ = Ligado; }
  void Desliga() { set_sensitive(false); }
  void Sem_Foco() { property_can_focus() = false; }

 private:
  Tabela* Tabela_ = nullptr;
  bool Somente_Leitura_ = false;
};

}  // namespace Vorn

#endif
