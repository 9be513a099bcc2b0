/*
 * Runs modal sheets and dialogs from resource templates and hands back how they ended. Each public
 * function blocks in the window system's message loop until its window closes, then returns that
 * window's result. The order sheet and the sessions window also collect lines of text: their Run
 * functions point the shared `outcome` at a local DemoOutcome, the procedures append to it while
 * the window is up, and the pointer is reset afterwards. Since there is one such pointer, two
 * recording dialogs must not run at the same time. The template sheet and template dialog use
 * plain procedures that record nothing.
 */
#include "tests/platform/terminal/DemoDialogs.h"

#include <string>

#include "platform/extras/TextEdges.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/Menu.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Prsht.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"
#include "tests/resources/TestPageIds.h"

namespace terminaltest {
namespace {

// Added to a page's template number to form the topic of its Help button: a template numbered 100
// would ask for 131172.
constexpr DWORD kPageHelpBase = 0x20000;
constexpr DWORD kSessionsTopic = 98342;
constexpr LPCWSTR kHelpFile = u"terminal-demo.chm";
// The context menu's command. KeyTableTest.cpp repeats the number to choose this item, so the two
// have to change together.
constexpr UINT kContextEnd = 40001;

// Null except while RunOrderSheet or RunSessionsWindow is in its modal call; code that appends
// lines checks for that.
DemoOutcome* outcome = nullptr;

// Reads the text at the moment of the call, so the control must still exist.
void Record(const std::string& name, HWND control) {
  if (outcome != nullptr) outcome->lines.push_back(name + "=" + win32::Utf16ToUtf8(win32::ReadWindowText(control)));
}

void Fill(HWND combo, std::initializer_list<LPCWSTR> entries) {
  for (LPCWSTR entry : entries) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
  // Index 0 is the first entry as the combo box lists it, which under a sorting style need not be
  // the first one added.
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
}

void ShowTopic(HWND owner, DWORD topic) { HtmlHelpW(owner, kHelpFile, HH_HELP_CONTEXT, topic); }

// A person who typed a wrong address is told so and finds the caret back in the field.
bool AddressIsValid(HWND page) {
  HWND email = GetDlgItem(page, IDC_TEST_EMAIL);
  // The sign is all that is asked for: "@" alone passes, an empty field does not.
  if (win32::ReadWindowText(email).find(u'@') != std::u16string::npos) return true;
  MessageBoxW(page, u"The e-mail address needs an @ sign.", u"Order", MB_OK | MB_ICONWARNING);
  // TRUE says that wParam is a window and not a direction. The message goes to the sheet, the
  // page's parent, so that the dialog manager moves the focus and keeps the default button in
  // step, which a bare SetFocus would not do.
  SendMessageW(GetParent(page), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(email), TRUE);
  return false;
}

// The sheet reads its answer from DWLP_MSGRESULT; TRUE merely marks the notice as handled.
INT_PTR Answer(HWND page, LRESULT result) {
  SetWindowLongPtrW(page, DWLP_MSGRESULT, result);
  return TRUE;
}

INT_PTR Notify(HWND page, const NMHDR& header, int templateId) {
  switch (header.code) {
    // A nonzero answer holds the sheet on this page. The sheet asks the active page this before it
    // applies as well, so OK on a Contact page without '@' records nothing.
    case PSN_KILLACTIVE: return Answer(page, templateId == IDD_TEST_CONTACT_PAGE && !AddressIsValid(page));
    // Lines are appended on each apply, so pressing Apply and then OK leaves them twice. A page
    // that was never shown has no window to notify: without a visit to Delivery there is no
    // "city=" line.
    case PSN_APPLY:
      if (templateId == IDD_TEST_CONTACT_PAGE) {
        Record("name", GetDlgItem(page, IDC_TEST_NAME));
        Record("email", GetDlgItem(page, IDC_TEST_EMAIL));
        Record("country", GetDlgItem(page, IDC_TEST_COUNTRY));
      } else {
        Record("city", GetDlgItem(page, IDC_TEST_CITY));
      }
      return Answer(page, PSNRET_NOERROR);
    case PSN_HELP: ShowTopic(page, kPageHelpBase + static_cast<DWORD>(templateId)); return TRUE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK OrderPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // Zero until WM_INITDIALOG has stored the number, so earlier messages match neither page.
  auto templateId = static_cast<int>(GetWindowLongPtrW(page, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      // The sheet passes the page's descriptor here, and Page() put the template number into its
      // lParam.
      templateId = static_cast<int>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
      SetWindowLongPtrW(page, DWLP_USER, templateId);
      if (templateId == IDD_TEST_CONTACT_PAGE) Fill(GetDlgItem(page, IDC_TEST_COUNTRY), {u"Denmark", u"France", u"Norway"});
      if (templateId == IDD_TEST_DELIVERY_PAGE) Fill(GetDlgItem(page, IDC_TEST_CARRIER), {u"Post", u"Courier"});
      return TRUE;
    case WM_COMMAND:
      // The result is dropped because AddressIsValid shows the warning and moves the focus itself.
      if (LOWORD(wParam) == IDC_TEST_VERIFY && HIWORD(wParam) == BN_CLICKED) AddressIsValid(page);
      // Marks the page as changed, which lets the sheet enable its Apply button.
      if (HIWORD(wParam) == EN_CHANGE) SendMessageW(GetParent(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
      return TRUE;
    case WM_NOTIFY: return Notify(page, *reinterpret_cast<const NMHDR*>(lParam), templateId);
    // F1 uses the bare control id as the topic, without the base that a page's Help adds.
    case WM_HELP: ShowTopic(page, static_cast<DWORD>(reinterpret_cast<const HELPINFO*>(lParam)->iCtrlId)); return TRUE;
    default: return FALSE;
  }
}

// The templates' report lists need their window class.
void RegisterListViews() {
  // Has to happen before the window is made, as a dialog with a control of an unregistered class
  // fails to open.
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
}

INT_PTR CALLBACK PlainPage(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

// Escape and the close box also arrive as IDCANCEL, so the caller gets either IDOK or IDCANCEL
// from a dialog that opened.
INT_PTR CALLBACK PlainDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

PROPSHEETPAGEW Page(HINSTANCE library, int templateId, DLGPROC procedure) {
  PROPSHEETPAGEW page{};
  page.dwSize = sizeof(page);
  page.dwFlags = PSP_HASHELP;
  page.hInstance = library;
  page.pszTemplate = MAKEINTRESOURCEW(templateId);
  page.pfnDlgProc = procedure;
  // OrderPage tells its two templates apart by this number; PlainPage does not look at it.
  page.lParam = templateId;
  return page;
}

INT_PTR RunSheet(HINSTANCE library, LPCWSTR caption, std::vector<PROPSHEETPAGEW> pages) {
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_PROPSHEETPAGE;
  header.hInstance = library;
  header.pszCaption = caption;
  header.nPages = static_cast<UINT>(pages.size());
  // Points into the by-value vector, which stays alive until the modal call returns.
  header.ppsp = pages.data();
  return PropertySheetW(&header);
}

// The sessions window's list.
HWND ListOf(HWND dialog) { return GetDlgItem(dialog, IDC_SESSION_LIST); }

void AddColumn(HWND list, int index, LPCWSTR heading, int width) {
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = const_cast<LPWSTR>(heading);
  column.cx = width;
  SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

// The first text creates the row and the others fill its columns: for {ANNA, PC-ANNA, ...}
// sub-item 0 is inserted, then 1 and 2 are set. Those later texts go to the index asked for, so
// rows have to be added in ascending order from 0.
void AddRow(HWND list, int row, std::initializer_list<LPCWSTR> texts) {
  int subItem = 0;
  for (LPCWSTR text : texts) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = subItem;
    item.pszText = const_cast<LPWSTR>(text);
    SendMessageW(list, subItem == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    ++subItem;
  }
}

void EndSelectedSessions(HWND dialog) {
  HWND list = ListOf(dialog);
  // Goes from the bottom up because deleting a row moves those below it. With rows 0 and 1
  // selected, deleting 1 leaves 0 in place; from the top, old row 1 would slide to 0 and be
  // skipped.
  for (auto row = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)) - 1; row >= 0; --row) {
    if ((SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) & LVIS_SELECTED) != 0) {
      SendMessageW(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
    }
  }
}

void ShowContextMenu(HWND dialog, LPARAM at) {
  // Screen coordinates can be negative on a monitor left of or above the main one: the cast turns
  // 0xFFF6 into -10, where LOWORD alone gives 65526.
  POINT point{static_cast<SHORT>(LOWORD(at)), static_cast<SHORT>(HIWORD(at))};
  if (at == static_cast<LPARAM>(-1)) {  // from the keyboard: under the list's top left corner
    point = POINT{0, 0};
    ClientToScreen(ListOf(dialog), &point);
  }
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kContextEnd, u"&End Session");
  bool any = SendMessageW(ListOf(dialog), LVM_GETSELECTEDCOUNT, 0, 0) > 0;
  EnableMenuItem(menu, kContextEnd, MF_BYCOMMAND | (any ? MF_ENABLED : MF_GRAYED));
  // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed, in place
  // of sending WM_COMMAND. The menu can thus be destroyed before the choice is acted on.
  auto chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, dialog, nullptr));
  DestroyMenu(menu);
  if (chosen == kContextEnd) EndSelectedSessions(dialog);
}

// Columns come first, since a row's further texts need columns to appear in.
void InitializeSessions(HWND dialog) {
  SetDlgItemTextW(dialog, IDC_SESSION_HEADER, u"Sessions on DEMO: 3");
  HWND list = ListOf(dialog);
  AddColumn(list, 0, u"User", 90);
  AddColumn(list, 1, u"Workstation", 120);
  AddColumn(list, 2, u"Session ID", 120);
  AddRow(list, 0, {u"ANNA", u"PC-ANNA", u"0000000000000001"});
  AddRow(list, 1, {u"BO", u"PC-BO", u"0000000000000002"});
  AddRow(list, 2, {u"CARL", u"PC-CARL", u"0000000000000003"});
}

// Sub-item 0 is the user column, so after ending BO's session the lines are "session=ANNA" and
// "session=CARL". Names are cut at 63 characters.
void RecordSessions(HWND dialog) {
  HWND list = ListOf(dialog);
  for (int row = 0; row < static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); ++row) {
    WCHAR text[64] = {};
    LVITEMW item{};
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    if (outcome != nullptr) outcome->lines.push_back("session=" + win32::Utf16ToUtf8(text));
  }
}

INT_PTR CALLBACK SessionsProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitializeSessions(dialog); return TRUE;
    // Comes just before a menu drops down, so both commands follow the selection of that moment.
    // In a popup that lacks them EnableMenuItem changes nothing.
    case WM_INITMENUPOPUP: {
      UINT state = SendMessageW(ListOf(dialog), LVM_GETSELECTEDCOUNT, 0, 0) > 0 ? MF_ENABLED : MF_GRAYED;
      EnableMenuItem(reinterpret_cast<HMENU>(wParam), ID_SESSION_END, MF_BYCOMMAND | state);
      EnableMenuItem(reinterpret_cast<HMENU>(wParam), ID_SESSION_END_SELECTED, MF_BYCOMMAND | state);
      return TRUE;
    }
    case WM_CONTEXTMENU: ShowContextMenu(dialog, lParam); return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case ID_SESSION_END:
        case ID_SESSION_END_SELECTED: EndSelectedSessions(dialog); return TRUE;
        case ID_SESSION_HELP: ShowTopic(dialog, kSessionsTopic); return TRUE;
        case ID_SESSION_CLOSE:
        case IDOK:
        case IDCANCEL:
          // The list has to be read while the dialog still exists. Cancel records the sessions
          // too; the result alone tells it from the other ways out, which all give IDOK.
          RecordSessions(dialog);
          EndDialog(dialog, LOWORD(wParam) == IDCANCEL ? IDCANCEL : IDOK);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}

}  // namespace

