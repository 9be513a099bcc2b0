// What went wrong on the way to a host server, as a value: the kind decides how the transport
// words it for the user (FaultText), the detail is the underlying reason (the resolver's,
// the socket's or TLS's words).
#pragma once

#include <string>

namespace transport::network {

enum class FaultKind {
  NoAddress,           // the host name does not resolve
  Refused,             // nothing listens at the address
  ConnectTimedOut,     // no connection (or no TLS handshake) within the connect time-out
  TlsFailed,           // the TLS handshake failed
  CertificateChanged,  // the server's certificate is not the one pinned for the system
  NoUser,              // no user profile is set for the system
  NoPassword,          // the console could not get a password
  SignOnRefused,       // the server refused the user and password
  ReplyTimedOut,       // no whole reply within the reply time-out
  Lost,                // the connection closed or broke
  Garbled,             // the server sent bytes that are no frame of ours
};

struct Fault {
  FaultKind kind = FaultKind::Lost;
  std::string detail;
};

}  // namespace transport::network
