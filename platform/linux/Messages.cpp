/*
 * Implements the Windows message calls over the one message queue and the window dispatcher.
 * Sending calls the window's procedure at once, while posting puts the message in the queue for a
 * later GetMessageW or PeekMessageW. A loop takes a message, lets TranslateMessage post the
 * character a key stands for, and then dispatches it. The key state behind that character is the
 * one left by the messages taken so far.
 */
#include "platform/win32/Messages.h"

#include "platform/extras/Presenter.h"
#include "platform/linux/MessageQueue.h"
#include "platform/linux/WindowDispatch.h"
#include "platform/linux/WindowTable.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Window.h"

namespace {

win32::MessageQueue& Queue() { return win32::MessageQueue::Instance(); }

bool KeyIsDown(int virtualKey) { return Queue().KeyDown(virtualKey); }

// The character a key stands for with the current shift and control state, or 0.
WCHAR CharacterOf(WPARAM virtualKey) {
  // Letter keys have the codes of the capital letters. With control held, C gives 'C' - 'A' + 1 =
  // 3; otherwise shift chooses between 'C' and 'c'.
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    if (KeyIsDown(VK_CONTROL)) return static_cast<WCHAR>(virtualKey - 'A' + 1);
    return static_cast<WCHAR>(KeyIsDown(VK_SHIFT) ? virtualKey : virtualKey + ('a' - 'A'));
  }
  if (virtualKey >= '0' && virtualKey <= '9') return static_cast<WCHAR>(virtualKey);
  switch (virtualKey) {
    case VK_SPACE: return u' ';
    case VK_RETURN: return u'\r';
    case VK_TAB: return u'\t';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 0x08;
    default: return 0;
  }
}

}  // namespace

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return win32::DispatchToWindow(window, message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is allowed: the message is queued for the thread, and DispatchMessageW passes it
  // to no window.
  if (window != nullptr && !IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Time and position are left empty here because Post fills them in.
  Queue().Post(MSG{window, message, wParam, lParam, 0, {}});
  return TRUE;
}

void PostQuitMessage(int exitCode) { Queue().PostQuit(exitCode); }

BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (message == nullptr) return FALSE;
  auto found = Queue().Take(window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0);
  if (!found) return FALSE;
  *message = *found;
  return TRUE;
}

BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
  if (message == nullptr || (window != nullptr && !IsWindow(window))) {
    SetLastError(message == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    // -1 is neither 0 nor TRUE, so a loop that tests just for nonzero would go on after this
    // error.
    return -1;
  }
  // With nothing to take, the presenter is asked for input and the queue is tried again, so the
  // call returns once a message fits.
  while (true) {
    if (auto found = Queue().Take(window, filterMin, filterMax, true)) {
      *message = *found;
      return found->message == WM_QUIT ? FALSE : TRUE;
    }
    // Nobody types here: the presenter gives the input a person would, or throws.
    win32::CurrentPresenter().SupplyInput({GetActiveWindow(), nullptr});
  }
}

BOOL TranslateMessage(const MSG* message) {
  if (message == nullptr) return FALSE;
  bool system = message->message == WM_SYSKEYDOWN;
  if (message->message != WM_KEYDOWN && !system) return FALSE;
  WCHAR character = CharacterOf(message->wParam);
  if (character == 0) return FALSE;
  // The character goes behind the messages already waiting and keeps the key's lParam; after a
  // system key it is WM_SYSCHAR.
  PostMessageW(message->hwnd, system ? WM_SYSCHAR : WM_CHAR, character, message->lParam);
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* message) {
  if (message == nullptr || message->hwnd == nullptr) return 0;
  return SendMessageW(message->hwnd, message->message, message->wParam, message->lParam);
}

SHORT GetKeyState(int virtualKey) {
  // The high bit marks a key held down, which makes the result negative; the toggle bit is not set
  // for any key.
  return KeyIsDown(virtualKey) ? static_cast<SHORT>(0x8000) : static_cast<SHORT>(0);
}

LONG GetMessageTime() { return Queue().lastTime(); }

DWORD GetMessagePos() {
  // This is where the cursor was when the last retrieved message was posted; GetCursorPos gives
  // where it is now.
  POINT point = Queue().lastPoint();
  return static_cast<DWORD>(MAKELONG(point.x, point.y));
}

BOOL GetCursorPos(LPPOINT point) {
  if (point == nullptr) return FALSE;
  *point = Queue().cursor();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  Queue().SetCursorPoint(POINT{x, y});
  return TRUE;
}
