// Stand-in for the Vorn framework in the compile check: the edit field.
#ifndef VORNCOMPONENTES_EDITA_H
#define VORNCOMPONENTES_EDITA_H

#include <gtkmm/entry.h>

#include <string>

#include "../VornBase/Texto.h"
#include "Tabela.h"

namespace Vorn {

// The framework's edit field. The settings of its configuration text are kept, not acted
// on; what shows in the widget tree (value, editable, sensitive, focus) goes to the entry.
class Edita : public Gtk::Entry {
 public:
  void Tipo(const char* Tipo) { Tipo_ = Tipo; }
  // 'A' upper, 'B' lower, 'C' capitalised.
  void Caixa(char Caixa) { Caixa_ = Caixa; }
  void Acentos(bool Ligados) { Acentos_ = Ligados; }
  void Titulos(bool Mostrados) { Titulos_ = Mostrados; }
  void Coluna_Principal(const char* Coluna) { Coluna_Principal_ = Coluna; }
  void Coluna_Secundaria(const char* Coluna) { Coluna_Secundaria_ = Coluna; }
  void Modo_Sql(bool Ligado) { Modo_Sql_ = Ligado; }
  void Condicoes(const char* Condicoes) { Condicoes_ = Condicoes; }
  void Liga_Tabela(Tabela& Tabela) { Tabela_ = &Tabela; }

  void Valor(const Texto& Valor) { set_text(Valor); }
  void Somente_Leitura(bool Ligado) { set_editable(!Ligado); }
  void Desliga() { set_sensitive(false); }
  void Sem_Foco() { property_can_focus() = false; }

  template <class Classe>
  void Ao_Mudar(Classe* Objeto, void (Classe::*Tratador)(Edita*)) {
    signal_changed().connect([this, Objeto, Tratador] { (Objeto->*Tratador)(this); });
  }

 private:
  std::string Tipo_;
  char Caixa_ = 0;
  bool Acentos_ = false;
  bool Titulos_ = false;
  std::string Coluna_Principal_;
  std::string Coluna_Secundaria_;
  bool Modo_Sql_ = false;
  std::string Condicoes_;
  Tabela* Tabela_ = nullptr;
};

}  // namespace Vorn

#endif
