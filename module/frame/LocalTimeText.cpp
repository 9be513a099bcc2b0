/*
 * Copies the Windows local clock into a tm and returns what strftime makes of it.
 */
#include "module/frame/LocalTimeText.h"

#include <ctime>
#include <vector>

#include "platform/win32/Time.h"

CString LocalTimeText(const char* format, int capacity) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  std::tm local{};
  local.tm_year = now.wYear - 1900;
  local.tm_mon = now.wMonth - 1;
  local.tm_mday = now.wDay;
  local.tm_wday = now.wDayOfWeek;
  local.tm_hour = now.wHour;
  local.tm_min = now.wMinute;
  local.tm_sec = now.wSecond;
  local.tm_isdst = -1;
  std::vector<char> text(static_cast<std::size_t>(capacity > 0 ? capacity : 1), 0);
  // strftime returns 0 when the text and its terminator do not fit, and the buffer is then
  // unspecified.
  if (std::strftime(text.data(), text.size(), format, &local) == 0) return CString();
  return CString::FromUtf8(text.data());
}
