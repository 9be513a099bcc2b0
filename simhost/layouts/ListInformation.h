// The list information a list program fills beside its receiver, 65 bytes: total entries,
// entries returned, request handle (always 0), entry length (0 for entries of varying
// length), information complete ("C" when every entry was returned, else "P"), the creation
// time "CYYMMDDHHMMSS" (C = 1 from 2000 on), the information status ("0"), 34 reserved bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace simhost {

class HostTextCodec;

inline constexpr std::uint32_t kListInformationLength = 65;

std::vector<std::uint8_t> ListInformation(std::int32_t total, std::int32_t returned,
                                          std::int32_t entryLength, HostTextCodec& codec);

}  // namespace simhost
