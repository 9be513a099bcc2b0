// The values a caller has set on the fields of one record: UTF-16 text (converted only when
// the call is encoded, since the host's CCSID is known only then), a native 32-bit binary
// value, raw bytes, the address of caller data sent by reference, or a bound nested record or
// array. A field never set holds nothing and is sent as blanks, zero or zero bytes.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/extras/TextEdges.h"

class PcRecordBase;

namespace programcall {

// Caller data passed by reference (kind 34); its length is the linked field's value.
struct PointedData {
  const void* address = nullptr;
};

using FieldValue = std::variant<std::monostate, win32::WideString, std::int32_t,
                                std::vector<std::uint8_t>, PointedData, PcRecordBase*>;

// The values of one record, one per field of its format.
using RecordValues = std::vector<FieldValue>;

}  // namespace programcall
