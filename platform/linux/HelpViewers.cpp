// WinHelpW and HtmlHelpW: the requests go to the presenter; HtmlHelpW's help window is a
// hidden top-level window of its own class that HH_CLOSE_ALL destroys.
#include "platform/extras/Presenter.h"
#include "platform/win32/Help.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Window.h"

namespace {

constexpr LPCWSTR kHelpWindowClass = u"HH Parent";

// The one slot for the help window, returned by reference so that OpenHelpWindow and HtmlHelpW
// read and overwrite the same handle.
HWND& HelpWindow() {
  static HWND window = nullptr;
  return window;
}

// Reuses the window while IsWindow accepts the stored handle, so a window destroyed elsewhere is
// replaced on the next call.
HWND OpenHelpWindow() {
  HWND& window = HelpWindow();
  if (IsWindow(window)) return window;
  // Registration runs once and its outcome is kept: after a failure, later calls that need a new
  // window return null without trying again.
  static bool registered = [] {
    WNDCLASSEXW description{};
    description.cbSize = sizeof(WNDCLASSEXW);
    description.lpfnWndProc = DefWindowProcW;
    description.lpszClassName = kHelpWindowClass;
    return RegisterClassExW(&description) != 0;
  }();
  if (!registered) return nullptr;
  window = CreateWindowExW(0, kHelpWindowClass, u"HTML Help", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                           CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
  return window;
}

void Show(win32::HelpRequest::Viewer viewer, HWND caller, LPCWSTR file, UINT command, ULONG_PTR data) {
  win32::HelpRequest request;
  request.viewer = viewer;
  request.caller = caller;
  request.file = file != nullptr ? file : u"";
  request.command = command;
  request.data = data;
  win32::CurrentPresenter().ShowHelp(request);
}

}  // namespace

BOOL WinHelpW(HWND caller, LPCWSTR file, UINT command, ULONG_PTR data) {
  // HELP_QUIT is the one command accepted without a file name.
  if ((file == nullptr || file[0] == 0) && command != HELP_QUIT) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Show(win32::HelpRequest::Viewer::kWinHelp, caller, file, command, data);
  return TRUE;
}

HWND HtmlHelpW(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
  // Comes before the file check because closing needs no file. The presenter is told first, then
  // the window is destroyed, and the slot is cleared so that the next request creates a new one.
  if (command == HH_CLOSE_ALL) {
    Show(win32::HelpRequest::Viewer::kHtmlHelp, caller, file, command, data);
    if (IsWindow(HelpWindow())) DestroyWindow(HelpWindow());
    HelpWindow() = nullptr;
    return nullptr;
  }
  if (file == nullptr || file[0] == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Show(win32::HelpRequest::Viewer::kHtmlHelp, caller, file, command, data);
  return OpenHelpWindow();
}
