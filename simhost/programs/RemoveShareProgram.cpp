/*
 * Serves the call that removes one share: it checks the two parameters, reads the share name and
 * has the host remove that share, after which ShareReply words the outcome. The layout check comes
 * first, because the name is then read by its position in the list.
 */
#include "simhost/programs/RemoveShareProgram.h"

#include <array>

#include "simhost/HostRules.h"
#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/programs/ParameterValues.h"
#include "simhost/programs/ShareMessages.h"
#include "simhost/programs/ShareReply.h"

namespace simhost {
namespace {

using transport::Usage;

constexpr std::size_t kShareName = 0;

constexpr std::array<ParameterSlot, 2> kParameters = {{
    {Usage::Input, kShareNameLength},
    {Usage::InputOutput, 4},
}};

}  // namespace

transport::CallReply RemoveShareProgram::Run(ProgramCall& call) {
  ParameterLayout layout(kParameters);
  if (auto refusal = layout.Check(call.request.parameters, call.system.release, call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  ShareRecord share;
  share.name = ParameterValues(call).Text(kShareName);
  // Logged before the name is checked, so that the job log also shows a name that is refused.
  call.log.Add("share", share.name);
  if (!IsValidShareName(share.name)) {
    return FailedReply(call.request, ShareNameNotValid(call.codec, share.name));
  }
  // Stays None unless the host refuses the removal, and ShareReply reads None as completed.
  ShareRefusal refusal = ShareRefusal::None;
  Status status = call.host.ServeRemoveShare(call.system.name, share.name, &refusal);
  return ShareReply(call, status, refusal, share);
}

}  // namespace simhost
