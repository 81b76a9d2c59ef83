// Stand-in for the Vorn framework in the compile check: the dialog base.
// Generated code names this header only in its makefile, so it stays empty.
#ifndef VORNCOMPONENTES_DIALOGO_H
#define VORNCOMPONENTES_DIALOGO_H
#endif
