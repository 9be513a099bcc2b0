/*
 * Reads a file share out of a call's parameters in one pass that ends at the first value refused.
 * ReadFileShareRequest matches the parameters against the release's list, then ReadValues fills
 * the record, handing the path to ReadPath and, when parameters 9 to 12 came, the rest to
 * ReadConversion and ReadExtensions. An empty Refusal means go on. ApplyTo copies the values into
 * a stored share, with conversionSent deciding whether the conversion fields are among them.
 */
#include "simhost/programs/FileShareRequest.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "simhost/HostRules.h"
#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/programs/ParameterValues.h"
#include "simhost/programs/ShareMessages.h"

namespace simhost {
namespace {

using transport::Usage;
using Refusal = std::optional<transport::HostMessage>;

// These are positions in both kParameters and the call, so the two orders must stay the same.
enum Parameter : std::size_t {
  kShareName = 0,
  kPathName = 1,
  kPathLength = 2,
  kPathCcsid = 3,
  kDescription = 4,
  kPermission = 5,
  kMaximumUsers = 6,
  kErrorCode = 7,
  kConversionCcsid = 8,
  kConversionSetting = 9,
  kExtensionList = 10,
  kExtensionCount = 11,
};

// The third value is the release a slot starts with, which gives 8 slots below 040400 and 12 from
// it.
constexpr std::array<ParameterSlot, 12> kParameters = {{
    {Usage::Input, kShareNameLength},
    {Usage::Input, 0},  // as long as parameter 3 says, checked below
    {Usage::Input, 4},
    {Usage::Input, 4},
    {Usage::Input, kDescriptionLength},
    {Usage::Input, 4},
    {Usage::Input, 4},
    {Usage::InputOutput, 4},
    {Usage::Input, 4, kRelease040400},
    {Usage::Input, 1, kRelease040400},
    {Usage::Input, 0, kRelease040400},  // as many entries as its count, checked below
    {Usage::Input, 4, kRelease040400},
}};

// Both CCSIDs mean UTF-16 big-endian here; 13488 is the older host's name for it.
constexpr std::array<std::int32_t, 2> kPathCcsids = {13488, 1200};

// One extension entry: a binary length, then the text field.
constexpr std::size_t kExtensionEntryLength = 4 + kExtensionLength;

// Parameter numbers in messages count from 1.
std::int32_t Number(Parameter parameter) { return static_cast<std::int32_t>(parameter) + 1; }

Refusal NotValid(ProgramCall& call, Parameter parameter, std::int32_t value) {
  return ValueNotValid(call.codec, Number(parameter), std::to_string(value));
}

// call.codec converts the system's CCSID, so text sent as UTF-16 needs a codec of its own.
std::string DecodeUtf16(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<HostTextCodec> utf16 = HostTextCodec::Open(1200);
  return utf16 ? utf16->Decode(bytes) : std::string();
}

Refusal ReadPath(ProgramCall& call, const ParameterValues& values, ShareRecord& share) {
  std::span<const std::uint8_t> path = values.Bytes(kPathName);
  std::int32_t length = values.Binary(kPathLength);
  // The sign is tested first because a negative length would turn into a huge size in the cast.
  if (length < 0 || path.size() != static_cast<std::size_t>(length)) {
    return ParameterLengthNotValid(call.codec, Number(kPathName),
                                   static_cast<std::int32_t>(path.size()), length);
  }
  if (length % 2 != 0) return NotValid(call, kPathLength, length);
  std::int32_t ccsid = values.Binary(kPathCcsid);
  if (std::find(kPathCcsids.begin(), kPathCcsids.end(), ccsid) == kPathCcsids.end()) {
    return NotValid(call, kPathCcsid, ccsid);
  }
  share.path = DecodeUtf16(path);
  return std::nullopt;
}

// The number of entries of a whole extension list: its entries, then their count.
std::optional<std::size_t> EntriesIn(std::span<const std::uint8_t> list) {
  // With 50-byte entries, a list of 104 bytes holds (104 - 4) / 50 = 2 entries, and its last 4
  // bytes must then say 2. A list without entries is still 4 bytes long, holding a count of 0.
  if (list.size() < 4 || (list.size() - 4) % kExtensionEntryLength != 0) return std::nullopt;
  std::size_t entries = (list.size() - 4) / kExtensionEntryLength;
  std::int32_t count = ReadInt32(list.last(4)).value_or(-1);
  if (count < 0 || static_cast<std::size_t>(count) != entries) return std::nullopt;
  return entries;
}

// The list holds its entries and their count; parameter 12 says how many of them count.
Refusal ReadExtensions(ProgramCall& call, const ParameterValues& values, ShareRecord& share) {
  std::int32_t count = values.Binary(kExtensionCount);
  if (count < 0 || static_cast<std::size_t>(count) > kExtensionMaximumCount) {
    return NotValid(call, kExtensionCount, count);
  }
  std::span<const std::uint8_t> list = values.Bytes(kExtensionList);
  auto taken = static_cast<std::size_t>(count);
  std::optional<std::size_t> entries = EntriesIn(list);
  // The list may hold more entries than are taken, and the surplus is not examined. Taking 3 from
  // a list of 2 is refused, with 4 + 3 * 50 = 154 as the expected length.
  if (!entries || *entries < taken) {
    auto expected = static_cast<std::int32_t>(4 + taken * kExtensionEntryLength);
    return ParameterLengthNotValid(call.codec, Number(kExtensionList),
                                   static_cast<std::int32_t>(list.size()), expected);
  }
  for (std::size_t i = 0; i < taken; ++i) {
    auto entry = list.subspan(i * kExtensionEntryLength, kExtensionEntryLength);
    std::int32_t used = ReadInt32(entry.first(4)).value_or(0);
    // The length counts bytes of UTF-16, so it must be even. A value of 6 takes bytes 4 to 9 of
    // the entry, three code units, and the padding after them is left out.
    if (used <= 0 || used % 2 != 0 || static_cast<std::size_t>(used) > kExtensionLength) {
      return NotValid(call, kExtensionList, used);
    }
    share.extensions.push_back(DecodeUtf16(entry.subspan(4, static_cast<std::size_t>(used))));
  }
  return std::nullopt;
}

Refusal ReadConversion(ProgramCall& call, const ParameterValues& values, ShareRecord& share) {
  std::int32_t ccsid = values.Binary(kConversionCcsid);
  if (!IsValidConversionCcsid(ccsid)) return NotValid(call, kConversionCcsid, ccsid);
  std::string setting = values.Text(kConversionSetting);
  if (!IsValidTextConversion(setting)) {
    return ValueNotValid(call.codec, Number(kConversionSetting), setting);
  }
  share.textConversionCcsid = ccsid;
  share.textConversion = setting;
  return ReadExtensions(call, values, share);
}

// The order of the checks decides which message a call with several bad values gets. The name is
// logged before it is checked, so a refused name shows in the job log too.
Refusal ReadValues(ProgramCall& call, const ParameterValues& values, FileShareRequest& request) {
  ShareRecord& share = request.share;
  share.type = DeviceType::File;
  share.name = values.Text(kShareName);
  call.log.Add("share", share.name);
  if (!IsValidShareName(share.name)) return ShareNameNotValid(call.codec, share.name);
  if (Refusal refusal = ReadPath(call, values, share)) return refusal;
  share.description = values.Text(kDescription);
  share.permission = values.Binary(kPermission);
  if (!IsValidPermission(share.permission)) {
    return PermissionNotValid(call.codec, share.name, share.permission);
  }
  share.maximumUsers = values.Binary(kMaximumUsers);
  if (!IsValidMaximumUsers(share.maximumUsers)) {
    return MaximumUsersNotValid(call.codec, share.name, share.maximumUsers);
  }
  // Parameters 9 to 12 start with the same release, so the presence of the first stands for all
  // four.
  request.conversionSent = values.Has(kConversionCcsid);
  return request.conversionSent ? ReadConversion(call, values, share) : std::nullopt;
}

}  // namespace

// Name and type are left alone.
void FileShareRequest::ApplyTo(ShareRecord& stored) const {
  stored.path = share.path;
  stored.description = share.description;
  stored.permission = share.permission;
  stored.maximumUsers = share.maximumUsers;
  // Without this return, a call from before 040400 would overwrite the stored conversion and
  // extensions with the request's defaults.
  if (!conversionSent) return;
  stored.textConversion = share.textConversion;
  stored.textConversionCcsid = share.textConversionCcsid;
  stored.extensions = share.extensions;
}

// Pass a fresh request: extensions are appended to what it holds, and a refusal leaves it partly
// filled.
std::optional<transport::HostMessage> ReadFileShareRequest(ProgramCall& call,
                                                           FileShareRequest* request) {
  ParameterLayout layout(kParameters);
  if (auto refusal = layout.Check(call.request.parameters, call.system.release, call.codec)) {
    return refusal;
  }
  ParameterValues values(call);
  return ReadValues(call, values, *request);
}

}  // namespace simhost
