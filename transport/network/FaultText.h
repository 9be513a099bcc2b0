// The words a user reads when a call over the network fails: what happened, where it struck and
// which system it was. A change program whose request went out before the connection failed
// may have run on the host, so its text says so and how to check, instead of claiming failure.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "transport/network/Fault.h"

namespace transport::network {

// How far a call had come when the fault struck.
enum class CallPhase {
  Connecting,      // connecting, the TLS handshake, checking the certificate
  SigningOn,       // the sign-on request and its reply
  Sending,         // the request, not yet all written
  AwaitingReply,   // the request went out, nothing of the reply came back yet
  ReceivingReply,  // part of the reply came back
};

struct FaultScene {
  std::string system;   // upper-cased system name
  std::string address;  // "host:port"
  std::string user;     // the user profile signing on
  std::string program;  // the program called, "QSYS/QZLSRMS"; empty while describing the system
  CallPhase phase = CallPhase::Connecting;
  std::chrono::milliseconds connectTimeout{0};
  std::chrono::milliseconds replyTimeout{0};
};

// True for the programs that change the host: adding, changing and removing shares, ending
// sessions.
bool IsChangeProgram(std::string_view program);

// One or two sentences (UTF-8) naming the system and saying what happened.
std::string FaultText(const Fault& fault, const FaultScene& scene);

// The text for a certificate that is not the one pinned for the system: both fingerprints and
// the command that forgets the old one.
std::string CertificateChangedText(const std::string& system, const std::string& address,
                                   const std::string& pinned, const std::string& shown);

}  // namespace transport::network
