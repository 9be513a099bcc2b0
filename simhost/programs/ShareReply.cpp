/*
 * Turns the outcome of a share request into the program's reply. A failed store is answered first;
 * after that the refusal decides. Refusals with a CPFB68A reason go through Refused, while a
 * missing path, queue or printer file has a message of its own, filled from the request's fields.
 */
#include "simhost/programs/ShareReply.h"

#include <string_view>

#include "simhost/programs/ShareMessages.h"

namespace simhost {
namespace {

// "QZLSADFS" of "QSYS/QZLSADFS": the name a program gives itself in its messages.
std::string_view ProgramName(const ProgramCall& call) {
  std::string_view qualified = call.request.program;
  std::size_t slash = qualified.find('/');
  // A name without a slash is used whole; npos + 1 would wrap to 0, so the case is kept apart.
  return slash == std::string_view::npos ? qualified : qualified.substr(slash + 1);
}

// Puts the reason number into the job log and the same number into the message, so the two agree.
transport::CallReply Refused(ProgramCall& call, std::int32_t reason, const ShareRecord& share) {
  call.log.Add("reason", reason);
  return FailedReply(call.request,
                     ShareRequestNotCompleted(call.codec, ProgramName(call), share.name, reason));
}

}  // namespace

transport::CallReply ShareReply(ProgramCall& call, const Status& status, ShareRefusal refusal,
                                const ShareRecord& share) {
  // Has to come before the switch: a store that failed may leave the refusal at None, which would
  // read as completed.
  if (!status.ok()) return RejectedReply(status.message());
  switch (refusal) {
    case ShareRefusal::None:
      return CompletedReply(call.request);
    case ShareRefusal::FileServerStopped:
      return Refused(call, kReasonFileServerStopped, share);
    case ShareRefusal::ShareExists:
      return Refused(call, kReasonShareExists, share);
    case ShareRefusal::ShareMissing:
      return Refused(call, kReasonShareMissing, share);
    case ShareRefusal::ExtensionListDiffers:
      return Refused(call, kReasonExtensionListRefused, share);
    case ShareRefusal::PathMissing:
      return FailedReply(call.request,
                         PathNotFound(call.codec, ProgramName(call), share.name, share.path));
    case ShareRefusal::OutputQueueMissing:
      return FailedReply(
          call.request,
          OutputQueueNotFound(call.codec, share.name, share.outputQueue, share.outputQueueLibrary));
    case ShareRefusal::PrinterFileMissing:
      return FailedReply(
          call.request,
          PrinterFileNotFound(call.codec, share.name, share.printerFile, share.printerFileLibrary));
  }
  // Reached only by a value none of the cases names, as a newly added refusal would be until it
  // gets its case.
  return RejectedReply("the host refused the request for an unknown reason");
}

}  // namespace simhost
