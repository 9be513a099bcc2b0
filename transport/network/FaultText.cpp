/*
 * Builds the sentences a user reads from a fault's kind and the scene in which it struck.
 * FaultText starts from BaseText, which words the text by kind and hands lost connections to
 * LostText, which words them by phase. It then adds HowToCheck's advice if a change program's
 * request had gone out. The phase thus steers both wording and advice, so a caller must have it up
 * to date before asking for the text.
 */
#include "transport/network/FaultText.h"

#include <array>

namespace transport::network {
namespace {

// A program missing here would lose the advice to check the host, and NetworkTransport could send
// its request twice. The array's size must equal the number of entries: a larger one leaves empty
// views, which would match the empty program of a describe request.
constexpr std::array<std::string_view, 6> kChangePrograms = {
    "QSYS/QZLSADFS", "QSYS/QZLSCHFS", "QSYS/QZLSADPS",
    "QSYS/QZLSCHPS", "QSYS/QZLSRMS",  "QSYS/QZLSENSS"};

// Adds the closing full stop itself, so the text passed in must come without one: "it failed" with
// the detail "reset" becomes "it failed (reset).".
std::string WithDetail(std::string text, const std::string& detail) {
  if (!detail.empty()) text += " (" + detail + ")";
  return text + ".";
}

std::string Milliseconds(std::chrono::milliseconds time) {
  return std::to_string(time.count()) + " ms";
}

// What the call was doing, for the texts of faults after the connection stood.
std::string Doing(const FaultScene& scene) {
  // The phase is tested before the program, because during sign-on scene.program already names the
  // call that is to follow.
  if (scene.phase == CallPhase::SigningOn) return "signing on as " + scene.user;
  return scene.program.empty() ? "asking for its release and CCSID" : "calling " + scene.program;
}

// The request the fault struck, as a noun.
std::string Request(const FaultScene& scene) {
  if (scene.phase == CallPhase::SigningOn) return "the sign-on of " + scene.user;
  return scene.program.empty() ? "the request for its release and CCSID"
                               : "the call of " + scene.program;
}

std::string LostText(const Fault& fault, const FaultScene& scene) {
  const std::string lost =
      "The connection to the system " + scene.system + " at " + scene.address + " was lost ";
  switch (scene.phase) {
    case CallPhase::AwaitingReply:
      return WithDetail(lost + "after " + Request(scene) + " was sent, before any reply",
                        fault.detail);
    case CallPhase::ReceivingReply:
      return WithDetail(lost + "in the middle of the reply to " + Request(scene), fault.detail);
    // Connecting, SigningOn and Sending end here; none of them may claim that the program's
    // request was sent.
    default:
      return WithDetail(lost + "while " + Doing(scene), fault.detail);
  }
}

// How a user finds out whether a change program ran after all.
std::string HowToCheck(const FaultScene& scene) {
  if (scene.program == "QSYS/QZLSENSS") {
    return " The host may have ended the session: check with 'sendrel-admin sessions " +
           scene.system + "' before trying again.";
  }
  return " The host may have made the change: check with 'sendrel-admin shares " + scene.system +
         "' before trying again.";
}

std::string BaseText(const Fault& fault, const FaultScene& scene) {
  const std::string cannot = "The system " + scene.system + " cannot be reached: ";
  switch (fault.kind) {
    case FaultKind::NoAddress:
      return WithDetail(cannot + "its address " + scene.address + " does not resolve", fault.detail);
    case FaultKind::Refused:
      return WithDetail(cannot + "the connection to " + scene.address + " was refused",
                        fault.detail);
    case FaultKind::ConnectTimedOut:
      return WithDetail(cannot + "no connection to " + scene.address + " within the connect " +
                            "time-out of " + Milliseconds(scene.connectTimeout),
                        fault.detail);
    case FaultKind::TlsFailed:
      return WithDetail(cannot + "the TLS handshake with " + scene.address + " failed",
                        fault.detail);
    case FaultKind::CertificateChanged:
      // The detail is already a whole text from CertificateChangedText, full stop included, so
      // nothing is wrapped around it.
      return fault.detail;
    case FaultKind::NoUser:
      return "Cannot sign on to the system " + scene.system + ": no user profile is set; give "
             "one with 'sendrel-admin connection set " + scene.system + " " + scene.address +
             " --user USER' or with --user.";
    case FaultKind::NoPassword:
      return WithDetail("Cannot sign on to the system " + scene.system + " as " + scene.user +
                            ": there is no password",
                        fault.detail);
    case FaultKind::SignOnRefused:
      return WithDetail("The system " + scene.system + " at " + scene.address +
                            " refused the sign-on of " + scene.user,
                        fault.detail);
    case FaultKind::ReplyTimedOut:
      // The sign-on runs under the connect time-out, so that is the limit to name here, not the
      // reply time-out.
      if (scene.phase == CallPhase::SigningOn) {
        return "The system " + scene.system + " at " + scene.address +
               " did not answer the sign-on of " + scene.user + " within the connect time-out of " +
               Milliseconds(scene.connectTimeout) + ".";
      }
      return "The system " + scene.system + " at " + scene.address + " did not answer " +
             (scene.program.empty() ? std::string("the request for its release") : scene.program) +
             " within the reply time-out of " + Milliseconds(scene.replyTimeout) + ".";
    case FaultKind::Lost:
      return LostText(fault, scene);
    case FaultKind::Garbled:
      return WithDetail("The system " + scene.system + " at " + scene.address +
                            " sent a garbled reply to " + Request(scene),
                        fault.detail);
  }
  // Every FaultKind returns above; only a value outside the enumeration gets this far.
  return WithDetail(cannot + "an unknown fault", fault.detail);
}

}  // namespace

bool IsChangeProgram(std::string_view program) {
  for (std::string_view change : kChangePrograms) {
    if (program == change) return true;
  }
  return false;
}

std::string FaultText(const Fault& fault, const FaultScene& scene) {
  std::string text = BaseText(fault, scene);
  // The kind of fault plays no part: a time-out or a garbled reply leaves the outcome as open as a
  // lost connection does. QSYS/QZLSRMS timing out in AwaitingReply gets the advice, while the same
  // program failing in SigningOn gets none, as its own request had not gone out.
  const bool requestWentOut =
      scene.phase == CallPhase::AwaitingReply || scene.phase == CallPhase::ReceivingReply;
  if (requestWentOut && IsChangeProgram(scene.program)) text += HowToCheck(scene);
  return text;
}

std::string CertificateChangedText(const std::string& system, const std::string& address,
                                   const std::string& pinned, const std::string& shown) {
  return "The system " + system + " at " + address +
         " showed a certificate other than the one pinned for it: pinned SHA-256 " + pinned +
         ", shown SHA-256 " + shown + ". If the server's certificate was changed on purpose, "
         "forget the old one with 'sendrel-admin connection forget-certificate " + system +
         "' and connect again.";
}

}  // namespace transport::network
