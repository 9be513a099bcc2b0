// The dialog class's window procedure: the dialog procedure first, then the dialog manager's
// default processing (default button, focus across activation, WM_NEXTDLGCTL, the font).
#include "platform/linux/DialogNavigation.h"
#include "platform/linux/DialogState.h"
#include "platform/linux/WindowAccess.h"
#include "platform/linux/WindowDispatch.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Messages.h"

namespace win32 {
namespace {

constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_COMPAREITEM = 0x0039;
constexpr UINT WM_VKEYTOITEM = 0x002E;
constexpr UINT WM_CHARTOITEM = 0x002F;
constexpr UINT WM_QUERYDRAGICON = 0x0037;

// The messages whose result is the dialog procedure's own return value, not DWLP_MSGRESULT.
bool ReturnsDirectly(UINT message) {
  return message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
         message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
         message == WM_QUERYDRAGICON;
}

bool IsPushButton(HWND control) {
  return (DialogCodeOf(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Sends BM_SETSTYLE only when the look has to change, and only to controls that report themselves
// as push buttons. Other controls keep their style, which this message would overwrite.
void SetButtonDefault(HWND button, bool makeDefault) {
  LRESULT code = DialogCodeOf(button);
  bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
  if (isDefault == makeDefault || (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) return;
  SendMessageW(button, BM_SETSTYLE, makeDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// The push button with the focus looks like the default one; otherwise the dialog's default
// button does.
void ShowDefaultButtonFor(HWND dialog, HWND focus) {
  // With no focus the handle is null, its dialog code is 0, and the dialog's default button is
  // chosen.
  HWND shown = IsPushButton(focus) ? focus : nullptr;
  if (shown == nullptr) {
    DialogState* state = DialogStateOf(dialog);
    if (state != nullptr && state->defaultId != 0) shown = GetDlgItem(dialog, state->defaultId);
  }
  // The other buttons lose the default look before the chosen one gains it. When there is no
  // button to show, all of them lose it.
  for (HWND control : DialogControls(dialog)) {
    if (control != shown) SetButtonDefault(control, false);
  }
  if (shown != nullptr) SetButtonDefault(shown, true);
}

// Tabbing into a radio group should land on its checked button. The walk starts at the given radio
// and goes round the group, ending at a checked member that can take the focus, or back at the
// start, in which case the given radio is returned. A control that is no radio button is returned
// at once.
HWND CheckedRadioOfGroup(HWND dialog, HWND radio) {
  if ((DialogCodeOf(radio) & DLGC_RADIOBUTTON) == 0) return radio;
  for (HWND member = radio;;) {
    if ((DialogCodeOf(member) & DLGC_RADIOBUTTON) != 0 &&
        SendMessageW(member, BM_GETCHECK, 0, 0) == BST_CHECKED && CanNavigateTo(member)) {
      return member;
    }
    member = GetNextDlgGroupItem(dialog, member, FALSE);
    if (member == nullptr || member == radio) return radio;
  }
}

// The low word of lParam decides what wParam means: when nonzero, wParam is the window to focus;
// when zero, wParam is a direction, 0 for the next tab stop and anything else for the previous
// one.
void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(lParam) != FALSE) {
    DialogSetFocus(dialog, reinterpret_cast<HWND>(wParam));
    return;
  }
  HWND next = GetNextDlgTabItem(dialog, GetFocus(), wParam != 0 ? TRUE : FALSE);
  if (next != nullptr) DialogSetFocus(dialog, CheckedRadioOfGroup(dialog, next));
}

LRESULT SetDefaultId(HWND dialog, DialogState& state, int id) {
  state.defaultId = id;
  // A push button with the focus keeps the default look, so a new default id may show only once
  // the focus leaves that button.
  ShowDefaultButtonFor(dialog, GetFocus());
  return TRUE;
}

// The control that gets the focus when the dialog does: the one that had it, or the first
// tab stop.
void RestoreFocus(HWND dialog, DialogState& state) {
  HWND target = state.savedFocus;
  // The saved control may since have been destroyed, moved out of the dialog or become
  // unreachable, so it is checked anew each time.
  if (!IsWindow(target) || !IsChild(dialog, target) || !CanNavigateTo(target)) {
    target = GetNextDlgTabItem(dialog, nullptr, FALSE);
  }
  if (target != nullptr) DialogSetFocus(dialog, target);
}

// A focus outside the dialog leaves the earlier saved control in place.
void SaveFocus(HWND dialog, DialogState& state) {
  HWND focus = GetFocus();
  if (IsChild(dialog, focus)) state.savedFocus = focus;
}

// Closing is passed on as a Cancel command, so the dialog's own handling of IDCANCEL decides what
// happens; nothing is destroyed here. A disabled Cancel button blocks closing, but a dialog
// without one still gets the command, with a null control handle.
void Close(HWND dialog) {
  HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel != nullptr && !IsWindowEnabled(cancel)) return;
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

LRESULT DefaultProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = DialogStateOf(dialog);
  if (state == nullptr) return DefWindowProcW(dialog, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_CLOSE: Close(dialog); return 0;
    case WM_NEXTDLGCTL: NextControl(dialog, wParam, lParam); return 0;
    case DM_GETDEFID:
      // The id is in the low word and DC_HASDEFID in the high word, so a caller can tell an answer
      // from the plain 0 for no default.
      return state->defaultId != 0 ? MAKELRESULT(state->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID: return SetDefaultId(dialog, *state, static_cast<int>(wParam));
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // Activation restores the focus only when a saved control still exists in the dialog.
        // Otherwise the focus is left alone here, unlike WM_SETFOCUS, which falls back to the
        // first tab stop.
        SaveFocus(dialog, *state);
      } else if (IsWindow(state->savedFocus) && IsChild(dialog, state->savedFocus)) {
        RestoreFocus(dialog, *state);
      }
      return 0;
    case WM_SETFOCUS: RestoreFocus(dialog, *state); return 0;
    case WM_SHOWWINDOW:
      if (wParam == FALSE) SaveFocus(dialog, *state);
      return DefWindowProcW(dialog, message, wParam, lParam);
    case WM_SETFONT: state->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    case WM_NCDESTROY:
      // Only the font made from the template is deleted. One set by WM_SETFONT alone remains its
      // sender's.
      if (state->ownedFont != nullptr) DeleteObject(state->ownedFont);
      state->ownedFont = nullptr;
      return DefWindowProcW(dialog, message, wParam, lParam);
    default: return DefWindowProcW(dialog, message, wParam, lParam);
  }
}

}  // namespace

DialogState* DialogStateOf(HWND dialog) {
  WindowRecord* record = Windows().Find(dialog);
  return record != nullptr ? dynamic_cast<DialogState*>(record->state.get()) : nullptr;
}

// The window must have a record; DefDlgProcW checks that before calling. A second call returns the
// state already there, so its fields survive.
DialogState& AttachDialogState(HWND dialog) {
  WindowRecord* record = Windows().Find(dialog);
  if (auto* existing = dynamic_cast<DialogState*>(record->state.get())) return *existing;
  record->state = std::make_unique<DialogState>();
  return static_cast<DialogState&>(*record->state);
}

LRESULT DialogCodeOf(HWND control, WPARAM key, const MSG* message) {
  if (control == nullptr) return 0;
  return SendMessageW(control, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(message));
}

void DialogSetFocus(HWND dialog, HWND control) {
  if (control == nullptr) return;
  // Controls that support selection, such as edit fields, get their whole text selected, 0 to -1,
  // before they take the focus.
  if ((DialogCodeOf(control) & DLGC_HASSETSEL) != 0) SendMessageW(control, EM_SETSEL, 0, -1);
  SetFocus(control);
  ShowDefaultButtonFor(dialog, control);
}

}  // namespace win32

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (win32::Windows().Find(dialog) == nullptr) return 0;
  // The state must exist from the first creation message. The dialog procedure is stored only
  // after CreateWindowExW returns, so creation messages pass straight to the default processing.
  if (message == WM_NCCREATE) win32::AttachDialogState(dialog);
  auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
  if (procedure != nullptr) {
    INT_PTR handled = win32::CallDialogProcedure(procedure, dialog, message, wParam, lParam);
    if (win32::ReturnsDirectly(message)) {
      // A FALSE from WM_INITDIALOG must not reach DefaultProcessing, whose TRUE would make the
      // creating code move the focus.
      if (message != WM_INITDIALOG || handled != 0 || !IsWindow(dialog)) return handled;
      return FALSE;  // the procedure set the focus itself
    }
    if (handled != 0) {
      // The procedure may have destroyed the dialog while handling the message, so the window is
      // checked before its result is read.
      return IsWindow(dialog) ? GetWindowLongPtrW(dialog, DWLP_MSGRESULT) : 0;
    }
    if (!IsWindow(dialog)) return 0;
  }
  return win32::DefaultProcessing(dialog, message, wParam, lParam);
}
