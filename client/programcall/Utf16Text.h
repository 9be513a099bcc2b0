// Small text helpers of the component: UTF-8 at its edges (transport strings, error reasons)
// against the UTF-16 of its interface, ASCII upper-casing of system names, and decimal text
// for binary fields. Safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/WinTypes.h"

namespace programcall {

// The UTF-8 form of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// The UTF-16 form of a UTF-8 text; ill-formed bytes become U+FFFD.
std::u16string ToUtf16(std::string_view text);

// The text of a zero-terminated wide string; a null pointer gives an empty view.
std::u16string_view WideView(LPCWSTR text);

// The system name with a..z upper-cased, as the component keys its systems.
std::string UpperCasedSystem(std::u16string_view system);

// The value of a decimal text with an optional sign and surrounding blanks, or nothing when it
// is not a decimal number that fits in 32 bits.
std::optional<std::int32_t> ParseDecimal(std::u16string_view text);

// The decimal text of a value.
std::u16string DecimalText(std::int32_t value);

// Copies text into a zero-terminated buffer of bufferBytes bytes, truncating it to the buffer.
// Returns false, writing nothing, when the buffer cannot even hold the terminator.
bool CopyToBuffer(std::u16string_view text, WCHAR* buffer, DWORD bufferBytes);

}  // namespace programcall
