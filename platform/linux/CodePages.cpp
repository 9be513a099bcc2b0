/*
 * Reads the ANSI code page from an environment variable, and answers the default unless the whole
 * value is a decimal number from 1 to 65535.
 */
#include "platform/win32/CodePages.h"

#include <charconv>
#include <string>

#include "platform/extras/TextEdges.h"
#include "platform/win32/Environment.h"

namespace {

constexpr DWORD kLongestSetting = 16;

}  // namespace

UINT GetACP() {
  const win32::WideString name = win32::Utf8ToUtf16(kAnsiCodePageVariable);
  WCHAR value[kLongestSetting] = {};
  const DWORD length = GetEnvironmentVariableW(name.c_str(), value, kLongestSetting);
  // For a value that does not fit, GetEnvironmentVariableW returns the size it needs, so 15
  // characters is the longest value read.
  if (length == 0 || length >= kLongestSetting) return kDefaultAnsiCodePage;
  const std::string digits = win32::Utf16ToUtf8(win32::WideString(value, length));
  unsigned codePage = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), codePage);
  if (error != std::errc{} || end != digits.data() + digits.size() || codePage == 0 ||
      codePage > 65535) {
    return kDefaultAnsiCodePage;
  }
  return codePage;
}
