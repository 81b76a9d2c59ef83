#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "driver/standard_streams.h"

namespace Vorn {

namespace {

// Standard input, output and error.
constexpr int kStandardDescriptors = 3;

bool Is_Open(int Descriptor) { return fcntl(Descriptor, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

// A closed standard descriptor is taken by the next file the program opens, and a message on
// that stream then lands in the file: a warning on a closed standard error once went into the
// callbacks file being written. Open lowest first, so each open fills the one that is closed.
bool Prepare_Standard_Streams() {
  for (int descriptor = 0; descriptor < kStandardDescriptors; ++descriptor) {
    if (Is_Open(descriptor)) continue;
    int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
    if (opened != descriptor) {
      if (opened >= 0) close(opened);
      return false;
    }
  }
  // A reader that goes away (vorn-glade w.glade | true) must not end a run whose files are
  // written: a console text that cannot be written is lost, and nothing else.
  return signal(SIGPIPE, SIG_IGN) != SIG_ERR;
}

}  // namespace Vorn
