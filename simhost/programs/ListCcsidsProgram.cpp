#include "simhost/programs/ListCcsidsProgram.h"

#include <array>
#include <string>
#include <vector>

#include "simhost/HostCcsids.h"
#include "simhost/layouts/CcsidEntryWriter.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/layouts/ListInformation.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/programs/ParameterValues.h"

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

constexpr std::string_view kFormat = "CCSD0100";

struct Listing {
  std::vector<std::uint8_t> receiver;
  std::int32_t total = 0;
  std::int32_t returned = 0;
};

// Every entry counts; whole entries go into the receiver until the first that does not fit.
Listing ListCcsids(HostTextCodec& codec, std::size_t capacity) {
  Listing listing;
  bool full = false;
  for (const HostCcsid& ccsid : HostCcsids()) {
    ++listing.total;
    if (full) continue;
    std::vector<std::uint8_t> entry = CcsidEntry(ccsid, codec);
    if (listing.receiver.size() + entry.size() > capacity) {
      full = true;
      continue;
    }
    listing.receiver.insert(listing.receiver.end(), entry.begin(), entry.end());
    ++listing.returned;
  }
  return listing;
}

}  // namespace

transport::CallReply ListCcsidsProgram::Run(ProgramCall& call) {
  const auto& parameters = call.request.parameters;
  ParameterLayout layout(kParameters);
  if (auto refusal = layout.Check(parameters, call.system.release, call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  ParameterValues values(call);
  const std::int32_t receiverLength = values.Binary(kReceiverLength);
  const std::uint32_t provided = parameters[kReceiver].outputLength;
  call.log.Add("receiver", provided);
  if (receiverLength < 0 || static_cast<std::uint32_t>(receiverLength) != provided) {
    return FailedReply(call.request,
                       ReceiverLengthNotValid(call.codec, receiverLength,
                                              static_cast<std::int32_t>(provided)));
  }
  const std::string format = values.Text(kFormatName);
  call.log.Add("format", format);
  if (format != kFormat) return FailedReply(call.request, FormatNotValid(call.codec, format));

  Listing listing = ListCcsids(call.codec, provided);
  call.log.Add("total", listing.total).Add("returned", listing.returned);
  transport::CallReply reply = CompletedReply(call.request);
  reply.outputs[kReceiver] = std::move(listing.receiver);
  reply.outputs[kListInformation] = ListInformation(listing.total, listing.returned, 0, call.codec);
  return reply;
}

}  // namespace simhost
