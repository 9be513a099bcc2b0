#include "simhost/programs/EndSessionsProgram.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/programs/ParameterValues.h"
#include "simhost/programs/ShareMessages.h"

namespace simhost {
namespace {

using transport::Usage;

enum Parameter : std::size_t {
  kSelector = 0,
  kErrorCode = 1,
  kTarget = 2,  // the session identifier, or the expanded address
};

constexpr std::size_t kSelectorLength = 15;
constexpr std::size_t kSessionIdLength = 8;
constexpr std::size_t kAddressLength = 50;

constexpr std::array<ParameterSlot, 3> kSessionForm = {{
    {Usage::Input, kSelectorLength},
    {Usage::InputOutput, 4},
    {Usage::Input, kSessionIdLength},
}};

constexpr std::array<ParameterSlot, 3> kExpandedForm = {{
    {Usage::Input, kSelectorLength},
    {Usage::InputOutput, 4},
    {Usage::Input, kAddressLength},
}};

// The selector decides which form the other parameters take, so it is read before the check,
// and only when it is an input text of its length; the check refuses anything else.
std::string SelectorOf(ProgramCall& call) {
  const auto& parameters = call.request.parameters;
  if (parameters.empty() || parameters[kSelector].usage != Usage::Input ||
      parameters[kSelector].data.size() != kSelectorLength) {
    return {};
  }
  return ParameterValues(call).Text(kSelector);
}

transport::CallReply Answer(ProgramCall& call, const Status& status, int ended,
                            transport::HostMessage noneEnded) {
  if (!status.ok()) return RejectedReply(status.message());
  call.log.Add("ended", ended);
  if (ended == 0) return FailedReply(call.request, std::move(noneEnded));
  return CompletedReply(call.request);
}

transport::CallReply EndById(ProgramCall& call, std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, kSessionIdLength> id{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), id.size()), id.begin());
  bool ended = false;
  Status status = call.host.EndSession(call.system.name, id, &ended);
  return Answer(call, status, ended ? 1 : 0, SessionNotFound(call.codec, id));
}

transport::CallReply EndOfWorkstation(ProgramCall& call, const std::string& workstation) {
  call.log.Add("workstation", workstation);
  int ended = 0;
  Status status = call.host.EndWorkstationSessions(call.system.name, workstation, &ended);
  return Answer(call, status, ended, WorkstationHasNoSessions(call.codec, workstation));
}

}  // namespace

transport::CallReply EndSessionsProgram::Run(ProgramCall& call) {
  std::string selector = SelectorOf(call);
  bool expanded = selector == "*EXPANDED";
  ParameterLayout layout(expanded ? std::span<const ParameterSlot>(kExpandedForm)
                                  : std::span<const ParameterSlot>(kSessionForm));
  if (auto refusal = layout.Check(call.request.parameters, call.system.release, call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  call.log.Add("selector", selector);
  // The expanded form came with 060100; before it, and for a blank selector, the selector is
  // simply a value the program does not take.
  if ((expanded && call.system.release < kRelease060100) || selector.empty()) {
    return FailedReply(
        call.request,
        ValueNotValid(call.codec, static_cast<std::int32_t>(kSelector) + 1, selector));
  }
  ParameterValues values(call);
  if (expanded) return EndOfWorkstation(call, values.Text(kTarget));
  if (selector == "*SESSID") return EndById(call, values.Bytes(kTarget));
  return EndOfWorkstation(call, selector);
}

}  // namespace simhost
