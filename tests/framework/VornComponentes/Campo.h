// Stand-in for the Vorn framework in the compile check: the field.
// Generated code names this header only in its makefile, so it stays empty.
#ifndef VORNCOMPONENTES_CAMPO_H
#define VORNCOMPONENTES_CAMPO_H
#endif
