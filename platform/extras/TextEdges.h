// Text at the edges of the platform: the system's UTF-16 text against the UTF-8 of file names,
// SQLite, the resolver and the console's arguments and output. An ill-formed sequence becomes
// U+FFFD, one per maximal ill-formed subpart, unless the caller asks for strict conversion.
// Safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/WinTypes.h"

namespace win32 {

// The UTF-8 form of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// The UTF-8 form of a UTF-16 text, or nothing when the text holds an unpaired surrogate.
std::optional<std::string> Utf16ToUtf8Strict(std::u16string_view utf16);

// The UTF-16 form of a UTF-8 text; ill-formed bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// The UTF-16 form of a UTF-8 text, or nothing when the text is not well-formed UTF-8.
std::optional<std::u16string> Utf8ToUtf16Strict(std::string_view utf8);

}  // namespace win32
