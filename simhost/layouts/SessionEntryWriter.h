// Lays out one session as an entry of the session list format ZLSS0100, as the host sends it.
// Fields are sequential without padding; the entry length rounds the entry up to a multiple
// of 4:
//    0  entry length (binary)            4  session identifier (8 bytes, as the host keeps it)
//   12  open files (binary)             16  session start "CYYMMDDHHMMSS" (text 13)
//   29  user (text 10)                  39  workstation name (text 15)
//   54  displacement of the workstation address (binary)
//   58  length of the workstation address in bytes (binary)
//   62  workstation address (host text of that length, at most 50 bytes)
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/store/Session.h"

namespace simhost {

class HostTextCodec;

class SessionEntryWriter {
 public:
  static constexpr std::size_t kFixedLength = 62;
  static constexpr std::size_t kMaximumLength = 112;

  explicit SessionEntryWriter(HostTextCodec& codec) : codec_(codec) {}

  // The session's entry, its length a multiple of 4.
  std::vector<std::uint8_t> Entry(const Session& session);

 private:
  HostTextCodec& codec_;
};

}  // namespace simhost
