/*
 * Converts text between UTF-8 and UTF-16 behind the two Windows conversion calls. Each call checks
 * its arguments, settles the source length, tries a strict conversion and falls back to a lenient
 * one, then hands the text to CopyOut, which applies the buffer rules. Failures return 0 with the
 * last error set.
 */
#include "platform/win32/StringConversion.h"

#include <cstring>
#include <limits>
#include <string>

#include "platform/extras/TextEdges.h"
#include "platform/win32/LastError.h"

namespace {

// The system, OEM and thread code pages all count as UTF-8 here; another code page is refused as
// an invalid parameter.
bool IsUtf8CodePage(UINT codePage) {
  return codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_THREAD_ACP ||
         codePage == CP_UTF8;
}

// Copies a converted text out under the Windows size-query rules; returns the Windows result.
template <typename Char>
int CopyOut(const std::basic_string<Char>& converted, Char* destination, int destinationLength) {
  // Checked before the cast below, which could otherwise turn a huge size into a wrong or negative
  // count.
  if (converted.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  int needed = static_cast<int>(converted.size());
  if (destinationLength == 0) return needed;
  // A short buffer is left untouched rather than filled in part.
  if (needed > destinationLength) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // No terminator is added: the output ends in one only if the source text included it.
  std::memcpy(destination, converted.data(), converted.size() * sizeof(Char));
  return needed;
}

template <typename Char>
bool ValidArguments(UINT codePage, const void* source, int sourceLength, const Char* destination,
                    int destinationLength) {
  // A source length is either -1, for terminated text, or positive. A null destination is accepted
  // only for a size query, with length 0.
  return IsUtf8CodePage(codePage) && source != nullptr && sourceLength != 0 && sourceLength >= -1 &&
         destinationLength >= 0 && (destination != nullptr || destinationLength == 0);
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                        LPWSTR destination, int destinationLength) {
  if (!ValidArguments(codePage, source, sourceLength, destination, destinationLength)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With -1 the terminator is counted and converted too. A two-byte "é" gives length 3 and a
  // result of 2 units; passed with length 2 it gives 1 unit and no terminator.
  std::size_t length = sourceLength == -1 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceLength);
  std::string_view text(source, length);
  std::optional<std::u16string> strict = win32::Utf8ToUtf16Strict(text);
  bool wellFormed = strict.has_value();
  // Malformed input still yields text here; the flag checked next decides whether the caller gets
  // it or an error.
  std::u16string converted = wellFormed ? std::move(*strict) : win32::Utf8ToUtf16(text);
  if (!wellFormed && (flags & MB_ERR_INVALID_CHARS) != 0) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return CopyOut(converted, destination, destinationLength);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                        LPSTR destination, int destinationLength, LPCSTR defaultChar,
                        LPBOOL usedDefaultChar) {
  if (!ValidArguments(codePage, source, sourceLength, destination, destinationLength)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::size_t length = sourceLength == -1 ? std::char_traits<char16_t>::length(source) + 1
                                          : static_cast<std::size_t>(sourceLength);
  std::u16string_view text(source, length);
  std::optional<std::string> strict = win32::Utf16ToUtf8Strict(text);
  bool wellFormed = strict.has_value();
  std::string converted = wellFormed ? std::move(*strict) : win32::Utf16ToUtf8(text);
  // Set before the flag check, so the caller learns of malformed input even when the call then
  // fails.
  if (usedDefaultChar != nullptr) *usedDefaultChar = wellFormed ? FALSE : TRUE;
  if (!wellFormed && (flags & WC_ERR_INVALID_CHARS) != 0) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return CopyOut(converted, destination, destinationLength);
}
