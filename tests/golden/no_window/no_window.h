
// Esta é uma criação de Wexmoor

#ifndef no_window_h
#define no_window_h

#include <gtkmm/dialog.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
    Label aviso;
    VBox caixa;
    Dialog dialogo;
