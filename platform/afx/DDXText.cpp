// The text and number exchanges and their checks.
#include <limits>
#include <optional>
#include <string>

#include "platform/afx/AfxDDX.h"
#include "platform/afx/AfxFrameworkStrings.h"
#include "platform/afx/CWnd.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

namespace {

CString ControlText(HWND control) {
  CString text;
  int length = ::GetWindowTextLengthW(control);
  LPWSTR buffer = text.GetBufferSetLength(length);
  // The count passed includes the terminator, hence length + 1; ReleaseBuffer then gets the number
  // of characters really copied.
  text.ReleaseBuffer(::GetWindowTextW(control, buffer, length + 1));
  return text;
}

// Leaves the text alone when it is already what it should be, so no change is notified.
void SetControlText(HWND control, const CString& text) {
  if (ControlText(control) != text) ::SetWindowTextW(control, text);
}

CString Decimal(long long value) {
  // The digits and the minus sign are ASCII, so each char widens to the same character.
  std::string digits = std::to_string(value);
  return CString(win32::WideString(digits.begin(), digits.end()).c_str());
}

// The decimal number in the text, within [minimum, maximum]; nothing when the text holds no
// number, more than one, a sign where none may be, or a value outside the range.
std::optional<long long> ParseNumber(const CString& text, long long minimum, long long maximum) {
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty()) return std::nullopt;
  bool negative = false;
  int at = 0;
  if (trimmed[0] == _T('+') || trimmed[0] == _T('-')) {
    negative = trimmed[0] == _T('-');
    // An unsigned range refuses the minus sign itself, so even "-0" is not a number there.
    if (negative && minimum >= 0) return std::nullopt;
    at = 1;
  }
  // A sign with nothing after it is no number.
  if (at == trimmed.GetLength()) return std::nullopt;
  long long magnitude = 0;
  for (; at < trimmed.GetLength(); ++at) {
    WCHAR ch = trimmed[at];
    if (ch < _T('0') || ch > _T('9')) return std::nullopt;
    int digit = ch - _T('0');
    // Tests before multiplying, as signed overflow is undefined. After 922337203685477580 a
    // further digit 7 still fits, since the limit works out to that same number; for 8 the limit
    // is one lower and the text is refused.
    if (magnitude > (std::numeric_limits<long long>::max() - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  long long value = negative ? -magnitude : magnitude;
  if (value < minimum || value > maximum) return std::nullopt;
  return value;
}

// Exchanges a number of type Number, with the prompt `badNumber` for a text it cannot take.
template <class Number>
void ExchangeNumber(CDataExchange* dx, int id, Number& value, UINT badNumber) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SetControlText(control, Decimal(static_cast<long long>(value)));
    return;
  }
  auto parsed = ParseNumber(ControlText(control),
                            static_cast<long long>(std::numeric_limits<Number>::min()),
                            static_cast<long long>(std::numeric_limits<Number>::max()));
  if (!parsed) {
    AfxShowFrameworkPrompt(badNumber);
    // Fail must not return here, because *parsed is read below without another test. The failure
    // reaches UpdateData as an exception, and value keeps what it had.
    dx->Fail();
  }
  value = static_cast<Number>(*parsed);
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = ControlText(control);
  } else {
    SetControlText(control, value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeNumber(dx, id, value, AFX_IDP_PARSE_INT); }

void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeNumber(dx, id, value, AFX_IDP_PARSE_UINT); }

void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeNumber(dx, id, value, AFX_IDP_PARSE_INT); }

void DDX_Text(CDataExchange* dx, int id, unsigned long& value) { ExchangeNumber(dx, id, value, AFX_IDP_PARSE_UINT); }

// Saving checks the length, and exactly maxChars still passes. Loading instead limits typing in
// the control prepared last, so the call must directly follow the exchange of its own control.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->m_bSaveAndValidate) {
    if (value.GetLength() > maxChars) {
      AfxShowFrameworkPrompt(AFX_IDP_PARSE_STRING_SIZE, Decimal(maxChars));
      dx->Fail();
    }
    return;
  }
  HWND control = dx->m_hWndLastControl;
  if (control == nullptr) return;
  WCHAR className[16] = {};
  ::GetClassNameW(control, className, 16);
  // A combo box takes its limit through its own message, which hands it on to the edit inside.
  if (CString(className).CompareNoCase(WC_COMBOBOXW) == 0) {
    ::SendMessageW(control, CB_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
  } else if (dx->m_bEditLastControl) {
    ::SendMessageW(control, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
  }
}

// Checks on saving only, with both bounds allowed: for 1 to 10, the value 10 passes and 11 brings
// up the prompt and fails. A value out of range is still loaded into the control without
// complaint.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  AfxShowFrameworkPrompt(AFX_IDP_PARSE_INT_RANGE, Decimal(minimum), Decimal(maximum));
  dx->Fail();
}

// Compares unsigned, so values above the int maximum keep their order. Decimal takes a long long,
// which lets the prompt show a bound such as 4294967295 correctly.
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  AfxShowFrameworkPrompt(AFX_IDP_PARSE_INT_RANGE, Decimal(minimum), Decimal(maximum));
  dx->Fail();
}
