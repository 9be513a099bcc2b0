/*
 * Property sheet pages that follow a script and write down what happens to them. TestPage puts the
 * address of a PageScript into the descriptor's lParam; the page callback reads it from there,
 * while the dialog procedure takes it at WM_INITDIALOG and keeps it in the window's DWLP_USER for
 * later messages. Both write to one shared journal, so the entries of several pages stand in the
 * order of arrival, and both take their answers from the script. The script therefore has to
 * outlive the sheet, and the journal keeps growing until a caller clears it.
 */
#include "tests/platform/sheets/TestPages.h"

#include "platform/extras/HeadlessSheetDriver.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"

namespace sheettest {
namespace {

// PSN codes count down from zero in an unsigned type, so a code without a name prints as a large
// number: PSN_WIZBACK, which is -206, becomes "NOTIFY 4294967090".
std::string CodeName(UINT code) {
  switch (code) {
    case PSN_SETACTIVE: return "SETACTIVE";
    case PSN_KILLACTIVE: return "KILLACTIVE";
    case PSN_APPLY: return "APPLY";
    case PSN_RESET: return "RESET";
    case PSN_HELP: return "HELP";
    case PSN_QUERYCANCEL: return "QUERYCANCEL";
    default: return "NOTIFY " + std::to_string(code);
  }
}

// PSN_RESET, PSN_HELP and unnamed codes have no field in the script and are answered with 0.
LRESULT AnswerOf(const PageScript& script, UINT code) {
  switch (code) {
    case PSN_SETACTIVE: return script.setActive;
    case PSN_KILLACTIVE: return script.killActive;
    case PSN_APPLY: return script.apply;
    case PSN_QUERYCANCEL: return script.queryCancel;
    default: return 0;
  }
}

// Notification codes are numbered separately for each control class, so the id has to tell whether
// a WM_COMMAND code is to be read as a combo box's.
bool IsComboId(int id) { return id == IDC_TEST_COUNTRY || id == IDC_TEST_CARRIER; }

// A combo box's choice, as its parent hears it; nothing for its other notifications.
const char* ChoiceName(WORD code) {
  switch (code) {
    case CBN_SELCHANGE: return "SELCHANGE";
    case CBN_SELENDOK: return "SELENDOK";
    case CBN_SELENDCANCEL: return "SELENDCANCEL";
    case CBN_CLOSEUP: return "CLOSEUP";
    default: return nullptr;
  }
}

// Null until WM_INITDIALOG has stored the script, as a new dialog's DWLP_USER is zero.
PageScript* ScriptOf(HWND page) { return reinterpret_cast<PageScript*>(GetWindowLongPtrW(page, DWLP_USER)); }

void Write(const PageScript& script, const std::string& event) { Journal().push_back(script.name + " " + event); }

// A dialog procedure's return value says just that the message was handled; the sheet reads the
// answer itself from DWLP_MSGRESULT.
INT_PTR Answer(HWND page, LRESULT answer) {
  SetWindowLongPtrW(page, DWLP_MSGRESULT, answer);
  return TRUE;
}

// A control's clicks, as a list view tells its parent of them; nothing for other notices.
const char* ClickName(UINT code) {
  switch (code) {
    case NM_CLICK: return "NM_CLICK";
    case NM_DBLCLK: return "NM_DBLCLK";
    case NM_RCLICK: return "NM_RCLICK";
    default: return nullptr;
  }
}

INT_PTR Notified(HWND page, PageScript& script, const NMHDR& header) {
  // The sheet is the page's parent, so its notices are told from those of other windows by the
  // sender.
  if (header.hwndFrom != GetParent(page)) {
    // The tab control's, or a control's own.
    if (const char* click = ClickName(header.code)) Write(script, click);
    return FALSE;
  }
  if (header.code == PSN_QUERYINITIALFOCUS) {
    // FALSE without an answer leaves the focus to the sheet's own choice.
    if (script.initialFocusId == 0) return FALSE;
    HWND suggested = reinterpret_cast<HWND>(reinterpret_cast<const PSHNOTIFY&>(header).lParam);
    Write(script, "QUERYINITIALFOCUS " + std::to_string(GetDlgCtrlID(suggested)));
    return Answer(page, reinterpret_cast<LRESULT>(GetDlgItem(page, script.initialFocusId)));
  }
  const auto& notice = reinterpret_cast<const PSHNOTIFY&>(header);
  // For these two lParam tells how the person closed or applied, so it joins the entry: OK gives
  // "Contact APPLY 1", the Apply button "Contact APPLY 0".
  bool carriesFlag = header.code == PSN_APPLY || header.code == PSN_RESET;
  Write(script, CodeName(header.code) + (carriesFlag ? " " + std::to_string(notice.lParam) : ""));
  return Answer(page, AnswerOf(script, header.code));
}

}  // namespace

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

INT_PTR CALLBACK TestPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // Handled before ScriptOf is asked, since this message is what brings the script.
  if (message == WM_INITDIALOG) {
    auto* descriptor = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
    auto* script = reinterpret_cast<PageScript*>(descriptor->lParam);
    SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(script));
    script->dialog = page;
    script->initParam = descriptor;
    Write(*script, "INITDIALOG");
    return TRUE;
  }
  PageScript* script = ScriptOf(page);
  // Messages such as WM_SETFONT come before WM_INITDIALOG and pass unjournaled.
  if (script == nullptr) return FALSE;
  switch (message) {
    case WM_NOTIFY: return Notified(page, *script, *reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND:
      if (IsComboId(LOWORD(wParam))) {
        // The inner parentheses make a std::string first; without them the code would add two
        // character pointers, which does not compile.
        if (const char* choice = ChoiceName(HIWORD(wParam))) Write(*script, choice + (" " + std::to_string(LOWORD(wParam))));
        return FALSE;
      }
      if (HIWORD(wParam) == EN_CHANGE) PropSheet_Changed(GetParent(page), page);
      if (HIWORD(wParam) == BN_CLICKED) Write(*script, "CLICKED " + std::to_string(LOWORD(wParam)));
      return FALSE;
    case PSM_QUERYSIBLINGS:
      Write(*script, "QUERYSIBLINGS " + std::to_string(wParam));
      return Answer(page, script->querySiblings);
    case WM_DESTROY:
      Write(*script, "DESTROY");
      // Runs after the entry is written, so whatever the hook journals stands behind "DESTROY".
      if (script->onDestroy) script->onDestroy(page);
      return FALSE;
    default: return FALSE;
  }
}

