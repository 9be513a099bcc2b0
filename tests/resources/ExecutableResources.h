// Resource images held by the test program itself: the program exports SendrelResourceImage as
// a resource library does, so FindResourceW and the rest read whatever image a test installs,
// through a null module handle (the executable) as the real API is called. Programs that use
// this are linked with their symbols exported (ENABLE_EXPORTS).
#pragma once

#include <span>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace restest {

// Makes `image` the executable's resource image until the guard goes, which puts back the one
// before; the bytes must outlive the guard.
class ExecutableResources {
 public:
  explicit ExecutableResources(std::span<const BYTE> image);
  ~ExecutableResources();
  ExecutableResources(const ExecutableResources&) = delete;
  ExecutableResources& operator=(const ExecutableResources&) = delete;

 private:
  std::span<const BYTE> previous_;
};

// Appends one RESOURCEHEADER record with numbered type and name, its data and the padding to
// the next DWORD: for tests whose subject is what a resource holds, not the .res layout.
void AppendRecord(std::vector<BYTE>& image, WORD type, WORD name, std::span<const BYTE> data,
                  WORD language = 0x0409);

// An image holding only the marker record that every .res image begins with.
std::vector<BYTE> EmptyImage();

}  // namespace restest
