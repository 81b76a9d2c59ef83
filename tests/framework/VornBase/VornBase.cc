// Stand-in for the Vorn framework: the base library. Its headers are all a module needs; the
// library is there so that a module's makefile links it and a launcher loads the module as it
// would with the framework.
extern "C" const char* Vorn_Base_Stand_In() { return "VornBase"; }
