/*
 * Turns one terminal key into input calls: virtual keys, and Alt with an ASCII letter or digit,
 * become key presses, while other characters become a single character message.
 */
#include "platform/terminal/TerminalKey.h"

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/InputRouter.h"
#include "platform/win32/Messages.h"

namespace win32 {
namespace {

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c; }

bool IsAsciiLetterOrDigit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace

bool DeliverKey(const TerminalKey& key) {
  switch (key.kind) {
    case TerminalKey::Kind::kVirtual: return HeadlessDriver::PressKey(key.virtualKey, key.modifiers);
    case TerminalKey::Kind::kCharacter:
      // Alt with a letter or digit is that key pressed with Alt (WM_SYSKEYDOWN, then WM_SYSCHAR).
      if ((key.modifiers & HeadlessDriver::kAlt) != 0 && IsAsciiLetterOrDigit(key.character)) {
        // Virtual-key codes of letters equal their capitals, so u'a' (0x61) must become 0x41;
        // unchanged, it would mean VK_NUMPAD1. Modifiers other than Alt are dropped here.
        return HeadlessDriver::PressKey(Upper(key.character), HeadlessDriver::kAlt);
      }
      if ((key.modifiers & HeadlessDriver::kAlt) != 0) return InputRouter::Key(WM_SYSCHAR, key.character, 1);
      return InputRouter::Key(WM_CHAR, key.character, 1);
    case TerminalKey::Kind::kNone: return false;
  }
  return false;
}

}  // namespace win32
