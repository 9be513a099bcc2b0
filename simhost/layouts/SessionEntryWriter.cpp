#include "simhost/layouts/SessionEntryWriter.h"

#include <algorithm>
#include <string>

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostDateTime.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

std::size_t RoundedUp(std::size_t length) { return (length + 3) / 4 * 4; }

}  // namespace

std::vector<std::uint8_t> SessionEntryWriter::Entry(const Session& session) {
  std::vector<std::uint8_t> address = codec_.Encode(session.workstationAddress);
  // The store checks the address length; the cut only guards the layout.
  address.resize(std::min(address.size(), kWorkstationAddressMaximum));
  std::vector<std::uint8_t> entry;
  entry.reserve(kMaximumLength);
  AppendInt32(entry, 0);  // entry length, stored once the entry is complete
  entry.insert(entry.end(), session.id.begin(), session.id.end());
  AppendInt32(entry, session.openFiles);
  // An unknown start is sent blank, as the host leaves a time it does not have.
  codec_.AppendField(HostDateTimeOf(session.started).value_or(""), kHostDateTimeLength, entry);
  codec_.AppendField(session.user, kUserNameLength, entry);
  codec_.AppendField(session.workstationName, kWorkstationNameLength, entry);
  AppendInt32(entry, static_cast<std::int32_t>(kFixedLength));
  AppendInt32(entry, static_cast<std::int32_t>(address.size()));
  entry.insert(entry.end(), address.begin(), address.end());
  entry.resize(RoundedUp(entry.size()), 0);
  StoreInt32(entry, 0, static_cast<std::int32_t>(entry.size()));
  return entry;
}

}  // namespace simhost
