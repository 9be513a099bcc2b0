// How both TLS connections word a handshake that broke off: whatever the step met, it is a TLS
// failure with that step's reason, unless the time ran out, when no handshake came at all.
#pragma once

#include "transport/network/Fault.h"

namespace transport::network {

// Turns the fault a handshake step set into the fault of the handshake.
void MakeHandshakeFault(Fault* fault);

}  // namespace transport::network
