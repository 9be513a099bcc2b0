// The sheet's dialog procedure: the buttons' commands, the tab control's notifications, help,
// and the PSM_* messages pages send to their parent.
#include <map>

#include "platform/linux/PropertySheet.h"
#include "platform/linux/PropertySheetLayout.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

std::map<HWND, PropertySheet*>& Sheets() {
  static auto* sheets = new std::map<HWND, PropertySheet*>();
  return *sheets;
}

bool IsSheetButton(int id) { return id == IDOK || id == IDCANCEL || id == kApplyNowId || id == IDHELP; }

}  // namespace

PropertySheet* PropertySheet::Of(HWND sheet) {
  auto found = Sheets().find(sheet);
  return found != Sheets().end() ? found->second : nullptr;
}

void PropertySheet::Detach() {
  auto found = Sheets().find(sheet_);
  if (found != Sheets().end() && found->second == this) Sheets().erase(found);
}

bool PropertySheet::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_COMMAND:
      if (IsSheetButton(LOWORD(wParam))) {
        if (HIWORD(wParam) == BN_CLICKED) Command(LOWORD(wParam));
        return true;
      }
      // A command the dialog manager sent to the sheet for a control of the page shown (Enter
      // on the page's push button) belongs to that page.
      if (HWND page = CurrentDialog()) result = SendMessageW(page, WM_COMMAND, wParam, lParam);
      return true;
    case WM_NOTIFY: return lParam != 0 && HandleNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
    case WM_HELP: {
      // F1 that no page handled does what the Help button does.
      HWND help = GetDlgItem(sheet_, IDHELP);
      if (!IsWindowVisible(help) || !IsWindowEnabled(help)) return false;
      PressHelp();
      result = TRUE;
      return true;
    }
    case WM_SETFOCUS:
      // Shown for the first time, the sheet puts the focus on the page shown.
      if (focused_) return false;
      focused_ = true;
      FocusPage(CurrentDialog());
      return true;
    case WM_DESTROY:
      // Destroyed from outside: the pages go first, in order, each dialog before its release,
      // as when the sheet closes.
      DestroyPages();
      return false;
    case WM_NCDESTROY:
      Detach();
      return false;
    default: return HandleSheetMessage(message, wParam, lParam, result);
  }
}

bool PropertySheet::HandleNotify(const NMHDR& header, LRESULT& result) {
  if (header.hwndFrom != tab_) return false;
  if (header.code == TCN_SELCHANGING) {
    result = CanLeaveCurrent() ? FALSE : TRUE;
    return true;
  }
  if (header.code == TCN_SELCHANGE) {
    TabChanged();
    return true;
  }
  return false;
}

bool PropertySheet::HandleSheetMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case PSM_SETCURSEL: {
      int index = lParam != 0 ? IndexOfPage(reinterpret_cast<HPROPSHEETPAGE>(lParam)) : static_cast<int>(wParam);
      result = SelectPage(index) ? TRUE : FALSE;
      return true;
    }
    case PSM_SETCURSELID: {
      int index = -1;
      for (int at = 0; at < Count() && index < 0; ++at) {
        if (HasPage(at) && PageAt(at).HasTemplateId(static_cast<WORD>(lParam))) index = at;
      }
      result = SelectPage(index) ? TRUE : FALSE;
      return true;
    }
    case PSM_CHANGED: SetChanged(reinterpret_cast<HWND>(wParam), true); return true;
    case PSM_UNCHANGED: SetChanged(reinterpret_cast<HWND>(wParam), false); return true;
    case PSM_CANCELTOCLOSE: CancelToClose(); return true;
    case PSM_APPLY: result = Apply(false) ? TRUE : FALSE; return true;
    case PSM_PRESSBUTTON: result = PressButton(wParam); return true;
    case PSM_SETTITLEW: SetTitle(static_cast<DWORD>(wParam), reinterpret_cast<LPCWSTR>(lParam)); return true;
    case PSM_QUERYSIBLINGS: result = QuerySiblings(wParam, lParam); return true;
    case PSM_ISDIALOGMESSAGE:
      result = lParam != 0 && IsDialogMessageW(sheet_, reinterpret_cast<LPMSG>(lParam)) ? TRUE : FALSE;
      return true;
    case PSM_GETCURRENTPAGEHWND: result = reinterpret_cast<LRESULT>(CurrentDialog()); return true;
    case PSM_GETTABCONTROL: result = reinterpret_cast<LRESULT>(tab_); return true;
    case PSM_HWNDTOINDEX: result = IndexOfDialog(reinterpret_cast<HWND>(wParam)); return true;
    case PSM_INDEXTOHWND: result = reinterpret_cast<LRESULT>(DialogOf(static_cast<int>(wParam))); return true;
    case PSM_PAGETOINDEX: result = IndexOfPage(reinterpret_cast<HPROPSHEETPAGE>(lParam)); return true;
    case PSM_INDEXTOPAGE: {
      auto index = static_cast<int>(wParam);
      result = index >= 0 && index < Count() ? reinterpret_cast<LRESULT>(pages_[wParam].handle.get()) : 0;
      return true;
    }
    case PSM_RESTARTWINDOWS: restart_ |= ID_PSRESTARTWINDOWS; return true;
    case PSM_REBOOTSYSTEM: restart_ |= ID_PSREBOOTSYSTEM; return true;
    default: return false;
  }
}

// Apply is enabled while any page has changes it has not applied.
void PropertySheet::SetChanged(HWND dialog, bool changed) {
  // A change from any window enables Apply, as comctl32 does; only the pages are tracked.
  int index = IndexOfDialog(dialog);
  if (index >= 0) pages_[static_cast<std::size_t>(index)].changed = changed;
  bool any = changed;
  for (const Page& page : pages_) any = any || page.changed;
  EnableWindow(GetDlgItem(sheet_, kApplyNowId), any ? TRUE : FALSE);
}

// A change that cannot be undone: Cancel is disabled and OK reads "Close".
void PropertySheet::CancelToClose() {
  EnableWindow(GetDlgItem(sheet_, IDCANCEL), FALSE);
  SetWindowTextW(GetDlgItem(sheet_, IDOK), u"Close");
}

void PropertySheet::SetTitle(DWORD style, LPCWSTR title) {
  std::u16string text = TextOrStringResource(header_.hInstance, title);
  if ((style & PSH_PROPTITLE) != 0) text = u"Properties for " + text;
  SetWindowTextW(sheet_, text.c_str());
}

// Every page made hears it in order, until one answers nonzero.
LRESULT PropertySheet::QuerySiblings(WPARAM wParam, LPARAM lParam) {
  for (int index = 0; index < Count(); ++index) {
    HWND dialog = DialogOf(index);
    if (dialog == nullptr) continue;
    LRESULT answer = SendMessageW(dialog, PSM_QUERYSIBLINGS, wParam, lParam);
    if (answer != 0) return answer;
  }
  return 0;
}

INT_PTR CALLBACK PropertySheetProcedure(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* attached = reinterpret_cast<PropertySheet*>(lParam);
    Sheets()[sheet] = attached;
    attached->Initialize(sheet);
    return FALSE;  // the page shown has the focus
  }
  PropertySheet* running = PropertySheet::Of(sheet);
  LRESULT result = 0;
  if (running == nullptr || !running->Handle(message, wParam, lParam, result)) return FALSE;
  SetWindowLongPtrW(sheet, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace win32
