// The system's wide text in one place: the string types code above the platform keeps text in,
// helpers for zero-terminated texts, and the text at the edges of the platform, where the
// system's UTF-16 meets the UTF-8 of file names, SQLite, the resolver and the console's
// arguments and output, and ICU's UChar. WCHAR is char16_t on Linux and wchar_t on Windows, so
// code that keeps text in these types and converts it here builds on both unchanged. An
// ill-formed sequence becomes U+FFFD, one per maximal ill-formed subpart, unless the caller asks
// for strict conversion. Safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/win32/WinTypes.h"

namespace win32 {

// A wide text owned and a wide text borrowed, in the units of the Windows API subset.
using WideString = std::basic_string<WCHAR>;
using WideStringView = std::basic_string_view<WCHAR>;

// The text of a zero-terminated wide string; a null pointer gives an empty view.
inline WideStringView WideView(LPCWSTR text) {
  return text == nullptr ? WideStringView() : WideStringView(text);
}

// The number of characters before the terminating null; 0 for a null pointer.
SIZE_T WideLength(LPCWSTR text);

// Like WideLength, but looks at no more than maxChars characters, so it is safe on a buffer
// that may lack a terminator.
SIZE_T WideLengthBounded(LPCWSTR text, SIZE_T maxChars);

// Copies src into dest, truncated to destChars - 1 characters, and always terminates dest
// when destChars > 0. Returns true when the whole of src fitted. A null src is the empty text.
bool WideCopy(LPWSTR dest, SIZE_T destChars, WideStringView src);
bool WideCopy(LPWSTR dest, SIZE_T destChars, LPCWSTR src);

// The UTF-8 form of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(WideStringView utf16);

// The UTF-8 form of a UTF-16 text, or nothing when the text holds an unpaired surrogate.
std::optional<std::string> Utf16ToUtf8Strict(WideStringView utf16);

// The UTF-16 form of a UTF-8 text; ill-formed bytes become U+FFFD.
WideString Utf8ToUtf16(std::string_view utf8);

// The UTF-16 form of a UTF-8 text, or nothing when the text is not well-formed UTF-8.
std::optional<WideString> Utf8ToUtf16Strict(std::string_view utf8);

namespace detail {

// The same 16-bit code units seen as another unit type: no cast where the types agree.
template <typename To, typename From>
To* SameUnits(From* units) {
  static_assert(sizeof(To) == sizeof(From), "both unit types are 16-bit UTF-16 code units");
  if constexpr (std::is_same_v<std::remove_const_t<To>, std::remove_const_t<From>>) {
    return units;
  } else {
    return reinterpret_cast<To*>(units);
  }
}

}  // namespace detail

// Wide text as ICU's UChar (char16_t in C++), for the code that hands text to ICU or lets it
// write into a wide buffer: the identity on Linux, where WCHAR is char16_t; the same units
// reread on Windows.
inline const char16_t* AsUChars(const WCHAR* text) {
  return detail::SameUnits<const char16_t>(text);
}
inline char16_t* AsUChars(WCHAR* text) { return detail::SameUnits<char16_t>(text); }

}  // namespace win32
