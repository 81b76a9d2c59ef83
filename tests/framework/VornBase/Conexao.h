// Stand-in for the Vorn framework in the compile check: the database connection.
// Generated code names this header only in its makefile, so it stays empty.
#ifndef VORNBASE_CONEXAO_H
#define VORNBASE_CONEXAO_H
#endif
