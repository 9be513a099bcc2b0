// What the tests and the probe module sendrel_probe.dll agree on: the numbers and names of its
// exports, the types behind them, and the environment variables that steer it.
#pragma once

#include "platform/win32/WinTypes.h"

class CWinApp;
struct AFX_MODULE_STATE;

namespace probe {

// Where the probe appends one line per event ("static constructed", "InitInstance",
// "ExitInstance", "static destroyed"); no log when unset.
inline constexpr const char* kLogVariable = "SENDREL_PROBE_LOG";
// When set, the probe's InitInstance refuses the start.
inline constexpr const char* kRefuseStartVariable = "SENDREL_PROBE_REFUSE_START";

inline constexpr const char16_t* kFileName = u"sendrel_probe.dll";

// A string of the probe's own resources (Probe.rc holds the same number and text).
inline constexpr UINT kProbeStringId = 7001;
inline constexpr const char16_t* kProbeStringText = u"probe string";

// What the class library answers inside the probe's module state.
struct ModuleView {
  CWinApp* app = nullptr;
  HINSTANCE instance = nullptr;
  HINSTANCE resources = nullptr;
  AFX_MODULE_STATE* state = nullptr;
  HINSTANCE probeStringSource = nullptr;  // the module the chain finds kProbeStringId in
};

// 1, by name too: returns 42.
inline constexpr WORD kAnswer = 1;
using AnswerFn = int (*)();
// 2, by number only: a C++ function returning twice its argument.
inline constexpr WORD kTwice = 2;
inline constexpr const char* kTwiceSymbol = "_ZN5probe5TwiceEi";
using TwiceFn = int (*)(int);
// 3: fills a ModuleView from inside the probe's module state.
inline constexpr WORD kReadModuleView = 3;
using ReadModuleViewFn = void (*)(ModuleView*);
// 4: switches to the probe's module state and throws std::runtime_error.
inline constexpr WORD kThrowInsideModuleState = 4;
using ThrowInsideModuleStateFn = void (*)();
// 5: shows a Yes/No message box from inside the probe's module state; returns the answer.
inline constexpr WORD kAskInsideModuleState = 5;
using AskInsideModuleStateFn = int (*)(LPCWSTR text);
// 9: an entry whose symbol the probe does not define.
inline constexpr WORD kMissingSymbol = 9;

}  // namespace probe
