// Text at the edges of the platform: the system's UTF-16 text against the UTF-8 of file names,
// SQLite and the resolver. On this platform the ANSI, OEM and thread code pages are all UTF-8,
// so MultiByteToWideChar and WideCharToMultiByte accept CP_ACP, CP_OEMCP, CP_THREAD_ACP and
// CP_UTF8 alike. An ill-formed sequence becomes U+FFFD, one per maximal ill-formed subpart,
// unless the caller asks for strict conversion. Safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/SystemErrors.h"
#include "platform/win32/WinTypes.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001

#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_ERR_INVALID_CHARS 0x00000080

using LPBOOL = BOOL*;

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

// Converts `sourceLength` bytes of `source` (-1: up to and including its terminator) to UTF-16.
// With `destinationLength` 0 returns the characters needed; otherwise writes them to
// `destination` and returns their count. 0 on failure, with last error ERROR_INVALID_PARAMETER
// (bad code page or arguments), ERROR_INSUFFICIENT_BUFFER, or ERROR_NO_UNICODE_TRANSLATION
// (ill-formed input with MB_ERR_INVALID_CHARS).
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                        LPWSTR destination, int destinationLength);

// Converts `sourceLength` characters of `source` (-1: up to and including its terminator) to
// UTF-8, with the same size query and failures as MultiByteToWideChar (strictness through
// WC_ERR_INVALID_CHARS). `defaultChar` is ignored, UTF-8 has no default character; when
// `usedDefaultChar` is given it tells whether an unpaired surrogate was replaced.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                        LPSTR destination, int destinationLength, LPCSTR defaultChar,
                        LPBOOL usedDefaultChar);
