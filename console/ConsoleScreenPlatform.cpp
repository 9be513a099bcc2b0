#include "console/ConsoleScreenPlatform.h"

#include "console/ConsoleSession.h"
#include "console/SessionPlatform.h"
#include "platform/extras/TerminalText.h"
#include "platform/terminal/CellMapping.h"
#include "platform/win32/Window.h"
#include "simhost/SimulatedHost.h"

namespace consolescreen {

namespace {

constexpr const WCHAR* kScreenClass = _T("SendrelConsoleScreen");

}  // namespace

// The curses presenter's own cell for a window that is no dialog, so that the screen's rows
// are the terminal's rows.
Cell ScreenCell() {
  const SIZE cell = win32::CellMapping::CellSizeOf(nullptr);
  return Cell{cell.cx, cell.cy};
}

// The terminal has no room to size a window in: the frame is fixed at the top left.
HWND CreateScreenWindow(WNDPROC procedure, int columns, int rows) {
  WNDCLASSEXW screenClass{};
  screenClass.cbSize = sizeof(screenClass);
  screenClass.lpfnWndProc = procedure;
  screenClass.lpszClassName = kScreenClass;
  RegisterClassExW(&screenClass);  // a second screen finds it registered already
  const Cell cell = ScreenCell();
  RECT frame{0, 0, columns * cell.width, rows * cell.height};
  AdjustWindowRectEx(&frame, WS_CAPTION, FALSE, 0);
  return CreateWindowExW(0, kScreenClass, _T("sendrel-admin"), WS_CAPTION | WS_VISIBLE, 0, 0,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                         nullptr, nullptr);
}

void DressControl(HWND) {}

Systems ListSystems(ConsoleSession& session) {
  std::vector<simhost::SystemInfo> known;
  const simhost::Status status = session.Platform().Host().ListSystems(&known);
  const int cell = ScreenCell().width;
  Systems systems{{{"System", 20 * cell}, {"Release", 10 * cell}}, {}, std::nullopt};
  if (!status.ok()) {
    systems.problem = win32::TerminalText(status.message());
    return systems;
  }
  for (const simhost::SystemInfo& system : known) {
    systems.rows.push_back({system.name, system.release.Text()});
  }
  return systems;
}

}  // namespace consolescreen
