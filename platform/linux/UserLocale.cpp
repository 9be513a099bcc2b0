/*
 * Turns the environment's locale variables into the ICU locale used for dates and times: the first
 * variable that holds text gives a name, which is trimmed and then built into a locale with its
 * calendar fixed.
 */
#include "platform/linux/UserLocale.h"

#include <array>
#include <optional>

#include "platform/extras/TextEdges.h"
#include "platform/win32/Environment.h"

namespace win32 {
namespace {

constexpr std::array<const WCHAR*, 3> kLocaleVariables = {u"LC_ALL", u"LC_TIME", u"LANG"};

std::optional<std::string> Variable(LPCWSTR name) {
  // The first call asks for the size with the terminator, the second returns the length without
  // it: "de_DE" gives 6, then 5. A result of needed or more means the value grew between the
  // calls.
  const DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
  if (needed == 0) return std::nullopt;
  WideString value(needed, 0);
  const DWORD copied = GetEnvironmentVariableW(name, value.data(), needed);
  if (copied == 0 || copied >= needed) return std::nullopt;
  value.resize(copied);
  return Utf16ToUtf8(value);
}

// "de_DE.UTF-8@euro" -> "de_DE".
std::string WithoutCodesetAndModifier(const std::string& name) {
  return name.substr(0, name.find_first_of(".@"));
}

}  // namespace

std::string UserTimeLocaleName() {
  for (LPCWSTR variable : kLocaleVariables) {
    std::optional<std::string> value = Variable(variable);
    if (!value || value->empty()) continue;
    const std::string name = WithoutCodesetAndModifier(*value);
    // "C.UTF-8" is already cut to "C" here. A name that trims to nothing also settles on en_US,
    // without trying the next variable.
    if (name.empty() || name == "C" || name == "POSIX") return "en_US";
    return name;
  }
  return "en_US";
}

icu::Locale UserTimeLocale() {
  icu::Locale locale(UserTimeLocaleName().c_str());
  if (locale.isBogus()) locale = icu::Locale("en_US");
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", status);
  return locale;
}

}  // namespace win32
