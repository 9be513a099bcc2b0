// A temporary SENDREL_HOME for the lifetime of the object: created empty, made current,
// removed with everything in it when the object goes, and the previous value restored.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/ScopedEnvironment.h"

namespace testsupport {

// Makes a fresh, empty folder under the test scratch area; the caller removes it.
std::filesystem::path MakeScratchFolder(const std::string& prefix);

// A fresh, empty folder under the test scratch area that is removed with everything in it when
// the object goes, on every way out (a constructor that throws after making it included).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix) : path_(MakeScratchFolder(prefix)) {}
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TempHome {
 public:
  TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
  ScopedEnvironment home_;  // restored before the folder goes
};

}  // namespace testsupport
