// Tab order, groups and mnemonics of dialogs, and the dialog manager's keyboard interface.
#include "platform/linux/DialogNavigation.h"

#include <algorithm>
#include <string>

#include "platform/extras/WindowFacts.h"
#include "platform/linux/DialogState.h"
#include "platform/linux/PropertySheet.h"
#include "platform/linux/WindowAccess.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"

namespace win32 {
namespace {

// Walks depth first, so a container's controls take the container's place and the container itself
// is never listed. A hidden or disabled container drops its whole subtree, while a hidden or
// disabled plain control stays in the list and is filtered later by CanNavigateTo.
void CollectControls(HWND container, std::vector<HWND>& into) {
  for (HWND child = GetWindow(container, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if ((ExStyleOf(child) & WS_EX_CONTROLPARENT) != 0) {
      if (IsWindowVisible(child) && IsWindowEnabled(child)) CollectControls(child, into);
    } else {
      into.push_back(child);
    }
  }
}

// The character after the first lone '&' of the text, or 0.
WCHAR MnemonicOf(const std::u16string& text) {
  // A doubled '&' is a literal one and both characters are skipped: "Save && &Close" gives the
  // folded C. Stopping one short of the end ignores a trailing '&'.
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != u'&') continue;
    if (text[at + 1] == u'&') {
      ++at;
      continue;
    }
    return FoldCase(text[at + 1]);
  }
  return 0;
}

bool HasMnemonic(HWND control, WCHAR character) {
  LRESULT code = DialogCodeOf(control);
  // With SS_NOPREFIX a label shows '&' as it is, so it has no mnemonic. The static test must come
  // first, because the same style bit means something else to other classes.
  if ((code & DLGC_STATIC) != 0 && (StyleOf(control) & SS_NOPREFIX) != 0) return false;
  // Only labels and buttons have captions; the text of an edit or a list is content, where an '&'
  // means nothing.
  if ((code & (DLGC_STATIC | DLGC_BUTTON)) == 0) return false;
  return MnemonicOf(ReadWindowText(control)) == FoldCase(character);
}

// Rotates `controls` so that the search starts right after `from`.
std::vector<HWND> AfterInOrder(const std::vector<HWND>& controls, HWND from, bool backwards) {
  std::vector<HWND> order = controls;
  if (backwards) std::reverse(order.begin(), order.end());
  auto at = std::find(order.begin(), order.end(), from);
  // `from` ends up last, so callers try it only after all others. For A B C D from B the order is
  // C D A B, and backwards A D C B. When `from` is not in the list, the order stays unrotated.
  if (at != order.end()) std::rotate(order.begin(), std::next(at), order.end());
  return order;
}

bool IsGroupStart(HWND control) { return (StyleOf(control) & WS_GROUP) != 0; }

// The controls of the group `control` is in: from a WS_GROUP control to before the next one.
std::vector<HWND> GroupOf(const std::vector<HWND>& controls, HWND control) {
  auto at = std::find(controls.begin(), controls.end(), control);
  if (at == controls.end()) return {};
  auto first = at;
  while (first != controls.begin() && !IsGroupStart(*first)) --first;
  // Starting after the control keeps its own WS_GROUP from ending the group. With A and C marked
  // in A B C D, both A and B give A B, and C gives C D. Controls before the first mark form a
  // group of their own.
  auto last = std::next(at);
  while (last != controls.end() && !IsGroupStart(*last)) ++last;
  return std::vector<HWND>(first, last);
}

bool IsAutoRadio(HWND control) {
  // The button type is a number within BS_TYPEMASK, not a flag, so it is compared whole. The
  // dialog code is asked first because these style bits have other meanings in other classes.
  return (DialogCodeOf(control) & DLGC_RADIOBUTTON) != 0 &&
         (StyleOf(control) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// A mnemonic activates its control: a button is clicked, a label gives the focus to the next
// control after it, anything else takes the focus.
void ActivateMnemonic(HWND dialog, HWND control) {
  LRESULT code = DialogCodeOf(control);
  if ((code & DLGC_STATIC) != 0) {
    auto controls = DialogControls(dialog);
    for (HWND next : AfterInOrder(controls, control, false)) {
      // The label comes last in this order, so reaching it means that no other control can take
      // the focus, and the focus stays where it is.
      if (next == control) break;
      if (CanNavigateTo(next) && (DialogCodeOf(next) & DLGC_STATIC) == 0) {
        DialogSetFocus(dialog, next);
        return;
      }
    }
    return;
  }
  if ((code & DLGC_BUTTON) != 0) {
    // Push buttons are clicked without moving the focus; check boxes and radio buttons take it
    // first. The focus has to move before the click, whose handler may change or close the dialog.
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) DialogSetFocus(dialog, control);
    SendMessageW(control, BM_CLICK, 0, 0);
    return;
  }
  DialogSetFocus(dialog, control);
}

void Press(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // A missing control does not stop the command: Escape sends IDCANCEL with a null lParam even in
  // a dialog without a Cancel button.
  if (control != nullptr && !IsWindowEnabled(control)) return;  // a disabled button is not pressed
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void PressEnter(HWND dialog, HWND focus, LRESULT focusCode) {
  // An enabled push button with the focus wins over the default button. Otherwise the dialog is
  // asked for its default id, and IDOK stands in when it reports none.
  if ((focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0 && IsWindowEnabled(focus)) {
    Press(dialog, GetDlgCtrlID(focus));
    return;
  }
  LRESULT defaultId = SendMessageW(dialog, DM_GETDEFID, 0, 0);
  Press(dialog, HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK);
}

void MoveInGroup(HWND dialog, HWND focus, bool backwards) {
  HWND next = GetNextDlgGroupItem(dialog, focus, backwards ? TRUE : FALSE);
  // GetNextDlgGroupItem hands back the starting control when nothing else in the group can be
  // reached; without this test a lone radio button would be clicked again on each arrow key.
  if (next == nullptr || next == focus) return;
  DialogSetFocus(dialog, next);
  // Arrow keys both move to an automatic radio button and select it; other controls just get the
  // focus.
  if (IsAutoRadio(next)) SendMessageW(next, BM_CLICK, 0, 0);
}

// WM_KEYDOWN for the dialog's keyboard interface; false when the key is the control's own.
bool HandleKeyDown(HWND dialog, const MSG& message) {
  HWND focus = GetFocus();
  // The key and message go along so that a control can claim this one key, as a multi-line edit
  // may do with Enter. False lets IsDialogMessageW dispatch the key to the control.
  LRESULT code = DialogCodeOf(message.hwnd, message.wParam, &message);
  if ((code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) return false;
  switch (message.wParam) {
    case VK_TAB:
      if ((code & DLGC_WANTTAB) != 0) return false;
      // A FALSE lParam makes wParam a direction, 1 for previous and 0 for next, rather than a
      // window handle.
      SendMessageW(dialog, WM_NEXTDLGCTL, (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? 1 : 0, FALSE);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if ((code & DLGC_WANTARROWS) != 0) return false;
      MoveInGroup(dialog, focus, message.wParam == VK_LEFT || message.wParam == VK_UP);
      return true;
    case VK_RETURN:
    case VK_EXECUTE: PressEnter(dialog, focus, code); return true;
    case VK_ESCAPE: Press(dialog, IDCANCEL); return true;
    default: return false;
  }
}

bool HandleMnemonic(HWND dialog, const MSG& message) {
  HWND control = FindMnemonic(dialog, GetFocus(), static_cast<WCHAR>(message.wParam));
  if (control == nullptr) return false;
  ActivateMnemonic(dialog, control);
  return true;
}

}  // namespace

std::vector<HWND> DialogControls(HWND dialog) {
  std::vector<HWND> controls;
  CollectControls(dialog, controls);
  return controls;
}

HWND DialogControlOf(HWND dialog, HWND window) {
  auto controls = DialogControls(dialog);
  // Climbs through the parents, so a window inside a compound control, such as the edit of a combo
  // box, resolves to the listed control. The dialog itself, or a container that is not listed,
  // gives null.
  for (HWND at = window; at != nullptr && at != dialog; at = GetAncestor(at, GA_PARENT)) {
    if (std::find(controls.begin(), controls.end(), at) != controls.end()) return at;
  }
  return nullptr;
}

bool CanNavigateTo(HWND control) { return IsWindowVisible(control) && EnabledUpToRoot(control); }

HWND FindMnemonic(HWND dialog, HWND from, WCHAR character) {
  // MnemonicOf returns 0 for a text without a mnemonic, so a search for 0 would match such
  // controls.
  if (character == 0) return nullptr;
  auto controls = DialogControls(dialog);
  // The search starts after the focused control and tries that one last, so when several controls
  // share a letter, repeated presses move on from one to the next as the focus moves.
  for (HWND control : AfterInOrder(controls, DialogControlOf(dialog, from), false)) {
    if (CanNavigateTo(control) && HasMnemonic(control, character)) return control;
  }
  return nullptr;
}

}  // namespace win32

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (win32::Lookup(dialog) == nullptr) return nullptr;
  auto controls = win32::DialogControls(dialog);
  HWND from = win32::DialogControlOf(dialog, control);
  if (from == nullptr && !controls.empty()) {
    // With no control to start from, the first (last) tab stop is the answer.
    from = previous ? controls.front() : controls.back();
  }
  // If `from` is the only tab stop it is returned itself; null means that the dialog has none that
  // can take the focus.
  for (HWND next : win32::AfterInOrder(controls, from, previous != FALSE)) {
    if (win32::CanNavigateTo(next) && (win32::StyleOf(next) & WS_TABSTOP) != 0) return next;
  }
  return nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (win32::Lookup(dialog) == nullptr) return nullptr;
  auto controls = win32::DialogControls(dialog);
  HWND from = win32::DialogControlOf(dialog, control);
  if (from == nullptr) return controls.empty() ? nullptr : controls.front();
  auto group = win32::GroupOf(controls, from);
  for (HWND next : win32::AfterInOrder(group, from, previous != FALSE)) {
    if (win32::CanNavigateTo(next)) return next;
  }
  return from;
}

// TRUE means the message has been dealt with, including by dispatching it here, so the message
// loop must not dispatch it again. FALSE is returned only when the message is null, the dialog is
// gone or the message belongs to a window outside it.
BOOL IsDialogMessageW(HWND dialog, LPMSG message) {
  if (message == nullptr || !IsWindow(dialog)) return FALSE;
  if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
  // A property sheet sees the message before any control is asked for its dialog code, so its page
  // keys work whatever has the focus.
  if (win32::PropertySheet* sheet = win32::PropertySheet::Of(dialog); sheet != nullptr && sheet->SwitchPageByKey(*message)) {
    return TRUE;
  }
  switch (message->message) {
    case WM_KEYDOWN:
      if (win32::HandleKeyDown(dialog, *message)) return TRUE;
      break;
    case WM_CHAR:
      // A plain character counts as a mnemonic only when the control does not want characters;
      // otherwise typing in an edit would press buttons. WM_SYSCHAR comes with Alt held and skips
      // this question.
      if ((win32::DialogCodeOf(message->hwnd, message->wParam, message) &
           (DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) == 0 &&
          win32::HandleMnemonic(dialog, *message)) {
        return TRUE;
      }
      break;
    case WM_SYSCHAR:
      if (win32::HandleMnemonic(dialog, *message)) return TRUE;
      break;
    default: break;
  }
  TranslateMessage(message);
  DispatchMessageW(message);
  return TRUE;
}
