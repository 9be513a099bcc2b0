/*
 * Rewrites the fault in place: a time-out keeps its kind, anything else only its detail.
 */
#include "transport/network/HandshakeFault.h"

namespace transport::network {

void MakeHandshakeFault(Fault* fault) {
  if (fault->kind == FaultKind::ConnectTimedOut) {
    fault->detail = "no TLS handshake";
  } else {
    fault->kind = FaultKind::TlsFailed;
  }
}

}  // namespace transport::network
