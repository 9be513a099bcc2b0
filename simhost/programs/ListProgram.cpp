#include "simhost/programs/ListProgram.h"

#include <utility>

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

// Nothing when the receiver-length parameter (a 4-byte binary) agrees with the length of the
// receiver the caller provided; otherwise the message the host ends the call with.
std::optional<transport::HostMessage> CheckReceiverLength(const transport::Parameter& receiver,
                                                          const transport::Parameter& length,
                                                          HostTextCodec& codec) {
  std::int32_t stated = ReadInt32(length.data).value_or(-1);
  std::uint32_t provided = receiver.outputLength;
  if (stated >= 0 && static_cast<std::uint32_t>(stated) == provided) return std::nullopt;
  return ReceiverLengthNotValid(codec, stated, static_cast<std::int32_t>(provided));
}

}  // namespace

bool ListProgram::HasFormat(std::string_view format, HostRelease) const {
  return onlyFormat_ && format == *onlyFormat_;
}

transport::CallReply ListProgram::Run(ProgramCall& call) {
  const auto& parameters = call.request.parameters;
  // The receiver's length is logged even for a call the layout refuses: it tells what the
  // caller meant.
  if (!parameters.empty() && parameters[kReceiver].usage == transport::Usage::Output) {
    call.log.Add("receiver", parameters[kReceiver].outputLength);
  }
  if (auto refusal = ParameterLayout(layout_).Check(parameters, call.system.release, call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  if (auto refusal =
          CheckReceiverLength(parameters[kReceiver], parameters[kReceiverLength], call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  std::string format = call.codec.DecodeField(parameters[kFormatName].data);
  call.log.Add("format", format);
  if (!HasFormat(format, call.system.release)) {
    return FailedReply(call.request, FormatNotValid(call.codec, format));
  }

  ListReceiver receiver(parameters[kReceiver].outputLength);
  if (auto ended = List(call, format, receiver)) return std::move(*ended);
  call.log.Add("total", receiver.total()).Add("returned", receiver.returned());

  transport::CallReply reply = CompletedReply(call.request);
  reply.outputs[kReceiver] = receiver.TakeBytes();
  reply.outputs[kListInformation] = receiver.Information(call.codec);
  return reply;
}

}  // namespace simhost
