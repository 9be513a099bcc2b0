/*
 * Builds one list entry by encoding the description first, because its length in host bytes goes
 * into the header before the text.
 */
#include "simhost/layouts/CcsidEntryWriter.h"

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {

std::vector<std::uint8_t> CcsidEntry(const HostCcsid& ccsid, HostTextCodec& codec) {
  std::vector<std::uint8_t> description = codec.Encode(ccsid.description);
  std::vector<std::uint8_t> entry;
  entry.reserve(kCcsidEntryFixedLength + description.size() + 3);
  AppendInt32(entry, 0);  // entry length, stored once the entry is complete
  AppendInt32(entry, ccsid.ccsid);
  AppendInt32(entry, static_cast<std::int32_t>(kCcsidEntryFixedLength));
  AppendInt32(entry, static_cast<std::int32_t>(description.size()));
  entry.insert(entry.end(), description.begin(), description.end());
  // Rounds up to a multiple of 4: a 5-byte description makes 21 bytes, padded to 24. The length
  // stored next includes this padding.
  entry.resize((entry.size() + 3) / 4 * 4, 0);
  StoreInt32(entry, 0, static_cast<std::int32_t>(entry.size()));
  return entry;
}

}  // namespace simhost
