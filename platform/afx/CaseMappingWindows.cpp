#include "platform/afx/CaseMapping.h"

#include "platform/win32/WinTypes.h"

namespace afx {
namespace {

// The text mapped by LCMapStringEx in the invariant locale, so the result is the same on every
// machine; the text unchanged if the platform cannot map it.
win32::WideString MapInvariant(const win32::WideString& text, DWORD flags) {
  if (text.empty()) return text;
  const int length = static_cast<int>(text.size());
  int needed = LCMapStringEx(LOCALE_NAME_INVARIANT, flags, text.data(), length, nullptr, 0,
                             nullptr, nullptr, 0);
  if (needed <= 0) return text;
  win32::WideString mapped(static_cast<std::size_t>(needed), WCHAR());
  int written = LCMapStringEx(LOCALE_NAME_INVARIANT, flags, text.data(), length, mapped.data(),
                              needed, nullptr, nullptr, 0);
  if (written <= 0) return text;
  mapped.resize(static_cast<std::size_t>(written));
  return mapped;
}

}  // namespace

bool IsWhiteSpace(WCHAR ch) {
  WORD type = 0;
  return GetStringTypeW(CT_CTYPE1, &ch, 1, &type) && (type & C1_SPACE) != 0;
}

win32::WideString ToUpperCase(const win32::WideString& text) {
  return MapInvariant(text, LCMAP_UPPERCASE);
}

win32::WideString ToLowerCase(const win32::WideString& text) {
  return MapInvariant(text, LCMAP_LOWERCASE);
}

// Windows folds case for comparisons by mapping to upper case, then to lower case, so that
// characters with several cased forms (sigma, the Kelvin sign) meet in one.
win32::WideString FoldCase(const win32::WideString& text) {
  return ToLowerCase(ToUpperCase(text));
}

}  // namespace afx
