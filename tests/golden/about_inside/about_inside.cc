
// Esta é uma criação de Wexmoor

#include "about_inside.h"

sobre::sobre(Texto Parametros): AboutDialog(){
  RASTRO("Iniciando...");
  property_border_width() = 5;
  set_property("type_hint", Gdk::WINDOW_TYPE_HINT_NORMAL);
  property_has_separator() = false;
  property_program_name() = Glib::ustring("Sobre");
  property_comments() = Glib::ustring("Um programa.");
  [](GObject* Objeto) {
    const gchar* Linhas[] = {"Fulano", NULL};
    ::g_object_set(Objeto, "authors", Linhas, NULL);
  }(G_OBJECT(gobj()));
  property_license() = Glib::ustring("Livre.");
  show();
  _sobre(Parametros);
}

pergunta::pergunta(Texto Parametros): MessageDialog("", false, MESSAGE_QUESTION, BUTTONS_YES_NO, false){
  RASTRO("Iniciando...");
  property_border_width() = 5;
  property_title() = TXT("Pergunta");
  set_property("type_hint", Gdk::WINDOW_TYPE_HINT_DIALOG);
  property_skip_taskbar_hint() = true;
  property_text() = TXT("Apagar o arquivo?");
  _pergunta(Parametros);
}
