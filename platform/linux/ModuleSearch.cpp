/*
 * Turns a module name into the path of a file to map. FindModuleFile sorts names into drive paths,
 * other paths and bare names. Drive paths are located and checked before they are mapped to a host
 * path, bare names are tried folder by folder, and other paths pass through unchecked. Refusals
 * come back as an empty path with a readable reason.
 */
#include "platform/linux/ModuleSearch.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "platform/linux/ModuleImage.h"
#include "platform/extras/ErrorText.h"
#include "platform/extras/TextEdges.h"
#include "platform/linux/WindowsPaths.h"

namespace win32 {
namespace {

bool HasSeparator(std::u16string_view name) {
  return name.find_first_of(u"/\\") != std::u16string_view::npos;
}

bool BeginsWithDrive(std::u16string_view name) {
  return name.size() >= 2 && name[1] == u':' &&
         ((name[0] >= u'a' && name[0] <= u'z') || (name[0] >= u'A' && name[0] <= u'Z'));
}

std::vector<std::filesystem::path> SearchFolders() {
  std::vector<std::filesystem::path> folders;
  auto executable = ModuleImage::Executable().path();
  if (!executable.empty()) folders.push_back(executable.parent_path());
  if (const char* list = std::getenv("SENDREL_LIBRARY_PATH"); list != nullptr) {
    std::string_view rest(list);
    while (!rest.empty()) {
      auto end = rest.find(':');
      // For the last folder `end` is npos and substr takes all that remains. The break below is
      // needed then, since npos + 1 wraps to 0 and would remove nothing, looping forever. "/a::/b"
      // gives /a and /b.
      std::string_view folder = rest.substr(0, end);
      if (!folder.empty()) folders.emplace_back(folder);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  return folders;
}

// Why `location` names no module file: missing, a link, or something else than a file.
DWORD ModuleFileRefusal(const PathLocation& location) {
  struct stat status {};
  // Looks the name up relative to the opened folder without following a final link, so a link is
  // seen as a link and refused below, even when it points to a regular file.
  if (::fstatat(location.folder(), location.name(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return ERROR_FILE_NOT_FOUND;
  }
  if (S_ISLNK(status.st_mode)) return ERROR_ACCESS_DENIED;
  return S_ISREG(status.st_mode) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

// A module on a drive, found only through real folders, as every file of a drive is.
std::filesystem::path FindOnDrive(std::u16string_view name, std::string* error) {
  // The view need not end in a null character, which the c_str() calls below supply.
  const std::u16string terminated(name);
  PathLocation location;
  DWORD refusal = LocateWindowsPath(terminated.c_str(), location);
  if (refusal == ERROR_SUCCESS) refusal = ModuleFileRefusal(location);
  if (refusal != ERROR_SUCCESS) {
    *error = Utf16ToUtf8(name) + ": no module file there: " + DescribeError(refusal);
    return {};
  }
  std::filesystem::path mapped = MapToHostPath(terminated.c_str());
  if (mapped.empty()) *error = Utf16ToUtf8(name) + ": the path cannot be mapped to a file";
  return mapped;
}

std::filesystem::path SearchBareName(const std::string& fileName, std::string* error) {
  std::string searched;
  for (const auto& folder : SearchFolders()) {
    std::error_code ignored;
    auto candidate = folder / fileName;
    // Follows links, unlike the check for drives. An error, such as an unreadable folder, counts
    // as no match and the search goes on.
    if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
    searched += (searched.empty() ? "" : ", ") + folder.string();
  }
  *error = fileName + ": no such module in " + (searched.empty() ? "any folder" : searched);
  return {};
}

}  // namespace

std::filesystem::path FindModuleFile(std::u16string_view name, std::string* error) {
  // Both tests are needed: "C:\a.dll" is a drive path, while "C:a.dll" has no separator and is
  // searched as a bare name.
  if (BeginsWithDrive(name) && HasSeparator(name)) return FindOnDrive(name, error);
  std::string utf8 = Utf16ToUtf8(name);
  // Existence is not checked here; a missing file shows up when ModuleImage::Open fails on it.
  if (HasSeparator(name)) return utf8;
  return SearchBareName(utf8, error);
}

}  // namespace win32
