/*
 * Answers a call to add a print share; the request must be read without a refusal before the host
 * is asked to add the share.
 */
#include "simhost/AddPrintShareProgram.h"

#include "simhost/PrintShareRequest.h"
#include "simhost/ShareReply.h"
#include "simhost/SimulatedHost.h"

namespace simhost {

transport::CallReply AddPrintShareProgram::Run(ProgramCall& call) {
  PrintShareRequest request;
  if (auto refusal = ReadPrintShareRequest(call, &request)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  ShareRefusal refusal = ShareRefusal::None;
  Status status = call.host.ServeAddShare(call.system.name, request.share, &refusal);
  return ShareReply(call, status, refusal, request.share);
}

}  // namespace simhost
