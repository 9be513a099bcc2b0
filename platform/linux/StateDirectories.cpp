/*
 * Works out a per-user folder from the environment and creates it if needed before handing back
 * its path. Both public functions go through Resolve and differ in the XDG variable and the
 * default below HOME.
 */
#include "platform/linux/StateDirectories.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace win32 {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  return value;
}

std::filesystem::path UserHome() {
  auto home = FromEnvironment("HOME");
  if (home.empty()) throw std::runtime_error("neither SENDREL_HOME nor HOME is set");
  return home;
}

// Creates the folder (and its parents) readable by the owner only.
std::filesystem::path Ensure(std::filesystem::path folder) {
  std::error_code error;
  // The answer is true when a folder was made, so one that already exists keeps its permissions.
  if (std::filesystem::create_directories(folder, error)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
  }
  return folder;
}

std::filesystem::path Resolve(const char* xdgVariable, const char* xdgDefault) {
  // This folder is used as it is, with no further level added, so data and settings then share it.
  if (auto home = FromEnvironment("SENDREL_HOME"); !home.empty()) return Ensure(home);
  auto base = FromEnvironment(xdgVariable);
  // HOME is read at this point alone, so leaving it unset does no harm when either variable above
  // has a value.
  if (base.empty()) base = UserHome() / xdgDefault;
  return Ensure(base / "sendrel");
}

}  // namespace

std::filesystem::path SendrelDataDirectory() {
  return Resolve("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path SendrelConfigDirectory() {
  return Resolve("XDG_CONFIG_HOME", ".config");
}

}  // namespace win32
