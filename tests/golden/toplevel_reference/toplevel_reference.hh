
// Esta é uma criação de Wexmoor

// Insira aqui cabeçalhos para os membros adicionais da classe janela
