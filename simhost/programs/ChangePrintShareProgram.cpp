/*
 * Reads the print share sent, then has the host look up a share by that name and the Print type.
 */
#include "simhost/programs/ChangePrintShareProgram.h"

#include "simhost/SimulatedHost.h"
#include "simhost/programs/PrintShareRequest.h"
#include "simhost/programs/ShareReply.h"

namespace simhost {

transport::CallReply ChangePrintShareProgram::Run(ProgramCall& call) {
  PrintShareRequest request;
  if (auto refusal = ReadPrintShareRequest(call, &request)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  ShareRefusal refusal = ShareRefusal::None;
  // The callback changes the stored record itself instead of replacing it with request.share.
  Status status = call.host.ServeChangeShare(
      call.system.name, request.share.name, DeviceType::Print,
      [&](ShareRecord& stored) { request.ApplyTo(stored); }, &refusal);
  return ShareReply(call, status, refusal, request.share);
}

}  // namespace simhost
