// A private SENDREL_HOME for one harness process, so a fuzzer's registry writes never reach a
// user's real state: a fresh folder under SENDREL_TEST_TMP (as the tests have it), else under
// /dev/shm (the registry commits every write, which is cheap in memory), else the system's
// temporary folder. Removed with everything in it when the object goes.
#pragma once

#include <filesystem>

namespace fuzzing {

class FuzzHome {
 public:
  FuzzHome();
  ~FuzzHome();
  FuzzHome(const FuzzHome&) = delete;
  FuzzHome& operator=(const FuzzHome&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace fuzzing
