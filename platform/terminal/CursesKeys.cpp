/*
 * Turns what curses read into a TerminalKey by two routes: characters are worked out by rule, key
 * codes are looked up in maps. The constructor fills one map with the standard codes, and Add
 * fills a second one. Decode searches the second first, so an added code wins over a standard one
 * with the same number.
 */
#include "platform/terminal/CursesKeys.h"

#include <curses.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Messages.h"

namespace win32 {
namespace {

constexpr unsigned kShift = HeadlessDriver::kShift;
constexpr unsigned kControl = HeadlessDriver::kControl;
constexpr unsigned kAlt = HeadlessDriver::kAlt;
constexpr int kEscape = 0x1B;
constexpr int kDelete = 0x7F;
// xterm numbers Shift-F1 to Shift-F12 after F12.
constexpr int kShiftedFunctionKeys = 12;

TerminalKey WithAlt(TerminalKey key, bool alt) {
  // Added to the modifiers the key has already, so a shifted arrow pressed with Alt keeps its
  // Shift.
  if (alt) key.modifiers |= kAlt;
  return key;
}

// A character as the key a person pressed for it.
TerminalKey CharacterKey(int value, bool alt) {
  switch (value) {
    case '\t': return WithAlt(TerminalKey::Virtual(VK_TAB), alt);
    case '\n':
    case '\r': return WithAlt(TerminalKey::Virtual(VK_RETURN), alt);
    case kEscape: return TerminalKey::Virtual(VK_ESCAPE);
    // Terminals differ in which of these two codes the Backspace key sends, so both count as
    // Backspace.
    case kDelete:
    case '\b': return WithAlt(TerminalKey::Virtual(VK_BACK), alt);
    case ' ': return WithAlt(TerminalKey::Virtual(VK_SPACE), alt);
    default: break;
  }
  // Control characters count up from Ctrl+A as 1, so 3 gives 'A' + 3 - 1 = 'C' with Ctrl. Ctrl+H,
  // Ctrl+I, Ctrl+J and Ctrl+M share their codes with Backspace, Tab and Return and were returned
  // as those by the switch.
  if (value > 0 && value < 0x20) {
    return WithAlt(TerminalKey::Virtual(static_cast<UINT>('A' + value - 1), kControl), alt);
  }
  // A key holds one UTF-16 unit, so a character above 0xFFFF or a lone surrogate gives the empty
  // key, as do zero and negative values.
  if (value < 0x20 || value > 0xFFFF || (value >= 0xD800 && value <= 0xDFFF)) return TerminalKey{};
  return TerminalKey::Character(static_cast<char16_t>(value), alt ? kAlt : 0u);
}

}  // namespace

CursesKeys::CursesKeys() {
  keyCodes_ = {
      {KEY_UP, TerminalKey::Virtual(VK_UP)},          {KEY_DOWN, TerminalKey::Virtual(VK_DOWN)},
      {KEY_LEFT, TerminalKey::Virtual(VK_LEFT)},      {KEY_RIGHT, TerminalKey::Virtual(VK_RIGHT)},
      {KEY_SR, TerminalKey::Virtual(VK_UP, kShift)},  {KEY_SF, TerminalKey::Virtual(VK_DOWN, kShift)},
      {KEY_SLEFT, TerminalKey::Virtual(VK_LEFT, kShift)}, {KEY_SRIGHT, TerminalKey::Virtual(VK_RIGHT, kShift)},
      {KEY_HOME, TerminalKey::Virtual(VK_HOME)},      {KEY_END, TerminalKey::Virtual(VK_END)},
      {KEY_SHOME, TerminalKey::Virtual(VK_HOME, kShift)}, {KEY_SEND, TerminalKey::Virtual(VK_END, kShift)},
      {KEY_PPAGE, TerminalKey::Virtual(VK_PRIOR)},    {KEY_NPAGE, TerminalKey::Virtual(VK_NEXT)},
      {KEY_DC, TerminalKey::Virtual(VK_DELETE)},      {KEY_IC, TerminalKey::Virtual(VK_INSERT)},
      {KEY_BACKSPACE, TerminalKey::Virtual(VK_BACK)}, {KEY_ENTER, TerminalKey::Virtual(VK_RETURN)},
      {KEY_BTAB, TerminalKey::Virtual(VK_TAB, kShift)},
      {KEY_F(1), TerminalKey::Virtual(VK_F1)},        {KEY_F(4), TerminalKey::Virtual(VK_F4)},
      {KEY_F(10), TerminalKey::Virtual(VK_F10)},
      {KEY_F(10 + kShiftedFunctionKeys), TerminalKey::Virtual(VK_F10, kShift)},
  };
}

TerminalKey CursesKeys::Decode(int value, bool keyCode, bool alt) const {
  if (!keyCode) return CharacterKey(value, alt);
  if (auto at = extra_.find(value); at != extra_.end()) return WithAlt(at->second, alt);
  if (auto at = keyCodes_.find(value); at != keyCodes_.end()) return WithAlt(at->second, alt);
  return TerminalKey{};
}

}  // namespace win32
