// Stand-in for the Vorn framework in the compile check: the global section.
#ifndef VORNBASE_GLOBAL_H
#define VORNBASE_GLOBAL_H

namespace Vorn {

// The section that the table objects of every module are tied to.
class Global {
 public:
  static Global& Secao() {
    static Global secao;
    return secao;
  }
};

}  // namespace Vorn

#endif
