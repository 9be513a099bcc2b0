/*
 * Fills MEMORYSTATUS from Linux sources. RAM and swap come from sysinfo, with /proc/meminfo
 * replacing the RAM figures where it can be read; the virtual range comes from the address space
 * limit less the process's VmSize. The sums run in 64-bit bytes and are narrowed to SIZE_T when
 * stored.
 */
#include "platform/win32/Memory.h"

#include <sys/resource.h>
#include <sys/sysinfo.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t kUserAddressSpace = std::uint64_t{1} << 47;

// The figure of a "Name:   1234 kB" line of a /proc file, in bytes.
std::optional<std::uint64_t> ProcFigure(const char* file, std::string_view name) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // The colon makes the name match as a whole: "Mem" does not find "MemTotal:". The length test
    // comes first so that line[name.size()] exists.
    if (line.size() <= name.size() || line.compare(0, name.size(), name) != 0 ||
        line[name.size()] != ':') {
      continue;
    }
    std::istringstream fields(line.substr(name.size() + 1));
    std::uint64_t kilobytes = 0;
    if (fields >> kilobytes) return kilobytes * 1024;
    return std::nullopt;
  }
  return std::nullopt;
}

struct Physical {
  std::uint64_t total = 0;
  std::uint64_t available = 0;
  std::uint64_t swapTotal = 0;
  std::uint64_t swapFree = 0;
};

Physical ReadPhysical() {
  Physical figures;
  struct sysinfo info {};
  if (sysinfo(&info) == 0) {
    const std::uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    figures.total = info.totalram * unit;
    figures.available = (info.freeram + info.bufferram) * unit;
    figures.swapTotal = info.totalswap * unit;
    figures.swapFree = info.freeswap * unit;
  }
  // MemAvailable counts the page cache that can be reclaimed, which sysinfo does not.
  if (auto total = ProcFigure("/proc/meminfo", "MemTotal")) figures.total = *total;
  if (auto available = ProcFigure("/proc/meminfo", "MemAvailable")) figures.available = *available;
  // The two figures can come from different sources; the cap keeps the subtraction for
  // dwMemoryLoad from wrapping around.
  if (figures.available > figures.total) figures.available = figures.total;
  return figures;
}

std::uint64_t AddressSpaceLimit() {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < kUserAddressSpace) {
    return limit.rlim_cur;
  }
  return kUserAddressSpace;
}

SIZE_T AsSize(std::uint64_t bytes) {
  return static_cast<SIZE_T>(bytes);
}

}  // namespace

void GlobalMemoryStatus(LPMEMORYSTATUS status) {
  if (status == nullptr) return;
  const Physical physical = ReadPhysical();
  const std::uint64_t virtualTotal = AddressSpaceLimit();
  const std::uint64_t used = ProcFigure("/proc/self/status", "VmSize").value_or(0);

  status->dwLength = sizeof(MEMORYSTATUS);
  // Percent in use, rounded down: 8 GiB with 3 GiB available gives 500 / 8 = 62. An unknown total
  // reports 0 instead of dividing by it.
  status->dwMemoryLoad =
      physical.total == 0
          ? 0
          : static_cast<DWORD>((physical.total - physical.available) * 100 / physical.total);
  status->dwTotalPhys = AsSize(physical.total);
  status->dwAvailPhys = AsSize(physical.available);
  status->dwTotalPageFile = AsSize(physical.total + physical.swapTotal);
  status->dwAvailPageFile = AsSize(physical.available + physical.swapFree);
  status->dwTotalVirtual = AsSize(virtualTotal);
  // VmSize may exceed the limit, for instance after it was lowered, so the unsigned difference is
  // held at 0.
  status->dwAvailVirtual = AsSize(used < virtualTotal ? virtualTotal - used : 0);
}
