// Lays out one CCSID as an entry of the CCSID list format CCSD0100, as the host sends it:
//   0 entry length (binary)              4 CCSID (binary)
//   8 displacement of the description    12 length of the description in bytes (binary)
//  16 the description as host text of the system's CCSID, then zeros up to a multiple of 4.
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/HostCcsids.h"

namespace simhost {

class HostTextCodec;

inline constexpr std::size_t kCcsidEntryFixedLength = 16;
// The longest entry: the longest description in two-byte host text.
inline constexpr std::size_t kCcsidEntryMaximumLength =
    kCcsidEntryFixedLength + 2 * kCcsidDescriptionMaximum;

// The entry of the CCSID, its length a multiple of 4.
std::vector<std::uint8_t> CcsidEntry(const HostCcsid& ccsid, HostTextCodec& codec);

}  // namespace simhost
