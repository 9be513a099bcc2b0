// Decimal text of the component's binary fields: a binary field set from a text reads it as a
// decimal number, and a binary field read as text gives its decimal digits. Safe from any
// thread.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/extras/TextEdges.h"

namespace programcall {

// The value of a decimal text with an optional sign and surrounding blanks, or nothing when it
// is not a decimal number that fits in 32 bits.
std::optional<std::int32_t> ParseDecimal(win32::WideStringView text);

// The decimal text of a value.
win32::WideString DecimalText(std::int32_t value);

}  // namespace programcall
