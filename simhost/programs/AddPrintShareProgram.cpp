/*
 * Goes the same way as adding a file share, through the host's ServeAddShare, but reads print
 * parameters; the host is not asked to add anything when reading them ends in a refusal.
 */
#include "simhost/programs/AddPrintShareProgram.h"

#include "simhost/SimulatedHost.h"
#include "simhost/programs/PrintShareRequest.h"
#include "simhost/programs/ShareReply.h"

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
