// The machine's memory figures in the form of Windows' GlobalMemoryStatus. Physical memory is
// the total and the available memory the kernel reports (/proc/meminfo MemTotal and
// MemAvailable, else sysinfo). The "page file" is physical memory plus swap, as on Windows
// where the commit limit covers both. The virtual address space is the process's address-space
// limit (RLIMIT_AS) when it has one, else the 128 TiB (2^47 bytes) of user space of a 64-bit
// process; the available part is that total less the process's current size (VmSize in
// /proc/self/status), never below zero. Safe from any thread.
#pragma once

#include "platform/win32/WinTypes.h"

struct MEMORYSTATUS {
  DWORD dwLength;       // sizeof(MEMORYSTATUS)
  DWORD dwMemoryLoad;   // percent of physical memory in use, 0 to 100
  SIZE_T dwTotalPhys;   // bytes
  SIZE_T dwAvailPhys;
  SIZE_T dwTotalPageFile;
  SIZE_T dwAvailPageFile;
  SIZE_T dwTotalVirtual;
  SIZE_T dwAvailVirtual;
};
using LPMEMORYSTATUS = MEMORYSTATUS*;

// Fills `status` with the current figures (all in bytes); fields whose source cannot be read
// are 0. A null pointer is ignored.
void GlobalMemoryStatus(LPMEMORYSTATUS status);
