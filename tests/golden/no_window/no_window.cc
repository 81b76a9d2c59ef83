  dialogo.property_can_focus() = false;
  aviso.property_can_focus() = false;
