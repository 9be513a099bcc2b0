/*
 * Reads the new values first, then lets the host find the file share by name and run a callback on
 * the stored record.
 */
#include "simhost/programs/ChangeFileShareProgram.h"

#include "simhost/SimulatedHost.h"
#include "simhost/programs/FileShareRequest.h"
#include "simhost/programs/ShareReply.h"

namespace simhost {

transport::CallReply ChangeFileShareProgram::Run(ProgramCall& call) {
  FileShareRequest request;
  if (auto refusal = ReadFileShareRequest(call, &request)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  call.log.Add("extensions", static_cast<std::int64_t>(request.share.extensions.size()));
  ShareRefusal refusal = ShareRefusal::None;
  // ApplyTo edits the stored record in place, so fields the call did not send keep their values.
  Status status = call.host.ServeChangeShare(
      call.system.name, request.share.name, DeviceType::File,
      [&](ShareRecord& stored) { request.ApplyTo(stored); }, &refusal);
  return ShareReply(call, status, refusal, request.share);
}

}  // namespace simhost
