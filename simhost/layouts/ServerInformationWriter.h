// Lays out the server information entry of the formats ZLSL0200 (736 bytes) and ZLSL0201
// (ZLSL0200 and then the fields the release has). ZLSL0200 fields, in order:
//   0 server state (1 = the file server runs, 0 = ended)   1 idle timeout in seconds
//   2 file shares   3 print shares   4 sessions   5 to 11 reserved, 0          (binaries)
//   12 domain name   13 pending domain name                                  (text 10)
//   14 server name   15 pending server name   16, 17 name server addresses   (text 15)
//   18 description   19 pending description                                  (text 50)
//   20 to 23 reserved, blank                                                 (text 15)
//   24 scope   25 pending scope, both blank                                  (text 224)
// ZLSL0201 adds 26 reached by the system name and 27 its pending value ("1"/"0", from
// 040400), 28 network authentication and 29 its pending value ("0", "1", "2", from 050200),
// then 30 the pending idle timeout and 31 reserved (binaries). Pending values equal the
// current ones: the simulated server applies every change at once.
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/store/HostRelease.h"
#include "simhost/store/ServerInformation.h"

namespace simhost {

class HostTextCodec;

// What the entry counts besides the server information itself.
struct ServerCounts {
  std::int32_t fileShares = 0;
  std::int32_t printShares = 0;
  std::int32_t sessions = 0;
};

class ServerInformationWriter {
 public:
  static constexpr std::size_t kBasicLength = 736;

  // Writes ZLSL0201 when `extended`, else ZLSL0200, for a system of that release.
  ServerInformationWriter(bool extended, HostRelease release, HostTextCodec& codec);

  std::vector<std::uint8_t> Entry(const ServerInformation& information,
                                  const ServerCounts& counts);

 private:
  void AppendBasicFields(const ServerInformation& information, const ServerCounts& counts,
                         std::vector<std::uint8_t>& entry);
  void AppendExtendedFields(const ServerInformation& information,
                            std::vector<std::uint8_t>& entry);

  bool extended_;
  HostRelease release_;
  HostTextCodec& codec_;
};

}  // namespace simhost
