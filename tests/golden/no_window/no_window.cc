  dialogo.property_can_focus() = false;
  dialogo.add(caixa);
  caixa.add(aviso);
  aviso.property_can_focus() = false;
  aviso.property_label() = TXT("Sem janela");
