// The standard streams a run may find closed.
#ifndef VORN_DRIVER_STANDARD_STREAMS_H
#define VORN_DRIVER_STANDARD_STREAMS_H

namespace Vorn {

// Called first in main: opens each closed standard descriptor on /dev/null and ignores SIGPIPE.
// False when a closed one could not be opened (the run must then not open any file).
[[nodiscard]] bool Prepare_Standard_Streams();

}  // namespace Vorn

#endif
