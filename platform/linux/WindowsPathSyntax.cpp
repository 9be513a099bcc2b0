/*
 * Turns a Windows path into a drive letter and a list of UTF-8 names by text alone.
 * ParseWindowsPath picks the form from the first characters, testing for two leading separators
 * before a drive prefix. The forms that name a drive all end in ResolveNames, which fills the
 * list. Names gathered before an error can remain in the result, so it counts only with
 * ERROR_SUCCESS.
 */
#include "platform/linux/WindowsPathSyntax.h"

#include <optional>
#include <string_view>

#include "platform/extras/TextEdges.h"
#include "platform/win32/Files.h"

namespace win32 {
namespace {

constexpr char kCurrentDrive = 'c';

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Takes ASCII letters only, since setting bit 0x20 changes other characters too: 'C' (0x43)
// becomes 'c' (0x63).
char LowerCaseLetter(char16_t letter) {
  return static_cast<char>(letter | 0x20);
}

// Accepts any character before the colon, so "1:\x" is refused as an unknown drive and not as a
// bad name.
bool BeginsWithDrive(std::u16string_view path) {
  return path.size() >= 2 && path[1] == u':';
}

bool AllowedInName(char16_t c) {
  return c >= 0x20 && std::u16string_view(u"<>:\"|?*").find(c) == std::u16string_view::npos;
}

// `upper` must already be in upper case, because only `text` is folded.
bool EqualsIgnoringAsciiCase(std::u16string_view text, std::u16string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    char16_t c = text[at] >= u'a' && text[at] <= u'z' ? text[at] - 0x20 : text[at];
    if (c != upper[at]) return false;
  }
  return true;
}

// The names below the root in `rest`, with "." dropped and ".." applied.
DWORD ResolveNames(std::u16string_view rest, std::vector<std::string>& names) {
  names.clear();
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::u16string_view name = rest.substr(0, end);
    // The last name has no separator after it, and remove_prefix must not go past the end.
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    if (name.empty() || name == u".") continue;
    if (name == u"..") {
      if (!names.empty()) names.pop_back();  // at the root, ".." stays there
      continue;
    }
    // Checked before a later ".." can drop the name, so "a?\..\b" is refused although only "b"
    // would remain.
    for (char16_t c : name) {
      if (!AllowedInName(c)) return ERROR_INVALID_NAME;
    }
    std::optional<std::string> utf8 = Utf16ToUtf8Strict(name);
    if (!utf8) return ERROR_INVALID_NAME;
    names.push_back(std::move(*utf8));
  }
  return ERROR_SUCCESS;
}

// "c:" and what follows it.
DWORD ParseDrivePath(std::u16string_view path, DrivePath& parsed) {
  if (!IsAsciiLetter(path[0])) return ERROR_PATH_NOT_FOUND;  // no such drive can exist
  parsed.drive = LowerCaseLetter(path[0]);
  return ResolveNames(path.substr(2), parsed.names);
}

// What follows "\\?\" or "\\.\": a drive path, a network path, or a device.
DWORD ParseDeviceNamespace(std::u16string_view rest, DrivePath& parsed) {
  // A separator or the end must follow the colon here: "\\?\c:x" falls through to
  // ERROR_FILE_NOT_FOUND, while plain "c:x" is a drive path.
  if (BeginsWithDrive(rest) && (rest.size() == 2 || IsSeparator(rest[2]))) {
    return ParseDrivePath(rest, parsed);
  }
  if (rest.size() >= 3 && EqualsIgnoringAsciiCase(rest.substr(0, 3), u"UNC") &&
      (rest.size() == 3 || IsSeparator(rest[3]))) {
    return ERROR_BAD_NETPATH;
  }
  return ERROR_FILE_NOT_FOUND;
}

// A path that begins with two separators.
DWORD ParseDoubleSeparatorPath(std::u16string_view path, DrivePath& parsed) {
  const bool deviceNamespace =
      path.size() >= 4 && (path[2] == u'?' || path[2] == u'.') && IsSeparator(path[3]);
  if (deviceNamespace) return ParseDeviceNamespace(path.substr(4), parsed);
  return ERROR_BAD_NETPATH;
}

}  // namespace

DWORD ParseWindowsPath(LPCWSTR windowsPath, DrivePath& parsed) {
  parsed = DrivePath{};
  if (windowsPath == nullptr || *windowsPath == 0) return ERROR_PATH_NOT_FOUND;
  const std::u16string_view path(windowsPath);
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    return ParseDoubleSeparatorPath(path, parsed);
  }
  if (BeginsWithDrive(path)) return ParseDrivePath(path, parsed);
  // Root-relative and relative paths alike: the current folder is the current drive's root.
  parsed.drive = kCurrentDrive;
  // The empty name before a leading separator is skipped, so "\x" and "x" both give {"x"}.
  return ResolveNames(path, parsed.names);
}

}  // namespace win32
