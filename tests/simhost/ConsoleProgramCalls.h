// Hand-built calls of the host's programs for the console, laid out here on their own:
// "QSYS/QZLSCKSN" (the share-name check) and "QSYS/QZLSLDIR" (the directory list), and an
// independent reading of the directory entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/simhost/HostBytes.h"
#include "transport/HostTransport.h"

namespace hostbytes {

// The UTF-16 big-endian bytes of any text.
Bytes Utf16Be(std::u16string_view text);

// The check of the name, sent as UTF-16 big-endian with its length and CCSID 1200.
transport::CallRequest CheckShareNameCall(const std::string& system, std::u16string_view name);

// The list of the directory's subdirectories in ZLSD0100, into a receiver of that length.
struct DirectoryListCall {
  std::string system = "DEMO";
  std::string path = "/";
  std::int32_t receiverLength = 4096;
  std::string format = "ZLSD0100";
  std::int32_t pathCcsid = 1200;

  transport::CallRequest Build() const;
};

struct DirectoryEntryView {
  std::string name;
  std::int32_t subdirectories = 0;
};

// The entries of a ZLSD0100 receiver, in order; throws when an entry runs outside the bytes.
std::vector<DirectoryEntryView> ParseDirectoryEntries(const Bytes& receiver);

}  // namespace hostbytes
