#include "simhost/programs/ListSessionsProgram.h"

#include <array>
#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/layouts/ListInformation.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/layouts/SessionEntryWriter.h"
#include "simhost/programs/ListReceiver.h"

namespace simhost {
namespace {

using transport::Usage;

enum Parameter : std::size_t {
  kReceiver = 0,
  kReceiverLength = 1,
  kListInformation = 2,
  kFormatName = 3,
  kErrorCode = 4,
};

constexpr std::array<ParameterSlot, 5> kParameters = {{
    {Usage::Output, 0},
    {Usage::Input, 4},
    {Usage::Output, kListInformationLength},
    {Usage::Input, 8},
    {Usage::InputOutput, 4},
}};

constexpr std::string_view kSessionFormat = "ZLSS0100";

}  // namespace

transport::CallReply ListSessionsProgram::Run(ProgramCall& call) {
  const auto& parameters = call.request.parameters;
  if (!parameters.empty() && parameters[kReceiver].usage == Usage::Output) {
    call.log.Add("receiver", parameters[kReceiver].outputLength);
  }
  ParameterLayout layout(kParameters);
  if (auto refusal = layout.Check(parameters, call.system.release, call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  if (auto refusal =
          CheckReceiverLength(parameters[kReceiver], parameters[kReceiverLength], call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  std::string formatName = call.codec.DecodeField(parameters[kFormatName].data);
  call.log.Add("format", formatName);
  if (formatName != kSessionFormat) {
    return FailedReply(call.request, FormatNotValid(call.codec, formatName));
  }

  std::vector<Session> sessions;
  if (Status status = call.host.ReadSessions(call.system.name, &sessions); !status.ok()) {
    return RejectedReply(status.message());
  }
  ListReceiver receiver(parameters[kReceiver].outputLength);
  SessionEntryWriter writer(call.codec);
  for (const Session& session : sessions) receiver.Append(writer.Entry(session));
  call.log.Add("total", receiver.total()).Add("returned", receiver.returned());

  transport::CallReply reply = CompletedReply(call.request);
  reply.outputs[kReceiver] = receiver.TakeBytes();
  reply.outputs[kListInformation] = receiver.Information(0, call.codec);
  return reply;
}

}  // namespace simhost
