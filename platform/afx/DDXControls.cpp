// The exchanges of buttons, combo boxes and control objects.
#include "platform/afx/AfxDDX.h"
#include "platform/afx/AfxContractFault.h"
#include "platform/afx/CWnd.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

namespace {

// The control tells its own kind through its dialog code, so a label or other control standing
// inside a group is not taken for a button.
bool IsRadioButton(HWND control) {
  return (::SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

// The low two bits of the style hold the combo box type; the third type, the drop-down list, has
// no edit to read or write.
bool HasEdit(HWND combo) {
  DWORD type = static_cast<DWORD>(::GetWindowLongW(combo, GWL_STYLE)) & 0x3u;
  return type == CBS_SIMPLE || type == CBS_DROPDOWN;
}

// With an edit, the typed text counts even if no entry matches it. Without one, the text is that
// of the selected entry, and empty when nothing is selected.
CString ComboText(HWND combo) {
  CString text;
  if (HasEdit(combo)) {
    int length = ::GetWindowTextLengthW(combo);
    LPWSTR buffer = text.GetBufferSetLength(length);
    text.ReleaseBuffer(::GetWindowTextW(combo, buffer, length + 1));
    return text;
  }
  auto selected = static_cast<int>(::SendMessageW(combo, CB_GETCURSEL, 0, 0));
  if (selected == CB_ERR) return text;
  auto length = static_cast<int>(::SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0));
  if (length < 0) return text;
  LPWSTR buffer = text.GetBufferSetLength(length);
  auto copied = static_cast<int>(::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected),
                                                reinterpret_cast<LPARAM>(buffer)));
  text.ReleaseBuffer(copied < 0 ? 0 : copied);
  return text;
}

// Loads a combo box's text: the entry `findMessage` finds is selected, else the text goes
// into the edit.
void LoadComboText(HWND combo, const CString& value, UINT findMessage) {
  auto found = static_cast<int>(
      ::SendMessageW(combo, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())));
  // CB_SELECTSTRING has already selected the entry, but CB_FINDSTRINGEXACT only reports its index,
  // so the selection is set here for both. With no match, a drop-down list keeps the selection it
  // had.
  if (found != CB_ERR) {
    ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
  } else if (HasEdit(combo)) {
    ::SetWindowTextW(combo, value);
  }
}

void ExchangeComboText(CDataExchange* dx, int id, CString& value, UINT findMessage) {
  HWND combo = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = ComboText(combo);
  } else {
    LoadComboText(combo, value, findMessage);
  }
}

}  // namespace

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  // Stays -1 when no button of the group is checked; loading -1 in turn matches no index and
  // clears them all.
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  // The group runs from the first button to the next control that starts a group.
  do {
    if (IsRadioButton(control)) {
      if (dx->m_bSaveAndValidate) {
        if (::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
      } else {
        ::SendMessageW(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      // Counts radio buttons only: with a button, a label and a second button, the second button
      // has index 1.
      ++index;
    }
    // Steps on before WS_GROUP is tested, because the first button normally carries that style
    // itself and would end the loop at once.
    control = ::GetWindow(control, GW_HWNDNEXT);
  } while (control != nullptr &&
           (static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE)) & WS_GROUP) == 0);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    // A three-state box can also give BST_INDETERMINATE, so value may be 2 as well as 0 or 1.
    value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
  } else {
    ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
  HWND combo = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    // No selection is read as CB_ERR, which is -1; loading -1 clears the selection again.
    value = static_cast<int>(::SendMessageW(combo, CB_GETCURSEL, 0, 0));
  } else {
    ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(value), 0);
  }
}

// Selects the first entry that begins with the value, so "Ab" may select "Abc" and show that
// instead.
void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  ExchangeComboText(dx, id, value, CB_SELECTSTRING);
}

// Takes an entry only when its whole text matches, ignoring case; "Ab" does not select "Abc".
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
  ExchangeComboText(dx, id, value, CB_FINDSTRINGEXACT);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // The exchange runs for loading and saving alike, but the object needs binding only once, so
  // later runs stop here.
  if (control.m_hWnd != nullptr) return;
  HWND window = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(window)) {
    AfxContractFault("DDX_Control: the control already has a window object of this module");
  }
}
