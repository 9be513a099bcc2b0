/*
 * Reads a UTF-16 text from three parameters and checks them before decoding: first the length
 * against the bytes received, then that it is even, then the CCSID. *text is written only when all
 * of them pass.
 */
#include "simhost/programs/Utf16Parameter.h"

#include <algorithm>
#include <array>
#include <memory>

#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/programs/ParameterValues.h"

namespace simhost {
namespace {

constexpr std::array<std::int32_t, 2> kUtf16Ccsids = {13488, 1200};

// Messages count parameters from 1, the indices from 0: index 2 is reported as parameter 3.
std::int32_t Number(std::size_t index) { return static_cast<std::int32_t>(index) + 1; }

}  // namespace

std::optional<transport::HostMessage> ReadUtf16Parameter(ProgramCall& call,
                                                         const Utf16Parameter& parameter,
                                                         std::string* text) {
  ParameterValues values(call);
  std::span<const std::uint8_t> bytes = values.Bytes(parameter.text);
  std::int32_t length = values.Binary(parameter.length);
  // The sign is tested before the cast, which would turn -1 into a huge size. Zero bytes with
  // length 0 pass and give an empty text.
  if (length < 0 || bytes.size() != static_cast<std::size_t>(length)) {
    return ParameterLengthNotValid(call.codec, Number(parameter.text),
                                   static_cast<std::int32_t>(bytes.size()), length);
  }
  if (length % 2 != 0) {
    return ValueNotValid(call.codec, Number(parameter.length), std::to_string(length));
  }
  std::int32_t ccsid = values.Binary(parameter.ccsid);
  if (std::find(kUtf16Ccsids.begin(), kUtf16Ccsids.end(), ccsid) == kUtf16Ccsids.end()) {
    return ValueNotValid(call.codec, Number(parameter.ccsid), std::to_string(ccsid));
  }
  // Both accepted CCSIDs are decoded as 1200.
  std::unique_ptr<HostTextCodec> utf16 = HostTextCodec::Open(1200);
  if (!utf16) return ValueNotValid(call.codec, Number(parameter.ccsid), std::to_string(ccsid));
  *text = utf16->Decode(bytes);
  return std::nullopt;
}

}  // namespace simhost
