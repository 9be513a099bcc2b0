// One run of the directory_lists harness: which directory the path browse's listing asks of
// kFuzzSystem, then the host script that answers it (QZLSLDIR, once or, for a long list, twice).
// The harness and the seed maker share it.
//
// Layout: one byte, the row of kDirectories (taken modulo its size).
#pragma once

#include <array>
#include <cstdint>

#include "fuzz/support/FuzzInput.h"
#include "platform/extras/TextEdges.h"

namespace fuzzing {

// The root, directories of the sample tree, and two the sample host does not have.
inline constexpr std::array<const char16_t*, 5> kDirectories = {
    u"/", u"/data", u"/data/finance", u"/nowhere/at/all",
    u"/a-path-that-is-longer-than-short-ones-and-deep/x/y/z"};

struct DirectoryListCase {
  std::uint8_t directory = 0;

  static DirectoryListCase Read(FuzzInput& input);
  void Write(FuzzInputWriter& output) const;
};

// Lists the directory through the console library's listing and checks what it promises.
// REQUIRES: the program-call component is connected to the run's host.
void RunDirectoryListCase(const DirectoryListCase& run);

}  // namespace fuzzing
