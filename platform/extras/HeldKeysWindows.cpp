/*
 * Updates the calling thread's keyboard state for Shift, Ctrl and Alt messages, so that code
 * asking for held modifiers sees input that was not typed on a real keyboard. Other keys and other
 * messages leave the state alone.
 */
#include "platform/extras/HeldKeys.h"

#include <initializer_list>

#include "platform/win32/Messages.h"

namespace win32 {
namespace {

bool IsModifier(WPARAM key) {
  return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_LSHIFT || key == VK_RSHIFT ||
         key == VK_LCONTROL || key == VK_RCONTROL || key == VK_LMENU || key == VK_RMENU;
}

// The generic key stands for its left one, as a keyboard without a right one sends it.
WPARAM SideOf(WPARAM key) {
  switch (key) {
    case VK_SHIFT: return VK_LSHIFT;
    case VK_CONTROL: return VK_LCONTROL;
    case VK_MENU: return VK_LMENU;
    default: return key;
  }
}

WPARAM GenericOf(WPARAM key) {
  switch (key) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return key;
  }
}

}  // namespace

void NoteKeyMessage(UINT message, WPARAM virtualKey) {
  if (!IsModifier(virtualKey)) return;
  bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (!down && message != WM_KEYUP && message != WM_SYSKEYUP) return;
  BYTE keys[256] = {};
  if (!GetKeyboardState(keys)) return;
  constexpr BYTE kDown = 0x80;
  // Both entries change together: VK_RSHIFT sets VK_RSHIFT and VK_SHIFT, while a plain VK_SHIFT
  // sets VK_LSHIFT and VK_SHIFT. Only the high bit is touched, so the toggle bit in bit 0
  // survives.
  for (WPARAM key : {SideOf(virtualKey), GenericOf(virtualKey)}) {
    keys[key] = down ? static_cast<BYTE>(keys[key] | kDown) : static_cast<BYTE>(keys[key] & ~kDown);
  }
  SetKeyboardState(keys);
}

}  // namespace win32
