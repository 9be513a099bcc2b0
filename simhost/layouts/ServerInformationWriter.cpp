/*
 * Builds one server information entry by appending fields in a fixed order, with no offsets stored
 * anywhere. Entry writes the basic fields first and, for the extended format, continues in the
 * same buffer with those the release has. Because position comes only from order, leaving out or
 * adding an append shifts every later field. The writer keeps a reference to the codec, which must
 * outlive it.
 */
#include "simhost/layouts/ServerInformationWriter.h"

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

// Fields 5 to 11, seven binaries of 4 bytes.
constexpr int kReservedBinaries = 7;
constexpr std::size_t kScopeLength = 224;

}  // namespace

ServerInformationWriter::ServerInformationWriter(bool extended, HostRelease release,
                                                 HostTextCodec& codec)
    : extended_(extended), release_(release), codec_(codec) {}

std::vector<std::uint8_t> ServerInformationWriter::Entry(const ServerInformation& information,
                                                         const ServerCounts& counts) {
  std::vector<std::uint8_t> entry;
  // The extended fields take at most 12 bytes, four flags and two binaries, so the entry never
  // outgrows this reservation.
  entry.reserve(kBasicLength + 16);
  AppendBasicFields(information, counts, entry);
  if (extended_) AppendExtendedFields(information, entry);
  return entry;
}

void ServerInformationWriter::AppendBasicFields(const ServerInformation& information,
                                                const ServerCounts& counts,
                                                std::vector<std::uint8_t>& entry) {
  // The appends below must add up to kBasicLength: 12 binaries (48), two names of 10 (20), four of
  // 15 (60), two descriptions of 50 (100), four reserved texts of 15 (60) and two scopes of 224
  // (448) make 736.
  AppendInt32(entry, information.fileServerRunning ? 1 : 0);
  AppendInt32(entry, information.idleTimeoutSeconds);
  AppendInt32(entry, counts.fileShares);
  AppendInt32(entry, counts.printShares);
  AppendInt32(entry, counts.sessions);
  for (int i = 0; i < kReservedBinaries; ++i) AppendInt32(entry, 0);
  codec_.AppendField(information.domainName, kObjectNameLength, entry);
  // The repeated append is the pending value, a field of its own; dropping it would move
  // everything after it.
  codec_.AppendField(information.domainName, kObjectNameLength, entry);
  codec_.AppendField(information.serverName, kServerNameLength, entry);
  codec_.AppendField(information.serverName, kServerNameLength, entry);
  // An empty text still fills its field, with blanks in the codec's CCSID and not with zero bytes.
  codec_.AppendField("", kServerNameLength, entry);
  codec_.AppendField("", kServerNameLength, entry);
  codec_.AppendField(information.description, kDescriptionLength, entry);
  codec_.AppendField(information.description, kDescriptionLength, entry);
  for (int i = 0; i < 4; ++i) codec_.AppendField("", kServerNameLength, entry);
  codec_.AppendField("", kScopeLength, entry);
  codec_.AppendField("", kScopeLength, entry);
}

void ServerInformationWriter::AppendExtendedFields(const ServerInformation& information,
                                                   std::vector<std::uint8_t>& entry) {
  // The two gates are tested separately and each adds 2 bytes. The extended entry is therefore 744
  // bytes before 040400, 746 from there and 748 from 050200.
  if (release_ >= kRelease040400) {
    const char* reached = information.reachedBySystemName ? "1" : "0";
    codec_.AppendField(reached, 1, entry);
    codec_.AppendField(reached, 1, entry);
  }
  if (release_ >= kRelease050200) {
    codec_.AppendField(information.networkAuthentication, 1, entry);
    codec_.AppendField(information.networkAuthentication, 1, entry);
  }
  // Has no fixed offset: it starts at 736, 738 or 740, depending on the flags above, and no
  // padding aligns it.
  AppendInt32(entry, information.idleTimeoutSeconds);
  AppendInt32(entry, 0);
}

}  // namespace simhost
