#include "module/frame/TraceSetup.h"

#include <cstring>
#include <memory>
#include <vector>

#include "module/frame/LocalTimeText.h"
#include "platform/afx/CDumpContext.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Registry.h"
#include "platform/win32/Time.h"

namespace {

constexpr const WCHAR* kTraceKey =
    _T("Software\\Orvane\\Quillon Express\\Internal Components\\Fathomdesk\\Trace");
constexpr DWORD kTracingOn = 0x1;
constexpr DWORD kSetFlagBit = 0x4;
constexpr DWORD kListedModulesOnly = 0x8;
constexpr DWORD kDefaultTextCharacters = 260;
constexpr int kModuleListGrowth = 10;

// The process-wide trace state, made on the first call and kept, never reset or released,
// until the module is unloaded; a host that hands the sink on keeps the module loaded while the
// sink is in use.
struct TraceState {
  DWORD startTick = 0;
  CStringArray modules;
  CFile file;
  bool configurationRead = false;
  bool tracingOn = false;
  DWORD flags = 0;
  bool allModules = true;
  std::unique_ptr<CDumpContext> sink;

  TraceState() : startTick(GetTickCount()) { modules.SetSize(0, kModuleListGrowth); }
};

TraceState& State() {
  static TraceState state;
  return state;
}

// The value's data as wide characters (a 32-bit number as its decimal digits). The buffer has
// as many characters as the value has bytes, so it always ends in at least one zero.
LONG ReadValueAsText(HKEY key, LPCWSTR name, std::vector<WCHAR>& text) {
  text.clear();
  DWORD type = 0;
  DWORD size = 0;
  LONG status = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
  if (status != ERROR_SUCCESS) return status;
  std::vector<WCHAR> buffer(size == 0 ? kDefaultTextCharacters : size + 1, 0);
  DWORD bytes = static_cast<DWORD>((buffer.size() - 1) * sizeof(WCHAR));
  status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()),
                            &bytes);
  if (status != ERROR_SUCCESS) return status;
  if (type == REG_DWORD) {
    DWORD number = 0;
    std::memcpy(&number, buffer.data(), sizeof(number));
    CString digits;
    digits.Format(_T("%i"), static_cast<int>(number));
    buffer.assign(static_cast<LPCWSTR>(digits), static_cast<LPCWSTR>(digits) + digits.GetLength());
    buffer.push_back(0);
  }
  text = std::move(buffer);
  return ERROR_SUCCESS;
}

// Each zero-terminated string in turn, up to the first empty one or the end of the data.
void AppendModuleNames(const std::vector<WCHAR>& text, CStringArray& modules) {
  std::size_t at = 0;
  while (at < text.size() && text[at] != 0) {
    std::size_t end = at;
    while (end < text.size() && text[end] != 0) ++end;
    modules.Add(CString(text.data() + at, static_cast<int>(end - at)));
    at = end + 1;
  }
}

void ReadConfiguration(TraceState& state) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kTraceKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;

  DWORD options = 0;
  DWORD size = sizeof(options);
  if (RegQueryValueExW(key, _T("Options"), nullptr, nullptr, reinterpret_cast<LPBYTE>(&options),
                       &size) != ERROR_SUCCESS) {
    options = 0;
  }
  std::vector<WCHAR> modules;
  if (ReadValueAsText(key, _T("Modules"), modules) == ERROR_SUCCESS) {
    AppendModuleNames(modules, state.modules);
  }
  std::vector<WCHAR> output;
  ReadValueAsText(key, _T("Output"), output);
  RegCloseKey(key);

  if ((options & kTracingOn) == 0) return;
  state.tracingOn = true;
  if ((options & kSetFlagBit) != 0) state.flags |= 0x1;
  state.allModules = (options & kListedModulesOnly) == 0;

  CFile* file = nullptr;
  DWORD openError = ERROR_SUCCESS;
  if (!output.empty() && output[0] != 0) {
    constexpr UINT kTraceFileMode = CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite;
    if (state.file.Open(output.data(), kTraceFileMode)) {
      file = &state.file;
    } else {
      openError = GetLastError();
    }
  }
  state.sink = std::make_unique<CDumpContext>(file);
  *state.sink << _T("Trace started at: ") << static_cast<LPCWSTR>(LocalTimeText("%c")) << _T("\n");
  // Left as the last error, so that the first caller can tell why its sink has no file.
  if (openError != ERROR_SUCCESS) SetLastError(openError);
}

}  // namespace

int TesselGlobalInitTrace(LPCWSTR moduleName, DWORD* startTickOut, DWORD* flagsOut,
                          CDumpContext** sinkOut) {
  TraceState& state = State();
  if (!state.configurationRead) {
    ReadConfiguration(state);
    state.configurationRead = true;
  }
  if (!state.tracingOn) return 0;
  *startTickOut = state.startTick;
  *flagsOut = state.flags;
  *sinkOut = state.sink.get();
  if (state.allModules) return 1;
  CString name(moduleName);
  for (int index = 0; index < static_cast<int>(state.modules.GetSize()); ++index) {
    if (state.modules[index] == name) return 1;
  }
  return 0;
}
