// Dialog controls by id: text, numbers, check state and messages; dialog units.
#include <limits>
#include <optional>
#include <string>

#include "platform/extras/WindowFacts.h"
#include "platform/linux/DialogState.h"
#include "platform/linux/WindowAccess.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Messages.h"

namespace {

bool IsBlank(WCHAR c) { return c == u' ' || c == u'\t'; }

// The text as a decimal number: blanks around it, a minus sign when signed.
std::optional<long long> ParseDecimal(std::u16string_view text, bool isSigned) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  // A minus sign is taken only for a signed read, so "-5" read as unsigned stops here with no
  // digits and fails; a plus sign is accepted either way.
  bool negative = isSigned && at < text.size() && text[at] == u'-';
  if (negative || (at < text.size() && text[at] == u'+')) ++at;
  std::size_t digitsStart = at;
  long long value = 0;
  // The limit applies to the magnitude, before the sign. Checking it after each digit keeps value
  // at 4294967295 or less, so the next multiplication by ten cannot overflow a long long however
  // long the text is.
  constexpr long long kLimit = std::numeric_limits<UINT>::max();
  while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
    value = value * 10 + (text[at] - u'0');
    if (value > kLimit) return std::nullopt;
    ++at;
  }
  if (at == digitsStart) return std::nullopt;
  while (at < text.size() && IsBlank(text[at])) ++at;
  // Anything left after the trailing blanks rejects the whole text, so "12 px" is no number rather
  // than 12.
  if (at != text.size()) return std::nullopt;
  return negative ? -value : value;
}

// ParseDecimal lets through magnitudes up to the UINT maximum, so the signed range is checked
// here: 3000000000 passes as unsigned and fails as signed.
bool FitsResult(long long value, bool isSigned) {
  if (isSigned) return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return value >= 0 && value <= std::numeric_limits<UINT>::max();
}

}  // namespace

// Searches direct children only, not controls nested deeper. When ids repeat, the first match in
// the order of the children list wins.
HWND GetDlgItem(HWND dialog, int id) {
  win32::WindowRecord* record = win32::Lookup(dialog);
  if (record == nullptr) return nullptr;
  for (HWND child : record->children) {
    win32::WindowRecord* control = win32::Windows().Find(child);
    if (control != nullptr && static_cast<int>(control->id) == id) return child;
  }
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

int GetDlgCtrlID(HWND control) {
  win32::WindowRecord* record = win32::Lookup(control);
  // The id counts only for windows with WS_CHILD; any other window gives 0, as a failed lookup
  // does.
  return record != nullptr && (record->style & WS_CHILD) != 0 ? static_cast<int>(record->id) : 0;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr ? SetWindowTextW(control, text) : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount) {
  // Emptied before the lookup, so the caller has a terminated string even when the control does
  // not exist.
  if (text != nullptr && maxCount > 0) text[0] = 0;
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr ? static_cast<UINT>(GetWindowTextW(control, text, maxCount)) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits give different text: 0xFFFFFFFF is written as "-1" when signed and as
  // "4294967295" otherwise.
  std::string digits = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  std::u16string text(digits.begin(), digits.end());
  return SetDlgItemTextW(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  // Set to FALSE first and to TRUE only after both checks, which lets the caller tell a real 0
  // from a failure, since both return 0.
  if (translated != nullptr) *translated = FALSE;
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return 0;
  auto value = ParseDecimal(win32::ReadWindowText(control), isSigned != FALSE);
  if (!value || !FitsResult(*value, isSigned != FALSE)) return 0;
  if (translated != nullptr) *translated = TRUE;
  // A negative number comes back as its two's complement bits: "-1" returns 0xFFFFFFFF, which the
  // caller casts to int.
  return static_cast<UINT>(*value);
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr ? SendMessageW(control, message, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return FALSE;
  SendMessageW(control, BM_SETCHECK, check, 0);
  return TRUE;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  if (win32::Lookup(dialog) == nullptr) return FALSE;
  // Ids in the range without a control are passed over. Every control found gets a message, so a
  // checkId outside the range leaves them all unchecked.
  for (int id = firstId; id <= lastId; ++id) {
    if (HWND control = GetDlgItem(dialog, id)) {
      SendMessageW(control, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  // A missing control yields 0, which is also BST_UNCHECKED.
  return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  win32::DialogState* state = win32::DialogStateOf(dialog);
  if (state == nullptr || rect == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Rounds to the nearest pixel, halves away from zero, with the product in 64 bits. With a base
  // unit of 7, 50 horizontal units give (350 + 2) / 4 = 88, and -50 gives -88.
  auto scale = [](LONG value, int base, int units) {
    long long product = static_cast<long long>(value) * base;
    return static_cast<LONG>(product >= 0 ? (product + units / 2) / units : (product - units / 2) / units);
  };
  rect->left = scale(rect->left, state->baseUnitX, 4);
  rect->right = scale(rect->right, state->baseUnitX, 4);
  rect->top = scale(rect->top, state->baseUnitY, 8);
  rect->bottom = scale(rect->bottom, state->baseUnitY, 8);
  return TRUE;
}

// Width in the low word, height in the high word; the same 8 and 16 that a DialogState starts
// with. A dialog's own units may differ, and MapDialogRect uses those.
LONG GetDialogBaseUnits() { return MAKELONG(8, 16); }
