// Stand-in for the Vorn framework in the compile check: the window base.
// Generated code names this header only in its makefile, so it stays empty.
#ifndef VORNCOMPONENTES_JANELA_H
#define VORNCOMPONENTES_JANELA_H
#endif
