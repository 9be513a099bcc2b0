// The subdirectories of one directory of a host system, as the path browse lists them through
// the simulated host's "QSYS/QZLSLDIR" in format ZLSD0100. A first call takes a receiver of a
// few entries; when the host counts more, a second call takes a receiver sized for all of them,
// so a list longer than a record array can count (65535) is refused as the component refuses
// others.
#pragma once

#include <vector>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

struct ConsoleDirectoryEntry {
  win32::WideString name;   // the last step of its path
  int subdirectories = 0;   // how many subdirectories it has itself
};

enum class ConsoleDirectoryListing {
  kListed,
  kNotFound,  // the system has no such directory
  kFailed,    // the host could not be asked or answered nonsense; the text says why
};

// Lists the subdirectories of `directory` ("/" or "/data/new") on the system, in the host's
// order (by name), into *entries. *failureText gets a readable reason for kNotFound and kFailed;
// the thread's latest failure (PcLastFailure.h) holds it too for kFailed.
ConsoleDirectoryListing ConsoleListDirectories(LPCWSTR system, win32::WideStringView directory,
                                               std::vector<ConsoleDirectoryEntry>* entries,
                                               win32::WideString* failureText);
