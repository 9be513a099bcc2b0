/*
 * Makes uniquely named scratch folders and removes them, and points SENDREL_HOME at one for a
 * TempHome's lifetime.
 */
#include "tests/support/TempHome.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

std::filesystem::path MakeScratchFolder(const std::string& prefix) {
  std::filesystem::path base = std::filesystem::temp_directory_path();
  // An empty variable counts as unset and leaves the system's temporary folder.
  if (const char* scratch = std::getenv("SENDREL_TEST_TMP"); scratch != nullptr && *scratch) {
    base = scratch;
  }
  std::filesystem::create_directories(base);
  std::string pattern = (base / (prefix + "-XXXXXX")).string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
  return std::filesystem::path(buffer.data());
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TempHome::TempHome() : folder_("home"), home_("SENDREL_HOME", folder_.path().c_str()) {}

}  // namespace testsupport
