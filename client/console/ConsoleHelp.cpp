/*
 * Finds the console's help file and opens a topic of it in the matching viewer. ConsoleShowHelp
 * gets the path from ConsoleHelpFile on each call, and IsCompiledHelp decides by the file's
 * extension which viewer receives it.
 */
#include "client/console/ConsoleHelp.h"

#include "client/console/ConsoleFileName.h"
#include "client/core/CoreResourceDirectory.h"
#include "client/core/CoreUserSettings.h"
#include "platform/win32/Help.h"

namespace {

constexpr DWORD kDirectoryChars = 256;

win32::WideString ResourceDirectory() {
  WCHAR directory[kDirectoryChars] = {};
  DWORD length = 0;
  if (CoreGetResourceDirectory(0, directory, kDirectoryChars, &length, 0) != 0) return {};
  return win32::WideString(directory, length);
}

bool IsCompiledHelp(win32::WideStringView file) {
  constexpr win32::WideStringView kExtension = _T(".chm");
  const win32::WideString name = ConsoleFileNameOfPath(file);
  // Without this test the unsigned subtraction below would wrap for a name shorter than the
  // extension.
  if (name.size() < kExtension.size()) return false;
  const win32::WideStringView tail = win32::WideStringView(name).substr(name.size() - kExtension.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    WCHAR c = tail[i];
    // Folds only A to Z, so the result does not depend on the locale.
    if (c >= _T('A') && c <= _T('Z')) c = static_cast<WCHAR>(c - _T('A') + _T('a'));
    if (c != kExtension[i]) return false;
  }
  return true;
}

}  // namespace

win32::WideString ConsoleHelpFile() {
  auto configured = clientcore::ReadConsoleText(kHelpSettingsKey, kHelpFileValue);
  // An empty setting counts as none and leads to the resource directory.
  if (configured && !configured->empty()) return *configured;
  win32::WideString directory = ResourceDirectory();
  if (directory.empty()) return {};
  return directory + kConsoleHelpFileName;
}

BOOL ConsoleShowHelp(HWND owner, DWORD topic) {
  const win32::WideString file = ConsoleHelpFile();
  if (file.empty()) return FALSE;
  if (IsCompiledHelp(file)) return HtmlHelpW(owner, file.c_str(), HH_HELP_CONTEXT, topic) != nullptr;
  return WinHelpW(owner, file.c_str(), HELP_CONTEXT, topic);
}
