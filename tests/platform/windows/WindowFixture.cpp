/*
 * Records what windows and dialogs receive, so that tests can compare the order of messages
 * afterwards. Plain windows of the recording class write to one shared MessageLog and may answer
 * through a reaction set there, while dialogs write to the DialogEvents handed over at creation.
 * The log outlives a single test, so the fixture clears it at the start, and its TearDown destroys
 * the windows given to Keep.
 */
#include "tests/platform/windows/WindowFixture.h"

#include <algorithm>

namespace windowtest {
namespace {

LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& log = MessageLog::Instance();
  // Recorded before the reaction runs, so messages sent from within a reaction come later in the
  // log than the one that caused them. A reaction replaces DefWindowProcW and must call it itself
  // if the default is still wanted.
  log.received.push_back({window, message, wParam, lParam});
  auto reaction = log.reactions.find(message);
  if (reaction != log.reactions.end()) return reaction->second(window, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

// Null until WM_INITDIALOG has stored the pointer; DialogRecorder leaves messages that come
// earlier unhandled.
DialogEvents* EventsOf(HWND dialog) {
  return reinterpret_cast<DialogEvents*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

}  // namespace

// One log for the whole process, because a window procedure gets no pointer to the running test.
MessageLog& MessageLog::Instance() {
  static MessageLog log;
  return log;
}

std::vector<UINT> MessageLog::Of(HWND window, const std::vector<UINT>& wanted) const {
  std::vector<UINT> messages;
  for (const Received& entry : received) {
    if (entry.window != window) continue;
    if (std::find(wanted.begin(), wanted.end(), entry.message) != wanted.end()) messages.push_back(entry.message);
  }
  return messages;
}

std::vector<std::pair<HWND, UINT>> MessageLog::Sequence(const std::vector<UINT>& wanted) const {
  std::vector<std::pair<HWND, UINT>> sequence;
  for (const Received& entry : received) {
    if (std::find(wanted.begin(), wanted.end(), entry.message) != wanted.end()) {
      sequence.emplace_back(entry.window, entry.message);
    }
  }
  return sequence;
}

// The static initialiser registers the class on the first call only; later calls reuse the result,
// as a second registration under the same name would fail.
LPCWSTR RecordingClass() {
  static bool registered = [] {
    WNDCLASSEXW description{};
    description.cbSize = sizeof(description);
    description.lpfnWndProc = RecordingProcedure;
    // Room for two 8-byte pointers, at offsets 0 and 8; WindowValuesAndTheirErrors relies on this
    // size.
    description.cbWndExtra = 16;
    description.lpszClassName = u"RecordingWindow";
    return RegisterClassExW(&description) != 0;
  }();
  EXPECT_TRUE(registered);
  return u"RecordingWindow";
}

HWND MakeWindow(HWND parent, DWORD style, int id, LPCWSTR text) {
  // The menu parameter carries the control id for a WS_CHILD window. For other windows it means a
  // menu handle, so their id should stay 0.
  return CreateWindowExW(0, RecordingClass(), text, style, 0, 0, 200, 100, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

INT_PTR CALLBACK DialogRecorder(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* events = reinterpret_cast<DialogEvents*>(lParam);
    // With initFocusId set, initResult should be FALSE: TRUE tells the dialog manager to set its
    // default focus, which would undo this one.
    if (events->initFocusId != 0) SetFocus(GetDlgItem(dialog, events->initFocusId));
    return events->initResult;
  }
  DialogEvents* events = EventsOf(dialog);
  if (events == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      events->commands.emplace_back(id, HIWORD(wParam));
      if (events->endOnOkCancel && (id == IDOK || id == IDCANCEL)) EndDialog(dialog, id);
      return TRUE;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<const NMHDR*>(lParam);
      events->notifications.push_back(header->code);
      events->headers.push_back(*header);
      return FALSE;
    }
    case WM_CONTEXTMENU:
      // Screen coordinates can be negative on a monitor left of or above the primary one, so each
      // word is sign-extended: 0xFFFF becomes -1, not 65535.
      events->contextMenus.emplace_back(reinterpret_cast<HWND>(wParam),
                                        POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
      return TRUE;
    default: return FALSE;
  }
}

win32::DialogTemplateWriter::Frame DialogFrame(std::u16string_view title, DWORD extraStyle) {
  win32::DialogTemplateWriter::Frame frame;
  frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | extraStyle;
  frame.cx = 200;
  frame.cy = 120;
  frame.title = title;
  return frame;
}

void WindowFixture::TearDown() {
  for (HWND window : made_) {
    // A window may be gone already, destroyed by the test or along with its parent or owner.
    if (IsWindow(window)) DestroyWindow(window);
  }
}

}  // namespace windowtest
