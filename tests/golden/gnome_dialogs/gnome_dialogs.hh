
// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe preferencias

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe confirmacao

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe escolha

// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe sobre
