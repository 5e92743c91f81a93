/*
 * Keeps the one process-wide set of installed implementations, which Reset empties in place.
 */
#include "net/NetEnvironment.h"

namespace Quillmere::Voranth2 {

namespace {
NetEnvironment& Slot() {
    static NetEnvironment environment;
    return environment;
}
}  // namespace

NetEnvironment& NetEnvironment::Instance() { return Slot(); }

void NetEnvironment::Reset() { Slot() = NetEnvironment{}; }

}  // namespace Quillmere::Voranth2
