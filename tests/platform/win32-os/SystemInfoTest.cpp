// Time, memory figures and host names: the tick count moves forward with real time, the local
// time is the C library's, the memory figures agree with each other and with the kernel, and
// "localhost" resolves without a network.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "platform/extras/HostNames.h"
#include "platform/win32/Memory.h"
#include "platform/win32/Time.h"
#include "tests/platform/win32-os/ChildProcess.h"

namespace {

// The milliseconds of the boot clock, which counts on while the machine sleeps.
ULONGLONG BootMilliseconds() {
  timespec boot{};
  EXPECT_EQ(clock_gettime(CLOCK_BOOTTIME, &boot), 0);
  return static_cast<ULONGLONG>(boot.tv_sec) * 1000 + static_cast<ULONGLONG>(boot.tv_nsec) / 1000000;
}

// Each reading lies between readings of the boot clock taken around it, however slowly the
// machine runs the test.
TEST(TickCountTest, IsTheBootClockInMilliseconds) {
  const ULONGLONG bootBefore = BootMilliseconds();
  const ULONGLONG ticks64 = GetTickCount64();
  const DWORD ticks = GetTickCount();
  const ULONGLONG bootAfter = BootMilliseconds();
  EXPECT_LE(bootBefore, ticks64);
  EXPECT_LE(ticks64, bootAfter);
  // The 32-bit count is the low half, read a little later; differences stay right across
  // the wrap.
  EXPECT_LE(static_cast<DWORD>(ticks - static_cast<DWORD>(ticks64)),
            static_cast<DWORD>(bootAfter - ticks64));
}

TEST(TickCountTest, MovesForwardWithRealTime) {
  const ULONGLONG before64 = GetTickCount64();
  const DWORD before = GetTickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_GE(static_cast<DWORD>(GetTickCount() - before), 30u);
  EXPECT_GE(GetTickCount64() - before64, 30u);
}

TEST(LocalTimeTest, IsTheCalendarTimeOfTheProcessTimeZone) {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  std::time_t now = std::time(nullptr);
  std::tm expected{};
  localtime_r(&now, &expected);
  EXPECT_EQ(local.wYear, expected.tm_year + 1900);
  EXPECT_EQ(local.wMonth, expected.tm_mon + 1);
  EXPECT_EQ(local.wDayOfWeek, expected.tm_wday);
  EXPECT_GE(local.wDay, 1);
  EXPECT_LE(local.wDay, 31);
  EXPECT_LE(local.wHour, 23);
  EXPECT_LE(local.wMinute, 59);
  EXPECT_LE(local.wSecond, 59);
  EXPECT_LE(local.wMilliseconds, 999);

  // In a child, so the time zone of the test program stays as it was.
  int result = testsupport::RunInChild([] {
    setenv("TZ", "UTC-5", 1);  // five hours east of UTC
    tzset();
    SYSTEMTIME east{};
    SYSTEMTIME utc{};
    GetLocalTime(&east);
    GetSystemTime(&utc);
    int difference = (east.wHour - utc.wHour + 24) % 24;
    return difference == 5 ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
}

unsigned long long MemInfoBytes(const std::string& name) {
  std::ifstream in("/proc/meminfo");
  std::string field;
  unsigned long long kilobytes = 0;
  while (in >> field) {
    if (field == name + ":") {
      in >> kilobytes;
      return kilobytes * 1024;
    }
  }
  return 0;
}

TEST(MemoryStatusTest, FiguresAgreeWithEachOtherAndTheKernel) {
  MEMORYSTATUS status{};
  GlobalMemoryStatus(&status);
  EXPECT_EQ(status.dwLength, sizeof(MEMORYSTATUS));
  EXPECT_LE(status.dwMemoryLoad, 100u);
  EXPECT_EQ(status.dwTotalPhys, MemInfoBytes("MemTotal"));
  EXPECT_GT(status.dwAvailPhys, 0u);
  EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
  EXPECT_EQ(status.dwTotalPageFile, status.dwTotalPhys + MemInfoBytes("SwapTotal"));
  EXPECT_LE(status.dwAvailPageFile, status.dwTotalPageFile);
  EXPECT_GE(status.dwAvailPageFile, status.dwAvailPhys);
  EXPECT_LE(status.dwAvailVirtual, status.dwTotalVirtual);
  GlobalMemoryStatus(nullptr);  // ignored
}

TEST(MemoryStatusTest, VirtualSpaceIsTheAddressSpaceLimit) {
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
  MEMORYSTATUS status{};
  GlobalMemoryStatus(&status);
  if (limit.rlim_cur == RLIM_INFINITY) {
    EXPECT_EQ(status.dwTotalVirtual, SIZE_T{1} << 47);
  }
  const SIZE_T used = status.dwTotalVirtual - status.dwAvailVirtual;

  // Under a limit above what the process already uses, the total is the limit.
  const SIZE_T chosen = used + (SIZE_T{1} << 36);
  if (chosen >= SIZE_T{1} << 47) GTEST_SKIP() << "the process already uses most of its address space";
  int result = testsupport::RunInChild([&] {
    rlimit lowered{chosen, chosen};
    if (setrlimit(RLIMIT_AS, &lowered) != 0) return 2;
    MEMORYSTATUS limited{};
    GlobalMemoryStatus(&limited);
    if (limited.dwTotalVirtual != chosen) return 3;
    return limited.dwAvailVirtual > 0 && limited.dwAvailVirtual < chosen ? 0 : 4;
  });
  EXPECT_EQ(result, 0);
}

TEST(HostNamesTest, LocalhostResolvesWithoutANetwork) {
  for (const char* name : {"localhost", "LOCALHOST", "localhost."}) {
    std::string official = "unchanged";
    ASSERT_TRUE(win32::LookUpOfficialHostName(name, official)) << name;
    EXPECT_FALSE(official.empty());
    EXPECT_NE(official, "unchanged");
  }
}

TEST(HostNamesTest, NothingToLookUpLeavesTheAnswerAlone) {
  std::string official = "unchanged";
  EXPECT_FALSE(win32::LookUpOfficialHostName(nullptr, official));
  EXPECT_FALSE(win32::LookUpOfficialHostName("", official));
  // Names under .invalid never resolve.
  EXPECT_FALSE(win32::LookUpOfficialHostName("no-such-host.invalid", official));
  EXPECT_EQ(official, "unchanged");
}

}  // namespace
