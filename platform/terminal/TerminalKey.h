// A key a person pressed at the terminal, as the window system knows keys: a virtual key with
// the modifiers held, or a character typed. Delivering it gives the window system exactly the
// input the same key causes on Windows, through the input router (platform/extras/InputRouter.h),
// so a disabled or hidden window drops it: WM_KEYDOWN and WM_KEYUP (WM_SYSKEYDOWN with Alt and
// for F10, which Windows treats as a system key), with the WM_CHAR the message loop's
// TranslateMessage makes of them; a typed character arrives as that WM_CHAR.
#pragma once

#include "platform/win32/WindowTypes.h"

namespace win32 {

struct TerminalKey {
  enum class Kind { kNone, kVirtual, kCharacter };
  Kind kind = Kind::kNone;
  UINT virtualKey = 0;
  unsigned modifiers = 0;  // HeadlessDriver::Modifiers
  char16_t character = 0;

  static TerminalKey Virtual(UINT key, unsigned modifiers = 0) { return TerminalKey{Kind::kVirtual, key, modifiers, 0}; }
  static TerminalKey Character(char16_t character, unsigned modifiers = 0) {
    return TerminalKey{Kind::kCharacter, 0, modifiers, character};
  }
  bool Is(UINT key, unsigned withModifiers = 0) const {
    return kind == Kind::kVirtual && virtualKey == key && modifiers == withModifiers;
  }
  bool operator==(const TerminalKey&) const = default;
};

// Gives the key to the window with the focus; false when the input was dropped.
bool DeliverKey(const TerminalKey& key);

}  // namespace win32
