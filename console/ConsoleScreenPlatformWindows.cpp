#include "console/ConsoleScreenPlatform.h"

#include "console/ConnectionRegistry.h"
#include "platform/extras/TerminalText.h"
#include "platform/win32/Window.h"

namespace consolescreen {

namespace {

constexpr const WCHAR* kScreenClass = L"SendrelConsoleScreen";

}  // namespace

// A line of the dialog font with room above and below, and its average character.
Cell ScreenCell() { return Cell{7, 16}; }

// A window of the desktop like any other: placed by the system, sized and maximised by the
// person, on the dialog face colour so the lines below the list read as a dialog's.
HWND CreateScreenWindow(WNDPROC procedure, int columns, int rows) {
  WNDCLASSEXW screenClass{};
  screenClass.cbSize = sizeof(screenClass);
  screenClass.lpfnWndProc = procedure;
  screenClass.hInstance = GetModuleHandleW(nullptr);
  screenClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  screenClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  screenClass.lpszClassName = kScreenClass;
  RegisterClassExW(&screenClass);  // a second screen finds it registered already
  const Cell cell = ScreenCell();
  RECT frame{0, 0, columns * cell.width, rows * cell.height};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  return CreateWindowExW(0, kScreenClass, L"sendrel-admin", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                         CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

// Controls made outside a dialog start in the system font; the dialog font is the one the
// module's sheets use.
void DressControl(HWND control) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               TRUE);
}

// There is no embedded host to ask: the systems are the ones the console has settings for.
Systems ListSystems(ConsoleSession&) {
  const int cell = ScreenCell().width;
  Systems systems{{{"System", 14 * cell}, {"Address", 30 * cell}, {"User", 14 * cell}},
                  {},
                  std::nullopt};
  std::string problem;
  const auto stored = connections::ConnectionRegistry::ReadAll(&problem);
  if (!stored) {
    systems.problem = win32::TerminalText(problem);
    return systems;
  }
  for (const connections::StoredConnection& connection : *stored) {
    systems.rows.push_back({connection.system, connection.address, connection.user});
  }
  return systems;
}

}  // namespace consolescreen