// Takes the script from the descriptor and not from a window, because the sheet can call it before
// the page's window exists. A createAnswer of 0 to PSPCB_CREATE keeps the page from being made.
UINT CALLBACK TestPageCallback(HWND window, UINT message, PROPSHEETPAGEW* page) {
  auto* script = reinterpret_cast<PageScript*>(page->lParam);
  switch (message) {
    case PSPCB_ADDREF: Write(*script, "ADDREF"); return 1;
    case PSPCB_CREATE: Write(*script, "CREATE"); return script->createAnswer;
    case PSPCB_RELEASE: Write(*script, "RELEASE"); return 0;
    default: Write(*script, "CALLBACK " + std::to_string(message)); return 0;
  }
}

PROPSHEETPAGEW TestPage(HMODULE library, PageScript& script, int templateId, DWORD flags) {
  PROPSHEETPAGEW page{};
  page.dwSize = sizeof(page);
  // Without PSP_USECALLBACK the sheet ignores pfnCallback.
  page.dwFlags = PSP_USECALLBACK | flags;
  page.hInstance = library;
  page.pszTemplate = MAKEINTRESOURCEW(templateId);
  page.pfnDlgProc = TestPageProcedure;
  page.lParam = reinterpret_cast<LPARAM>(&script);
  page.pfnCallback = TestPageCallback;
  return page;
}

// The header points into `pages`, which this function owns by value, so the array lasts for the
// whole modal call.
INT_PTR RunOrderSheet(HMODULE library, std::vector<PROPSHEETPAGEW> pages, DWORD flags, UINT startPage) {
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_PROPSHEETPAGE | flags;
  header.hInstance = library;
  header.pszCaption = _T("Order");
  header.nPages = static_cast<UINT>(pages.size());
  header.nStartPage = startPage;
  header.ppsp = pages.data();
  return PropertySheetW(&header);
}

win32::WideString TabText(HWND sheet, int index) {
  // Room for 31 characters and the terminator; the zeroed buffer reads as empty text if the
  // control writes nothing into it.
  WCHAR text[32] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 32;
  SendMessageW(win32::HeadlessSheetDriver::TabControl(sheet), TCM_GETITEMW,
               static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return text;
}

}  // namespace sheettest
