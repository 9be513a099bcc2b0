// Lays out one share as an entry of the share list formats, as the host sends it: ZLSL0100
// (the 164-byte fixed part, then the path name as host text) or ZLSL0101 (the fixed part, the
// printer file, text conversion and extension fields the release has, then the path and the
// extension entries, each a 4-byte length and 46 bytes of blank-padded host text). Fields are
// sequential without padding; the entry length rounds the entry up to a multiple of 4.
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/store/HostRelease.h"
#include "simhost/store/ShareRecord.h"

namespace simhost {

class HostTextCodec;

class ShareEntryWriter {
 public:
  // The fixed part of a ZLSL0100 entry; ZLSL0101 entries start the same way.
  static constexpr std::size_t kBasicFixedLength = 164;
  static constexpr std::size_t kBasicMaximumLength = 1188;
  static constexpr std::size_t kExtendedMaximumLength = 6222;

  // Writes ZLSL0101 entries when `extended`, else ZLSL0100, for a system of that release.
  ShareEntryWriter(bool extended, HostRelease release, HostTextCodec& codec);

  // The share's entry, its length a multiple of 4.
  std::vector<std::uint8_t> Entry(const ShareRecord& share);

 private:
  // The length of the fixed fields for this format and release.
  std::size_t FixedLength() const;
  void AppendBasicFields(const ShareRecord& share, std::size_t pathBytes,
                         std::vector<std::uint8_t>& entry);
  void AppendExtendedFields(const ShareRecord& share, std::size_t extensionsAt,
                            std::vector<std::uint8_t>& entry);
  void AppendQualifiedName(const std::string& name, const std::string& library,
                           std::vector<std::uint8_t>& entry);

  bool extended_;
  HostRelease release_;
  HostTextCodec& codec_;
};

}  // namespace simhost
