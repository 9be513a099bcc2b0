/*
 * Recognises a message box by its dialog class and its text control, then walks its child windows
 * to collect the closing buttons and the warning icon. The buttons are sorted by position before
 * their ids are stored and the default is chosen, since that choice may fall back to the leftmost.
 */
#include "platform/extras/MessageBoxReadingWindows.h"

#include <algorithm>
#include <utility>

#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

constexpr int kBoxTextId = 0xFFFF;

bool IsClosingButton(HWND child) {
  int id = GetDlgCtrlID(child);
  // A button counts only if its id has a known label, which keeps out unrelated buttons; Help has
  // a label but does not close the box, so it is excluded by id.
  return HasWindowClass(child, _T("Button")) && IsWindowVisible(child) && id != IDHELP &&
         !MessageBoxButtonLabel(id).empty();
}

bool ShowsWarningIcon(HWND icon) {
  auto shown = reinterpret_cast<HICON>(SendMessageW(icon, STM_GETICON, 0, 0));
  // Loading a system icon yields a shared handle, the same on each load, so comparing handles is
  // enough to recognise it.
  return shown != nullptr && shown == LoadIconW(nullptr, IDI_WARNING);
}

int DefaultButtonOf(HWND box, const std::vector<std::pair<LONG, HWND>>& buttons) {
  // The button style comes first because the dialog manager moves it along with the focus; the
  // dialog's stored default id is asked only when no button carries the style.
  for (const auto& [left, button] : buttons) {
    if ((ReadWindowStyle(button) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return GetDlgCtrlID(button);
  }
  LRESULT definition = SendMessageW(box, DM_GETDEFID, 0, 0);
  // The high word tells whether the low word holds a valid id; without DC_HASDEFID the leftmost
  // button is taken, or 0 when there are none.
  if (HIWORD(definition) == DC_HASDEFID) return LOWORD(definition);
  return buttons.empty() ? 0 : GetDlgCtrlID(buttons.front().second);
}

}  // namespace

std::optional<TerminalBox> ReadMessageBox(HWND window) {
  if (!HasWindowClass(window, kDialogClass)) return std::nullopt;
  HWND text = GetDlgItem(window, kBoxTextId);
  if (text == nullptr || !HasWindowClass(text, _T("Static"))) return std::nullopt;
  TerminalBox box;
  box.caption = ReadWindowText(window);
  box.text = ReadWindowText(text);
  std::vector<std::pair<LONG, HWND>> buttons;  // by their left edge
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsClosingButton(child)) {
      RECT rect{};
      GetWindowRect(child, &rect);
      buttons.emplace_back(rect.left, child);
    } else if (HasWindowClass(child, _T("Static")) && (ReadWindowStyle(child) & SS_TYPEMASK) == SS_ICON) {
      box.warning = box.warning || ShowsWarningIcon(child);
    }
  }
  // Child windows are enumerated in Z order, which need not match their order on screen.
  std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : buttons) box.buttons.push_back(GetDlgCtrlID(entry.second));
  box.defaultButton = DefaultButtonOf(window, buttons);
  return box;
}

}  // namespace win32
