// Conversion between UTF-16 and the multi-byte code pages. On this platform the ANSI, OEM and
// thread code pages are all UTF-8, so MultiByteToWideChar and WideCharToMultiByte accept
// CP_ACP, CP_OEMCP, CP_THREAD_ACP and CP_UTF8 alike. An ill-formed sequence becomes U+FFFD
// unless the caller asks for strict conversion.
#pragma once

#include "platform/win32/WinTypes.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001

#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_ERR_INVALID_CHARS 0x00000080

using LPBOOL = BOOL*;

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
