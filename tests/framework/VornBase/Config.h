// Stand-in for the Vorn framework in the compile check: the configuration.
// Generated code names this header only in its makefile, so it stays empty.
#ifndef VORNBASE_CONFIG_H
#define VORNBASE_CONFIG_H
#endif
