
// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe todos

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe dialogo

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe mensagem

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe sobre_dialogo

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe escolha_dialogo

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe cor_dialogo

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe fonte_dialogo

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe selecao_arquivo

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe entrada_dialogo

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe assistente

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe recentes_dialogo

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe menu_contexto

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe gnome_widgets

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe aplicacao

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe janela_assistente

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe gnome_mensagem

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe gnome_sobre
