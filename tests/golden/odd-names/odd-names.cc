
// Esta é uma criação de Wexmoor

#include "odd-names.h"

main_window::main_window(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT("Nomes");
  add(box);
  box.add(label_2147483646);
  label_2147483646.property_can_focus() = false;
  label_2147483646.property_label() = TXT("Um");
  box.add(id_2nd);
  id_2nd.property_can_focus() = false;
  id_2nd.property_label() = TXT("Dois");
  id_2nd.property_mnemonic_widget() = &class_;
  box.add(class_);
  box.add(add_);
  add_.property_label() = TXT("Mais");
  box.add(dup);
  dup.property_label() = TXT("Um");
  box.add(dup_2);
  dup_2.property_label() = TXT("Outro");
  box.add(dialog_vbox);
  dialog_vbox.property_can_focus() = false;
  dialog_vbox.property_label() = TXT("Válido");
  box.add(dialog_vbox_2);
  dialog_vbox_2.property_can_focus() = false;
  dialog_vbox_2.property_label() = TXT("Mapeado");
  box.add(Grupo);
  Grupo.property_label() = TXT("Primeiro");
  box.add(Outro);
  Outro.property_label() = TXT("Segundo");
  if (static_cast<void*>(&Grupo) != static_cast<void*>(&Outro)) {
    [](auto& Primeiro, auto& Outro) {
      auto Grupo = Primeiro.get_group();
      Outro.set_group(Grupo);
    }(Grupo, Outro);
  }
  box.add(Dialogo);
  Dialogo.property_label() = TXT("Diálogo");
  box.show();
  label_2147483646.show();
  id_2nd.show();
  class_.show();
  add_.show();
  dup.show();
  dup_2.show();
  dialog_vbox.show();
  dialog_vbox_2.show();
  Grupo.show();
  Outro.show();
  Dialogo.show();
  show();
  signal_delete_event().connect(SigC::slot(*this, static_cast<bool (main_window::*)(GdkEventAny*)>(&main_window::on_quit)), false);
  add_.signal_clicked().connect(SigC::slot(*this, static_cast<void (main_window::*)()>(&main_window::on_quit)), false);
  dup.signal_clicked().connect(SigC::slot(*this, &main_window::on_dup_clicked), false);
  dup_2.signal_clicked().connect(SigC::slot(*this, &main_window::on_dup_clicked), false);
  Dialogo.signal_clicked().connect(SigC::slot(*this, &main_window::on_Dialogo_clicked), false);
  _main_window(Parametros);
}
