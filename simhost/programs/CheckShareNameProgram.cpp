/*
 * Decodes a UTF-16 name, judges it against the share name rules and returns the verdict as a
 * number in a Completed reply. Only parameters that cannot be read give a Failed reply.
 */
#include "simhost/programs/CheckShareNameProgram.h"

#include <array>
#include <string>

#include "simhost/HostRules.h"
#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/programs/Utf16Parameter.h"

namespace simhost {
namespace {

using transport::Usage;

enum Parameter : std::size_t {
  kResult = 0,
  kName = 1,
  kNameLength = 2,
  kNameCcsid = 3,
  kErrorCode = 4,
};

constexpr std::array<ParameterSlot, 5> kParameters = {{
    {Usage::Output, 4},
    {Usage::Input, 0},  // as long as parameter 3 says
    {Usage::Input, 4},
    {Usage::Input, 4},
    {Usage::InputOutput, 4},
}};

// Tests run in the order of the result codes, so a name that breaks several rules gets the lowest:
// 13 encodable single-byte characters, one of them not allowed, give 3 and not 4.
std::int32_t Judge(const std::string& name, HostTextCodec& codec) {
  if (name.find_first_not_of(' ') == std::string::npos) return kShareNameEmpty;
  std::vector<std::uint8_t> hostBytes = codec.Encode(name);
  // The codec substitutes what it cannot show, so a lost character does not come back.
  if (codec.Decode(hostBytes) != name) return kShareNameNotEncodable;
  // The limit counts encoded bytes, not characters, because the host field has a fixed byte
  // length.
  if (hostBytes.size() > kShareNameLength) return kShareNameTooLong;
  if (!IsValidShareName(name)) return kShareNameCharacterNotAllowed;
  return kShareNameAccepted;
}

}  // namespace

transport::CallReply CheckShareNameProgram::Run(ProgramCall& call) {
  ParameterLayout layout(kParameters);
  if (auto refusal = layout.Check(call.request.parameters, call.system.release, call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  std::string name;
  if (auto refusal = ReadUtf16Parameter(call, {kName, kNameLength, kNameCcsid},
                                        &name)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  std::int32_t result = Judge(name, call.codec);
  call.log.Add("share", name).Add("result", result);
  transport::CallReply reply = CompletedReply(call.request);
  // CompletedReply leaves this output empty, so the append makes it exactly 4 bytes.
  AppendInt32(reply.outputs[kResult], result);
  return reply;
}

}  // namespace simhost
