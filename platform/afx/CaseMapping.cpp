/*
 * Answers CString's questions about white space and letter case from ICU's character data. The
 * three case functions each pass a one-character ICU mapping to a shared loop, which decodes
 * UTF-16, maps and encodes again. One code point always gives one code point, so a sharp s stays
 * as it is in upper case and does not become SS.
 */
#include "platform/afx/CaseMapping.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace afx {
namespace {

// Calls mapping on every code point of text, pairing surrogates, and returns the result.
template <typename Mapping>
win32::WideString MapCodePoints(const win32::WideString& text, Mapping mapping) {
  win32::WideString mapped;
  mapped.reserve(text.size());
  int32_t length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 codePoint;
    // Moves i past one or two units, so the loop header has no increment; an unpaired surrogate
    // comes out as its own value.
    U16_NEXT(win32::AsUChars(text.data()), i, length, codePoint);
    UChar32 result = mapping(codePoint);
    if (U_IS_BMP(result)) {
      mapped.push_back(static_cast<WCHAR>(result));
    } else {
      mapped.push_back(U16_LEAD(result));
      mapped.push_back(U16_TRAIL(result));
    }
  }
  return mapped;
}

}  // namespace

bool IsWhiteSpace(WCHAR ch) { return u_isUWhiteSpace(ch); }

win32::WideString ToUpperCase(const win32::WideString& text) {
  return MapCodePoints(text, [](UChar32 c) { return u_toupper(c); });
}

win32::WideString ToLowerCase(const win32::WideString& text) {
  return MapCodePoints(text, [](UChar32 c) { return u_tolower(c); });
}

win32::WideString FoldCase(const win32::WideString& text) {
  return MapCodePoints(text, [](UChar32 c) { return u_foldCase(c, U_FOLD_CASE_DEFAULT); });
}

}  // namespace afx
