/*
 * Reads the share from the parameters, ends with a Failed reply at the first refusal, and
 * otherwise asks the host to add it and builds the answer from the outcome.
 */
#include "simhost/programs/AddFileShareProgram.h"

#include "simhost/SimulatedHost.h"
#include "simhost/programs/FileShareRequest.h"
#include "simhost/programs/ShareReply.h"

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
