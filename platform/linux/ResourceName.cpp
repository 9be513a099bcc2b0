/*
 * Turns API name arguments into a ResourceName, a number or a text, and compares two such names.
 */
#include "platform/linux/ResourceName.h"

#include <algorithm>

namespace win32 {
namespace {

WCHAR UpperAscii(WCHAR c) {
  return c >= _T('a') && c <= _T('z') ? static_cast<WCHAR>(c - 0x20) : c;
}

std::optional<WORD> DecimalNumber(const WCHAR* digits) {
  if (*digits == 0) return std::nullopt;
  DWORD value = 0;
  for (; *digits != 0; ++digits) {
    if (*digits < _T('0') || *digits > _T('9')) return std::nullopt;
    value = value * 10 + static_cast<DWORD>(*digits - _T('0'));
    // Tested after each digit, so value cannot overflow: "#65535" passes, while "#65536" fails on
    // its last digit.
    if (value > 0xFFFF) return std::nullopt;
  }
  return static_cast<WORD>(value);
}

}  // namespace

std::optional<ResourceName> ResourceNameOf(LPCWSTR argument) {
  // This test has to come first: a MAKEINTRESOURCE value is no address, and reading argument[0]
  // would dereference it.
  if (IS_INTRESOURCE(argument)) {
    return ResourceName::Number(static_cast<WORD>(reinterpret_cast<UINT_PTR>(argument)));
  }
  if (argument[0] == _T('#')) {
    auto number = DecimalNumber(argument + 1);
    if (!number) return std::nullopt;
    return ResourceName::Number(*number);
  }
  if (argument[0] == 0) return std::nullopt;
  return ResourceName::Named(ResourceText(argument));
}

bool ResourceNamesMatch(const ResourceName& stored, const ResourceName& wanted) {
  // When only one side has an ordinal the optionals differ, so the number 7 never matches the text
  // "7".
  if (stored.ordinal || wanted.ordinal) return stored.ordinal == wanted.ordinal;
  return std::equal(stored.text.begin(), stored.text.end(), wanted.text.begin(), wanted.text.end(),
                    [](WCHAR a, WCHAR b) { return UpperAscii(a) == UpperAscii(b); });
}

}  // namespace win32
