#include "console/ProgramEdges.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <memory>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace {

// CommandLineToArgvW's array, freed with LocalFree.
struct LocalFreeDeleter {
  void operator()(LPWSTR* words) const { LocalFree(words); }
};

}  // namespace

// The narrow argv holds the words in the ANSI code page, which cannot hold every name: the wide
// command line can.
std::vector<std::string> CommandWords(int, char**) {
  int count = 0;
  std::unique_ptr<LPWSTR, LocalFreeDeleter> words(CommandLineToArgvW(GetCommandLineW(), &count));
  std::vector<std::string> utf8;
  if (words == nullptr) return utf8;
  for (int i = 1; i < count; ++i) utf8.push_back(win32::Utf16ToUtf8(win32::WideView(words.get()[i])));
  return utf8;
}

std::optional<std::string> EnvironmentText(const char* name) {
  const win32::WideString wideName = win32::Utf8ToUtf16(name);
  const DWORD needed = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (needed == 0) return std::nullopt;
  win32::WideString value(needed, WCHAR());
  const DWORD copied = GetEnvironmentVariableW(wideName.c_str(), value.data(), needed);
  if (copied >= needed) return std::nullopt;  // changed meanwhile
  value.resize(copied);
  return win32::Utf16ToUtf8(value);
}

void PrepareStandardStreams() {
  for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  // A console window shows the bytes as UTF-8 only when told to; pipes take them as they are.
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
}
