#include "platform/linux/WindowsPaths.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/StateDirectories.h"
#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

// The components below the drive root, with "." dropped and ".." applied; nothing when ".."
// would climb above the root.
std::optional<std::vector<std::string>> ResolveBelowRoot(std::string_view rest) {
  std::vector<std::string> components;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    std::string_view component = rest.substr(start, end - start);
    if (component == "..") {
      if (components.empty()) return std::nullopt;
      components.pop_back();
    } else if (!component.empty() && component != ".") {
      components.emplace_back(component);
    }
    start = end + 1;
  }
  return components;
}

// Makes the folder when missing, readable by the owner only; true when it exists afterwards.
bool EnsureOwnerOnlyFolder(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  std::error_code error;
  return errno == EEXIST && std::filesystem::is_directory(folder, error);
}

std::filesystem::path DriveFolder(char letter) {
  std::filesystem::path drives;
  try {
    drives = SendrelDataDirectory() / "drives";
  } catch (const std::exception&) {
    return {};
  }
  char folder[2] = {static_cast<char>(letter | 0x20), '\0'};  // ASCII lower case
  std::filesystem::path drive = drives / folder;
  if (!EnsureOwnerOnlyFolder(drives) || !EnsureOwnerOnlyFolder(drive)) return {};
  return drive;
}

}  // namespace

std::filesystem::path MapToHostPath(LPCWSTR windowsPath) {
  if (windowsPath == nullptr) return {};
  std::optional<std::string> path = Utf16ToUtf8Strict(windowsPath);
  if (!path || path->empty()) return {};
  if (!HasDrive(*path)) return std::filesystem::path(*path);

  auto components = ResolveBelowRoot(std::string_view(*path).substr(2));
  if (!components) return {};
  std::filesystem::path mapped = DriveFolder((*path)[0]);
  if (mapped.empty()) return {};
  for (const std::string& component : *components) mapped /= component;
  return mapped;
}

}  // namespace win32
