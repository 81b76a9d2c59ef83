// Stand-in for the Vorn framework in the compile check: lists.
// Generated code names this header only in its makefile, so it stays empty.
#ifndef VORNBASE_LISTA_H
#define VORNBASE_LISTA_H
#endif
