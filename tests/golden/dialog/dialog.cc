
// Esta é uma criação de Wexmoor

#include "dialog.h"

// Builds a modal confirmation dialog inside the content box and button area that the Dialog base
// already owns, which is why both are bound from getters in the initialiser list. It adds the
// buttons, the question and a text entry, then links the signals and calls _pergunta. The dialog
// itself is not shown here, so that is left to whoever creates it.
pergunta::pergunta(Texto Parametros): Dialog(), dialog_vbox1(*get_vbox()), dialog_action_area1(*get_action_area()){
  RASTRO("Iniciando...");
  property_title() = TXT("Confirmação");
  property_modal() = true;
  property_has_separator() = true;
  dialog_vbox1.set_homogeneous(false);
  dialog_vbox1.property_spacing() = 6;
  dialog_action_area1.property_layout_style() = BUTTONBOX_END;
  // -6 is GTK's cancel response and -5, used for aceitar, its OK response; on_pergunta_response
  // receives these values as response_id.
  add_action_widget(cancelar, -6);
  cancelar.property_can_focus() = true;
  cancelar.property_can_default() = true;
  cancelar.property_can_focus() = true;
  cancelar.property_label() = TXT("gtk-cancel");
  cancelar.property_use_stock() = true;
  cancelar.property_relief() = RELIEF_NORMAL;
  add_action_widget(aceitar, -5);
  aceitar.property_can_focus() = true;
  aceitar.property_can_default() = true;
  aceitar.property_can_focus() = true;
  aceitar.property_label() = TXT("_Aceitar");
  aceitar.set_property("use_underline", true);
  // The question expands to take spare height, while nome, packed after it without expand, keeps
  // its own height below.
  dialog_vbox1.pack_start(texto, true, true, 4);
  texto.property_can_focus() = false;
  texto.property_label() = TXT("Deseja \"mesmo\" gravar\\n o arquivo?");
  texto.property_use_markup() = false;
  texto.property_justify() = JUSTIFY_CENTER;
  texto.property_wrap() = true;
  texto.property_xalign() = 0.5;
  dialog_vbox1.pack_start(nome, false, true, 0);
  nome.property_can_focus() = true;
  nome.property_can_focus() = true;
  nome.property_editable() = true;
  nome.property_max_length() = 40;
  nome.property_invisible_char() = 9679;
  // Enter in this field presses the window's default button, which is aceitar once grab_default
  // has run.
  nome.property_activates_default() = true;
  dialog_vbox1.show();
  dialog_action_area1.show();
  cancelar.show();
  aceitar.show();
  texto.show();
  nome.show();
  signal_response().connect(SigC::slot(*this, &pergunta::on_pergunta_response), false);
  // Needs can_default set and the button already inside the dialog, so it must stay after
  // add_action_widget.
  if (aceitar.get_can_default()) aceitar.grab_default();
  // One press reaches two handlers: this one, and on_pergunta_response through the button's
  // response id.
  aceitar.signal_clicked().connect(SigC::slot(*this, &pergunta::on_aceitar_clicked), false);
  nome.grab_focus();
  _pergunta(Parametros);
}
