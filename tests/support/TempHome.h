// A temporary SENDREL_HOME for the lifetime of the object: created empty, made current,
// removed with everything in it when the object goes, and the previous value restored.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/ScopedEnvironment.h"

namespace testsupport {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  ScopedEnvironment home_;
};

// Makes a fresh, empty folder under the test scratch area; the caller removes it.
std::filesystem::path MakeScratchFolder(const std::string& prefix);

}  // namespace testsupport