DemoOutcome RunOrderSheet(HINSTANCE testPages) {
  DemoOutcome result;
  outcome = &result;
  result.result = RunSheet(testPages, u"Order",
                           {Page(testPages, IDD_TEST_CONTACT_PAGE, OrderPage), Page(testPages, IDD_TEST_DELIVERY_PAGE, OrderPage)});
  // Reset before the function returns, so that nothing can write through a pointer to a local that
  // is gone.
  outcome = nullptr;
  return result;
}

INT_PTR RunTemplateSheet(HINSTANCE library, int templateId) {
  RegisterListViews();
  return RunSheet(library, u"Share", {Page(library, templateId, PlainPage)});
}

INT_PTR RunTemplateDialog(HINSTANCE library, int templateId) {
  RegisterListViews();
  return DialogBoxParamW(library, MAKEINTRESOURCEW(templateId), nullptr, PlainDialog, 0);
}

DemoOutcome RunSessionsWindow(HINSTANCE productLibrary) {
  RegisterListViews();
  DemoOutcome result;
  outcome = &result;
  // If the dialog cannot be made the call returns -1, and `lines` stays empty.
  result.result = DialogBoxParamW(productLibrary, MAKEINTRESOURCEW(IDD_ACTIVE_SESSIONS), nullptr, SessionsProcedure, 0);
  outcome = nullptr;
  return result;
}

}  // namespace terminaltest
