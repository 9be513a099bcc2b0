#include "platform/win32/Time.h"

#include <ctime>

namespace {

ULONGLONG Milliseconds(const timespec& moment) {
  return static_cast<ULONGLONG>(moment.tv_sec) * 1000u +
         static_cast<ULONGLONG>(moment.tv_nsec) / 1000000u;
}

// Fills `out` from a broken-down time and the milliseconds of the second.
void Fill(const std::tm& parts, long nanoseconds, LPSYSTEMTIME out) {
  out->wYear = static_cast<WORD>(parts.tm_year + 1900);
  out->wMonth = static_cast<WORD>(parts.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
  out->wDay = static_cast<WORD>(parts.tm_mday);
  out->wHour = static_cast<WORD>(parts.tm_hour);
  out->wMinute = static_cast<WORD>(parts.tm_min);
  // A leap second (60) is reported as the last second of the minute, as SYSTEMTIME has no room.
  out->wSecond = static_cast<WORD>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
  out->wMilliseconds = static_cast<WORD>(nanoseconds / 1000000);
}

void Now(bool local, LPSYSTEMTIME out) {
  if (out == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm parts{};
  bool converted = local ? localtime_r(&now.tv_sec, &parts) != nullptr
                         : gmtime_r(&now.tv_sec, &parts) != nullptr;
  if (!converted) {
    *out = SYSTEMTIME{1601, 1, 1, 1, 0, 0, 0, 0};  // the Windows epoch, for a clock past any calendar
    return;
  }
  Fill(parts, now.tv_nsec, out);
}

}  // namespace

ULONGLONG GetTickCount64() {
  timespec sinceBoot{};
  if (clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) clock_gettime(CLOCK_MONOTONIC, &sinceBoot);
  return Milliseconds(sinceBoot);
}

DWORD GetTickCount() {
  return static_cast<DWORD>(GetTickCount64());
}

void GetLocalTime(LPSYSTEMTIME time) {
  Now(true, time);
}

void GetSystemTime(LPSYSTEMTIME time) {
  Now(false, time);
}
