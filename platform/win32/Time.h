// Time as Windows hands it out: the milliseconds since the system started (a 32-bit count that
// wraps after 49.7 days, and its 64-bit form), and the current date and time broken into a
// SYSTEMTIME, local or UTC. The system start counts time spent suspended (CLOCK_BOOTTIME), as
// Windows' tick count does. Safe from any thread.
#pragma once

#include <cstdint>

#include "platform/win32/WinTypes.h"

using ULONGLONG = std::uint64_t;

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;  // 1 = January
  WORD wDayOfWeek;  // 0 = Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// Milliseconds since the system started, modulo 2^32; never goes back except by that wrap.
DWORD GetTickCount();

// Milliseconds since the system started.
ULONGLONG GetTickCount64();

// The current local date and time (the time zone of the process's TZ setting).
void GetLocalTime(LPSYSTEMTIME time);

// The current date and time in UTC.
void GetSystemTime(LPSYSTEMTIME time);
