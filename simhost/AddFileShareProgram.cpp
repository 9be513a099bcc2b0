/*
 * Answers a call to add a file share: a request that cannot be read gets a failed reply and never
 * reaches the host's ServeAddShare.
 */
#include "simhost/AddFileShareProgram.h"

#include "simhost/FileShareRequest.h"
#include "simhost/ShareReply.h"
#include "simhost/SimulatedHost.h"

namespace simhost {

transport::CallReply AddFileShareProgram::Run(ProgramCall& call) {
  FileShareRequest request;
  if (auto refusal = ReadFileShareRequest(call, &request)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  ShareRefusal refusal = ShareRefusal::None;
  Status status = call.host.ServeAddShare(call.system.name, request.share, &refusal);
  return ShareReply(call, status, refusal, request.share);
}

}  // namespace simhost
