
// Esta é uma criação de Wexmoor

#include "context_texts.h"

// Builds a window with a column of labels and a button whose texts mostly pass through
// TXT_SEM_CONTEXTO, which drops a leading "context|" marker when the text still equals its message
// id. A text that TXT has changed is kept whole. After packing, the widgets are shown and _editor
// gets the parameters.
editor::editor(Texto Parametros): Window(WINDOW_TOPLEVEL){
  RASTRO("Iniciando...");
  property_title() = TXT_SEM_CONTEXTO("Window title|Editor", TXT("Window title|Editor"));
  property_modal() = false;
  property_resizable() = true;
  property_destroy_with_parent() = false;
  add(caixa);
  caixa.set_homogeneous(false);
  caixa.property_spacing() = 0;
  caixa.pack_start(estado, false, false, 0);
  estado.property_can_focus() = false;
  estado.property_label() = TXT_SEM_CONTEXTO("Status bar|Ready", TXT("Status bar|Ready"));
  estado.property_use_underline() = false;
  estado.property_use_markup() = false;
  estado.property_justify() = JUSTIFY_LEFT;
  estado.property_wrap() = false;
  estado.property_selectable() = false;
  estado.property_xalign() = 0.5;
  estado.property_yalign() = 0.5;
  estado.property_xpad() = 0;
  estado.property_ypad() = 0;
  caixa.pack_start(acao, false, false, 0);
  acao.property_can_focus() = false;
  // The octal escapes spell the same UTF-8 bytes as the accented literal, since the macro compares
  // raw bytes. An unchanged text displays "Próxima página".
  acao.property_label() = TXT_SEM_CONTEXTO("A\303\247\303\243o|Pr\303\263xima p\303\241gina", TXT("Ação|Próxima página"));
  caixa.pack_start(seta, false, false, 0);
  seta.property_can_focus() = false;
  // TXT8 wraps the bytes directly, so the arrow, \342\206\222 in UTF-8, matches the id and "→
  // Forward" remains.
  seta.property_label() = TXT_SEM_CONTEXTO("Direction|\342\206\222 Forward", TXT8("Direction|\342\206\222 Forward"));
  caixa.pack_start(barras, false, false, 0);
  barras.property_can_focus() = false;
  // Only the first bar is a separator: "Shell|a | b" becomes "a | b".
  barras.property_label() = TXT_SEM_CONTEXTO("Shell|a | b", TXT("Shell|a | b"));
  caixa.pack_start(sem_barra, false, false, 0);
  sem_barra.property_can_focus() = false;
  sem_barra.property_label() = TXT_SEM_CONTEXTO("Nothing to strip", TXT("Nothing to strip"));
  caixa.pack_start(fixo, false, false, 0);
  fixo.property_can_focus() = false;
  // Plain TXT does no stripping, so the part before the bar stays.
  fixo.property_label() = TXT("Kept|as written");
  caixa.pack_start(abrir, false, false, 0);
  abrir.property_can_focus() = true;
  abrir.property_can_focus() = true;
  abrir.set_tooltip_text(TXT_SEM_CONTEXTO("Tooltip|Opens a file", TXT("Tooltip|Opens a file")));
  // Leaves "_Open", whose underscore becomes a mnemonic through use_underline.
  abrir.property_label() = TXT_SEM_CONTEXTO("File menu|_Open", TXT("File menu|_Open"));
  abrir.set_property("use_underline", true);
  abrir.property_relief() = RELIEF_NORMAL;
  abrir.property_focus_on_click() = true;
  caixa.show();
  estado.show();
  acao.show();
  seta.show();
  barras.show();
  sem_barra.show();
  fixo.show();
  abrir.show();
  show();
  _editor(Parametros);
}
