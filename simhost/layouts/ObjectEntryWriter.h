// Lays out one object as an entry of the object list format OBJL0100, as the host sends it:
// 80 bytes of blank-padded host text, one field after the other without padding:
//   0 object name (10)   10 library (10)   20 object type (10, "*PRTF" or "*OUTQ")
//   30 text description (50)
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/store/ObjectQuery.h"

namespace simhost {

class HostTextCodec;

inline constexpr std::uint32_t kObjectEntryLength = 80;

// The text the host names an object kind by.
const char* ObjectTypeText(ObjectKind kind);

// Appends the object's entry.
void AppendObjectEntry(const ListedObject& object, ObjectKind kind, HostTextCodec& codec,
                       std::vector<std::uint8_t>& out);

}  // namespace simhost
