/*
 * Makes a uniquely named folder when the object is built, points SENDREL_HOME at it for the whole
 * process, and deletes the folder along with the object.
 */
#include "fuzz/support/FuzzHome.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fuzzing {
namespace {

std::filesystem::path ScratchBase() {
  if (const char* scratch = std::getenv("SENDREL_TEST_TMP"); scratch != nullptr && *scratch) {
    return scratch;
  }
  if (access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

std::filesystem::path MakeFolder() {
  std::filesystem::path base = ScratchBase();
  std::filesystem::create_directories(base);
  std::string pattern = (base / "sendrel-fuzz-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated copy
  // of the pattern.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make a folder like " + pattern);
  }
  return std::filesystem::path(name.data());
}

}  // namespace

FuzzHome::FuzzHome() : path_(MakeFolder()) {
  if (setenv("SENDREL_HOME", path_.c_str(), 1) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot set SENDREL_HOME");
  }
}

FuzzHome::~FuzzHome() {
  // With the error_code overload a failed removal is reported here instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace fuzzing
