
// Esta é uma criação de Wexmoor

#include "druid.h"

// Builds a four-page assistant: introduction, name, colour and confirmation. druid1 is bound to
// this same object, so calls through it act on the assistant itself, and entrada_nome is the entry
// living inside the nome combo. Pages are appended and described first, then shown, then the
// signals are linked, and _assistente runs last.
assistente::assistente(Texto Parametros): Assistant(), druid1(*this), entrada_nome(*nome.get_entry()){
  RASTRO("Iniciando...");
  property_title() = TXT("Assistente de conexão");
  property_window_position() = WIN_POS_CENTER;
  property_resizable() = false;
  // Append order is page order. The title, type and complete calls look the page up in the
  // assistant, so they must follow its append_page.
  druid1.append_page(inicio);
  druid1.set_page_title(inicio, TXT("Bem-vindo"));
  druid1.set_page_type(inicio, ASSISTANT_PAGE_INTRO);
  // The assistant blocks the forward button on a page not marked complete. No code here marks
  // pages later, so they are completed up front.
  druid1.set_page_complete(inicio, true);
  inicio.property_can_focus() = false;
  inicio.property_label() = TXT("Este assistente configura a sua conexão.");
  druid1.append_page(pagina_nome);
  druid1.set_page_title(pagina_nome, TXT("Nome da conexão"));
  druid1.set_page_type(pagina_nome, ASSISTANT_PAGE_CONTENT);
  druid1.set_page_complete(pagina_nome, true);
  pagina_nome.property_can_focus() = false;
  pagina_nome.pack_start(druid_vbox1, true, true, 0);
  druid_vbox1.property_border_width() = 16;
  druid_vbox1.property_spacing() = 6;
  druid_vbox1.pack_start(rotulo_nome, false, false, 0);
  rotulo_nome.property_can_focus() = false;
  rotulo_nome.property_label() = TXT("_Nome:");
  rotulo_nome.property_use_underline() = true;
  rotulo_nome.property_mnemonic_widget() = &nome;
  rotulo_nome.property_xalign() = 0;
  druid_vbox1.pack_start(nome, false, false, 0);
  // The combo gives up focus in favour of its inner entry, which is made focusable on the next
  // line.
  nome.property_can_focus() = false;
  entrada_nome.property_can_focus() = true;
  entrada_nome.property_activates_default() = true;
  druid1.append_page(pagina_cor);
  druid1.set_page_title(pagina_cor, TXT("Cor do ícone"));
  druid1.set_page_type(pagina_cor, ASSISTANT_PAGE_CONTENT);
  druid1.set_page_complete(pagina_cor, true);
  pagina_cor.property_can_focus() = false;
  pagina_cor.pack_start(druid_vbox2, true, true, 0);
  druid_vbox2.property_border_width() = 16;
  druid_vbox2.pack_start(cor, false, false, 0);
  cor.property_can_focus() = true;
  cor.property_can_focus() = true;
  cor.property_title() = TXT("Escolha uma cor");
  druid1.append_page(fim);
  druid1.set_page_title(fim, TXT("Pronto"));
  // A confirm page offers Apply in place of Forward; GTK expects the last page to be of such a
  // closing type, not a content page.
  druid1.set_page_type(fim, ASSISTANT_PAGE_CONFIRM);
  druid1.set_page_complete(fim, true);
  fim.property_can_focus() = false;
  fim.property_label() = TXT("A conexão está configurada.");
  inicio.show();
  pagina_nome.show();
  druid_vbox1.show();
  rotulo_nome.show();
  nome.show();
  entrada_nome.show();
  pagina_cor.show();
  druid_vbox2.show();
  cor.show();
  fim.show();
  show();
  signal_delete_event().connect(SigC::slot(*this, &assistente::on_assistente_delete_event), false);
  // Since druid1 is this object, the cancel signal comes from the same window as the delete event
  // above.
  druid1.signal_cancel().connect(SigC::slot(*this, &assistente::on_druid1_cancel), false);
  // druid1: a classe GnomeDruid não tem o sinal help
  // pagina_nome: a classe GnomeDruidPageStandard não tem o sinal next
  // pagina_cor: a classe GnomeDruidPageStandard não tem o sinal prepare
  // fim: a classe GnomeDruidPageEdge não tem o sinal finish
  _assistente(Parametros);
}
