// Hand-built "QSYS/QZLSOLST" calls and an independent reading of what the host answers: the
// list information and the share and server information entries, field by field at the
// offsets the host's layouts give, every read bounds-checked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/simhost/HostBytes.h"
#include "transport/HostTransport.h"

namespace hostbytes {

// A QZLSOLST call, by default "*ALL" in ZLSL0100 on DEMO with a receiver of 50 entries;
// each setter changes one parameter.
class ListCall {
 public:
  ListCall& System(std::string system) { system_ = std::move(system); return *this; }
  ListCall& Format(std::string format) { format_ = std::move(format); return *this; }
  ListCall& Qualifier(std::string qualifier) { qualifier_ = std::move(qualifier); return *this; }
  ListCall& ReceiverLength(std::int32_t length) { receiverLength_ = length; return *this; }
  // The receiver the caller gives; by default the receiver length.
  ListCall& ProvidedLength(std::uint32_t length) { providedLength_ = length; return *this; }
  // 6 below 040400, 7 from 040400, 8 from 050100: the host's own counts.
  ListCall& Parameters(std::size_t count) { parameterCount_ = count; return *this; }
  ListCall& ShareKind(std::string kind) { shareKind_ = std::move(kind); return *this; }

  transport::CallRequest Build() const;

 private:
  std::string system_ = "DEMO";
  std::string format_ = "ZLSL0100";
  std::string qualifier_ = "*ALL";
  std::int32_t receiverLength_ = 50 * 1188;
  std::optional<std::uint32_t> providedLength_;
  std::size_t parameterCount_ = 8;
  std::string shareKind_ = "*ALL";
};

struct ListInformationView {
  std::int32_t total = 0;
  std::int32_t returned = 0;
  std::int32_t handle = 0;
  std::int32_t entryLength = 0;
  std::string complete;
  std::string timestamp;
};

// Reads the 65-byte list information; throws for any other size.
ListInformationView ParseListInformation(std::span<const std::uint8_t> bytes);

struct ShareEntryView {
  std::int32_t entryLength = 0;
  Bytes name;
  std::int32_t deviceType = 0;
  std::int32_t permission = 0;
  std::int32_t maximumUsers = 0;
  std::int32_t currentUsers = 0;
  std::int32_t printType = 0;
  std::int32_t pathDisplacement = 0;
  std::int32_t pathLength = 0;
  Bytes outputQueue;  // 20 bytes
  Bytes printerText;
  Bytes description;
  Bytes path;
  // ZLSL0101 only.
  Bytes printerFile;  // 20 bytes
  std::int32_t conversionCcsid = 0;
  std::int32_t extensionDisplacement = 0;
  std::int32_t extensionCount = 0;
  Bytes conversionSetting;
  Bytes published;  // from 050100
  std::vector<Bytes> extensions;  // the used bytes of each
};

// Walks the receiver entry by entry; throws when an entry runs outside the bytes.
std::vector<ShareEntryView> ParseShareEntries(std::span<const std::uint8_t> receiver,
                                              bool extended, bool hasPublished);

}  // namespace hostbytes
