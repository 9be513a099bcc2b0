#include "tests/platform/sheets/SheetScenarios.h"

#include <ostream>
#include <sstream>
#include <streambuf>
#include <utility>
#include <vector>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "platform/extras/TextEdges.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Menu.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Window.h"
#include "tests/platform/sheets/TestPages.h"

namespace sheettest {

using Driver = win32::HeadlessSheetDriver;
using win32::HeadlessDriver;

// What a scenario works with: the two pages' scripts, the person's next steps, and the notes.
class ScenarioRun {
 public:
  ScenarioRun(HMODULE library, win32::TerminalPresenter& presenter) : library_(library), presenter_(presenter) {}

  PageScript contact{"Contact"};
  PageScript delivery{"Delivery"};

  // What the person does the next time a dialog waits for input.
  void Then(win32::TerminalPresenter::Action action) { presenter_.ScriptInput(std::move(action)); }

  // Writes "= <what> <value>" into the transcript.
  void Note(const std::string& what, long long value) { Journal().push_back("= " + what + " " + std::to_string(value)); }
  void Note(const std::string& what, win32::WideStringView text) {
    Journal().push_back("= " + what + " " + win32::Utf16ToUtf8(text));
  }

  PROPSHEETPAGEW ContactPage(DWORD flags = 0) { return TestPage(library_, contact, IDD_TEST_CONTACT_PAGE, flags); }
  PROPSHEETPAGEW DeliveryPage(DWORD flags = 0) { return TestPage(library_, delivery, IDD_TEST_DELIVERY_PAGE, flags); }

  // Runs the sheet and notes its result.
  void Sheet(std::vector<PROPSHEETPAGEW> pages, DWORD flags = 0, UINT startPage = 0) {
    Note("result", RunOrderSheet(library_, std::move(pages), flags, startPage));
    presenter_.ClearScript();
  }
  void Both(DWORD flags = 0) { Sheet({ContactPage(), DeliveryPage()}, flags); }

  // Which page the sheet shows, by its index and by its dialog (0 Contact, 1 Delivery, -1 other).
  void NoteShown(HWND sheet) {
    Note("index", Driver::CurrentPageIndex(sheet));
    HWND page = Driver::CurrentPage(sheet);
    Note("page", page == contact.dialog ? 0 : page == delivery.dialog ? 1 : -1);
  }

  // The control with the focus: its id, and whether it sits on the sheet itself.
  void NoteFocus(HWND sheet) {
    HWND focus = GetFocus();
    Note("focus", focus != nullptr ? GetDlgCtrlID(focus) : -1);
    Note("focus on sheet", focus != nullptr && GetParent(focus) == sheet);
  }

 private:
  HMODULE library_;
  win32::TerminalPresenter& presenter_;
};

namespace {

void OkAppliesEveryPageMade(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.NoteShown(sheet);
    run.Note("switched", Driver::SwitchToPage(sheet, 1));
    run.NoteShown(sheet);
    run.Note("contact visible", IsWindowVisible(run.contact.dialog));
    run.Note("delivery visible", IsWindowVisible(run.delivery.dialog));
    run.Note("ok", Driver::PressOk(sheet));
  });
  run.Both();
}

void APageNeverShownIsOnlyReleased(ScenarioRun& run) {
  run.Then([](HWND sheet) { Driver::PressOk(sheet); });
  run.Both();
  run.Note("delivery made", run.delivery.dialog != nullptr);
}

void CancelResetsEveryPageMade(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    Driver::SwitchToPage(sheet, 1);
    run.Note("cancel", Driver::PressCancel(sheet));
  });
  run.Both();
}

void AVetoedCancelKeepsTheSheetOpen(ScenarioRun& run) {
  run.contact.queryCancel = TRUE;
  run.Then([&](HWND sheet) {
    Driver::PressCancel(sheet);
    run.Note("sheet visible", IsWindowVisible(sheet));
    run.contact.queryCancel = FALSE;
    Driver::PressCancel(sheet);
  });
  run.Both();
}

void TypingEnablesApply(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    HWND apply = Driver::ApplyButton(sheet);
    run.Note("apply enabled", IsWindowEnabled(apply));
    run.Note("apply pressed", Driver::PressApply(sheet));
    run.Note("typed", HeadlessDriver::TypeText(GetDlgItem(run.contact.dialog, IDC_TEST_NAME), _T("Ada")));
    run.Note("name", win32::ReadWindowText(GetDlgItem(run.contact.dialog, IDC_TEST_NAME)));
    run.Note("apply enabled", IsWindowEnabled(apply));
    run.Note("apply pressed", Driver::PressApply(sheet));
    run.Note("apply enabled", IsWindowEnabled(apply));
    run.Note("sheet visible", IsWindowVisible(sheet));
    // Ended with OK: after Apply, Cancel makes Wine's sheet answer 0 where the saved changes
    // make it 1 (PropertySheetTest pins ours).
    Driver::PressOk(sheet);
  });
  run.Both();
}

void ApplyStaysEnabledUntilEveryPageIsUnchanged(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    HWND apply = Driver::ApplyButton(sheet);
    Driver::SwitchToPage(sheet, 1);
    PropSheet_Changed(sheet, run.contact.dialog);
    PropSheet_Changed(sheet, run.delivery.dialog);
    PropSheet_UnChanged(sheet, run.contact.dialog);
    run.Note("apply enabled", IsWindowEnabled(apply));
    PropSheet_UnChanged(sheet, run.delivery.dialog);
    run.Note("apply enabled", IsWindowEnabled(apply));
    PropSheet_Changed(sheet, nullptr);
    run.Note("apply enabled", IsWindowEnabled(apply));
    Driver::PressCancel(sheet);
  });
  run.Both();
}

void ARefusingKillActiveKeepsItsPage(ScenarioRun& run) {
  run.contact.killActive = TRUE;
  run.Then([&](HWND sheet) {
    Driver::SwitchToPage(sheet, 1);
    run.NoteShown(sheet);
    Driver::PressOk(sheet);
    run.Note("sheet visible", IsWindowVisible(sheet));
    run.Note("delivery made", run.delivery.dialog != nullptr);
    run.contact.killActive = FALSE;
    Driver::PressOk(sheet);
  });
  run.Both();
}

void AnInvalidApplyWithoutPageChangeStays(ScenarioRun& run) {
  run.contact.apply = PSNRET_INVALID_NOCHANGEPAGE;
  run.Then([&](HWND sheet) {
    Driver::SwitchToPage(sheet, 1);
    Driver::PressOk(sheet);
    run.Note("sheet visible", IsWindowVisible(sheet));
    run.NoteShown(sheet);
    Driver::PressCancel(sheet);
  });
  run.Both();
}


void AStartPageRefusingActivationGivesWay(ScenarioRun& run) {
  run.contact.setActive = -1;
  run.Then([&](HWND sheet) {
    run.NoteShown(sheet);
    run.Note("contact visible", IsWindowVisible(run.contact.dialog));
    Driver::PressCancel(sheet);
  });
  run.Both();
}

void ASheetDestroyedFromOutside(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    Driver::SwitchToPage(sheet, 1);
    DestroyWindow(sheet);
  });
  run.Both();
}

void HelpGoesToThePageShown(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    HWND help = GetDlgItem(sheet, IDHELP);
    run.Note("help visible", IsWindowVisible(help));
    run.Note("help enabled", IsWindowEnabled(help));
    run.Note("help pressed", Driver::PressHelp(sheet));
    Driver::SwitchToPage(sheet, 1);
    run.Note("help enabled", IsWindowEnabled(help));
    run.Note("help pressed", Driver::PressHelp(sheet));
    Driver::PressCancel(sheet);
  });
  run.Sheet({run.ContactPage(PSP_HASHELP), run.DeliveryPage()}, PSH_HASHELP);
}

void WithoutHelpOrApplyTheirButtonsAreHidden(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.Note("help visible", IsWindowVisible(GetDlgItem(sheet, IDHELP)));
    run.Note("apply visible", IsWindowVisible(Driver::ApplyButton(sheet)));
    run.Note("apply pressed", Driver::PressApply(sheet));
    Driver::PressOk(sheet);
  });
  run.Both(PSH_NOAPPLYNOW);
}

void TabMnemonicAndEscape(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.NoteFocus(sheet);
    SendMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(run.contact.dialog, IDC_TEST_VERIFY)), TRUE);
    HeadlessDriver::PressKey(VK_TAB);
    run.NoteFocus(sheet);
    HeadlessDriver::PressKey(VK_TAB, HeadlessDriver::kShift);
    run.NoteFocus(sheet);
    HeadlessDriver::PressKey('E', HeadlessDriver::kAlt);
    run.NoteFocus(sheet);
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  run.Both();
}

void EnterPressesThePushButtonOrOk(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    SendMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(run.contact.dialog, IDC_TEST_VERIFY)), TRUE);
    HeadlessDriver::PressKey(VK_RETURN);
    HeadlessDriver::Click(GetDlgItem(run.contact.dialog, IDC_TEST_EMAIL));
    run.NoteFocus(sheet);
    HeadlessDriver::PressKey(VK_RETURN);
  });
  run.Both();
}

void CancelToCloseLeavesOnlyClose(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    SendMessageW(sheet, PSM_CANCELTOCLOSE, 0, 0);  // the macro posts it
    run.Note("cancel enabled", IsWindowEnabled(GetDlgItem(sheet, IDCANCEL)));
    run.Note("ok text", win32::ReadWindowText(GetDlgItem(sheet, IDOK)));
    // Escape is left out: Wine's sheet resets the pages for it although Cancel is disabled,
    // and stays open.
    run.Note("cancel pressed", Driver::PressCancel(sheet));
    run.Note("ok pressed", Driver::PressOk(sheet));
  });
  run.Both();
}

void SelectingByIndexHandleOrId(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.Note("by index", PropSheet_SetCurSel(sheet, nullptr, 1));
    run.NoteShown(sheet);
    auto deliveryHandle = reinterpret_cast<HPROPSHEETPAGE>(SendMessageW(sheet, PSM_INDEXTOPAGE, 1, 0));
    // Wine's sheet selects the page by its id but answers FALSE, so only the outcome is noted;
    // and it asks the page shown to leave for an index or id it has no page for, so those are
    // left to SheetMessagesTest.
    PropSheet_SetCurSelByID(sheet, IDD_TEST_CONTACT_PAGE);
    run.NoteShown(sheet);
    run.Note("by handle", PropSheet_SetCurSel(sheet, deliveryHandle, 0));
    run.NoteShown(sheet);
    run.delivery.killActive = TRUE;
    run.Note("refused", PropSheet_SetCurSel(sheet, nullptr, 0));
    run.delivery.killActive = FALSE;
    Driver::PressCancel(sheet);
  });
  run.Both();
}

void PagesAreFoundByIndex(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.Note("hwnd 0 is contact",
             reinterpret_cast<HWND>(SendMessageW(sheet, PSM_INDEXTOHWND, 0, 0)) == run.contact.dialog);
    run.Note("hwnd 1", SendMessageW(sheet, PSM_INDEXTOHWND, 1, 0));
    run.Note("index of contact", SendMessageW(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(run.contact.dialog), 0));
    run.Note("index of sheet", SendMessageW(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(sheet), 0));
    // PSM_PAGETOINDEX is left out: Wine's sheet reads the page from wParam, not lParam.
    run.Note("page 2", SendMessageW(sheet, PSM_INDEXTOPAGE, 2, 0));
    Driver::PressCancel(sheet);
  });
  run.Both();
}

void QuerySiblingsUntilOneAnswers(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    Driver::SwitchToPage(sheet, 1);
    run.Note("answer", PropSheet_QuerySiblings(GetParent(run.delivery.dialog), 5, 0));
    run.contact.querySiblings = 42;
    run.Note("answer", PropSheet_QuerySiblings(sheet, 6, 0));
    Driver::PressCancel(sheet);
  });
  run.Both();
}

void PressButtonDoesWhatAClickDoes(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    // The message itself (its macro posts it), which answers nothing. Left out: Wine's sheet
    // sends PSN_HELP for a Help button it hides, and PSBTN_NEXT, a wizard's, sends the page
    // PSN_WIZNEXT and moves on a tabbed sheet; ours does nothing for either.
    PropSheet_Changed(sheet, run.contact.dialog);
    SendMessageW(sheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    PropSheet_PressButton(sheet, PSBTN_OK);
  });
  run.Both();
}

void TheTitleAndTabTexts(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.Note("title", win32::ReadWindowText(sheet));
    for (int index : {0, 1}) run.Note("tab", TabText(sheet, index));
    PropSheet_SetTitle(sheet, 0, _T("Order 7"));
    run.Note("title", win32::ReadWindowText(sheet));
    PropSheet_SetTitle(sheet, PSH_PROPTITLE, _T("Order 8"));
    run.Note("title", win32::ReadWindowText(sheet));
    SetWindowTextW(GetParent(run.contact.dialog), _T("Order 9"));
    run.Note("title", win32::ReadWindowText(sheet));
    Driver::PressCancel(sheet);
  });
  run.Both(PSH_PROPTITLE);
}

void IsDialogMessageRunsTheKeyboard(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    HWND name = GetDlgItem(run.contact.dialog, IDC_TEST_NAME);
    SendMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(name), TRUE);
    MSG tab{name, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    run.Note("handled", PropSheet_IsDialogMessage(sheet, &tab));
    run.NoteFocus(sheet);
    MSG elsewhere{nullptr, WM_KEYDOWN, VK_TAB, 1, 0, {}};
    run.Note("handled", PropSheet_IsDialogMessage(sheet, &elsewhere));
    Driver::PressCancel(sheet);
  });
  run.Both();
}

// Sizes in pixels follow the dialog font's base units, which differ between the platforms;
// the layout's relations do not.
void PagesSitInsideTheTabs(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.NoteShown(sheet);
    run.Note("contact made", run.contact.dialog != nullptr);
    HWND page = run.delivery.dialog;
    run.Note("parent is sheet", GetParent(page) == sheet);
    auto style = static_cast<DWORD>(GetWindowLongW(page, GWL_STYLE));
    run.Note("child control", (style & (WS_CHILD | WS_CAPTION | WS_DISABLED | DS_CONTROL)) == (WS_CHILD | DS_CONTROL));
    run.Note("control parent", (GetWindowLongW(page, GWL_EXSTYLE) & static_cast<LONG>(WS_EX_CONTROLPARENT)) != 0);
    RECT tab{}, shown{}, ok{};
    GetWindowRect(Driver::TabControl(sheet), &tab);
    GetWindowRect(page, &shown);
    GetWindowRect(GetDlgItem(sheet, IDOK), &ok);
    run.Note("inside tabs", shown.top > tab.top && shown.bottom <= tab.bottom && shown.left >= tab.left &&
                                shown.right <= tab.right);
    run.Note("buttons below", ok.top >= tab.bottom);
    Driver::PressCancel(sheet);
  });
  run.Sheet({run.ContactPage(), run.DeliveryPage()}, PSH_DEFAULT, 1);
}

void ChoosingAComboEntry(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    HWND country = GetDlgItem(run.contact.dialog, IDC_TEST_COUNTRY);
    for (const WCHAR* name : {_T("France"), _T("Italy"), _T("Spain")}) {
      SendMessageW(country, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    run.Note("chosen", HeadlessDriver::ChooseComboEntry(country, 2));
    run.Note("selection", SendMessageW(country, CB_GETCURSEL, 0, 0));
    run.Note("dropped", SendMessageW(country, CB_GETDROPPEDSTATE, 0, 0));
    run.Note("text", win32::ReadWindowText(country));
    run.Note("chosen", HeadlessDriver::ChooseComboEntry(country, 3));
    run.Note("selection", SendMessageW(country, CB_GETCURSEL, 0, 0));
    // The carrier box takes typing as well as a choice.
    Driver::SwitchToPage(sheet, 1);
    HWND carrier = GetDlgItem(run.delivery.dialog, IDC_TEST_CARRIER);
    SendMessageW(carrier, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(_T("Post")));
    SendMessageW(carrier, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(_T("Courier")));
    run.Note("chosen", HeadlessDriver::ChooseComboEntry(carrier, 1));
    run.Note("text", win32::ReadWindowText(carrier));
    run.Note("typed", HeadlessDriver::ReplaceText(carrier, _T("Van")));
    run.Note("text", win32::ReadWindowText(carrier));
    Driver::PressOk(sheet);
  });
  run.Both();
}

// A list view a page holds, its rows clicked as a person clicks them.
void ClickingListRows(ScenarioRun& run) {
  // Registered as a program does before it shows a list view.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  run.Then([&](HWND sheet) {
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, _T(""), WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS,
                                10, 10, 200, 100, run.contact.dialog, nullptr, nullptr, nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 150;
    column.pszText = const_cast<LPWSTR>(_T("Order"));
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    for (int row = 0; row < 3; ++row) {
      win32::WideString text = win32::Utf8ToUtf16("Order " + std::to_string(row + 1));
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = row;
      item.pszText = text.data();
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    auto selected = [&] {
      std::string rows;
      for (int row = 0; row < 3; ++row) {
        if (SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0) rows += std::to_string(row);
      }
      return win32::Utf8ToUtf16(rows.empty() ? "none" : rows);
    };
    run.Note("clicked", HeadlessDriver::SelectListRow(list, 1));
    run.Note("selected", selected());
    run.Note("focus is list", GetFocus() == list);
    run.Note("clicked", HeadlessDriver::SelectListRow(list, 2, HeadlessDriver::kControl));
    run.Note("selected", selected());
    run.Note("clicked", HeadlessDriver::SelectListRow(list, 0));
    run.Note("selected", selected());
    run.Note("double-clicked", HeadlessDriver::DoubleClickListRow(list, 1));
    run.Note("selected", selected());
    run.Note("right-clicked", HeadlessDriver::RightClickListRow(list, 2));
    run.Note("selected", selected());
    run.Note("clicked", HeadlessDriver::SelectListRow(list, 7));
    DestroyWindow(list);
    Driver::PressCancel(sheet);
  });
  run.Both();
}

void BoxesOverTheSheet(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.Note("answer", MessageBoxW(sheet, _T("Save the order?"), _T("Order"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
    run.Note("answer", MessageBoxW(sheet, _T("The order was sent.\r\nIts number is 7."), _T("Order"),
                                   MB_OK | MB_ICONINFORMATION));
    run.Note("answer", MessageBoxW(sheet, _T("Try once more?"), _T("Order"), MB_RETRYCANCEL));
    Driver::PressOk(sheet);
  });
  run.Both();
}

// The person reads each box and types the button: by a part of its label, nothing for the
// default, something else to be asked again; at the end of the input the default is taken.
void BoxesAnsweredByAPerson(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    run.Note("answer", MessageBoxW(sheet, _T("Save the order?"), _T("Order"), MB_YESNO | MB_ICONWARNING));
    run.Note("answer", MessageBoxW(sheet, _T("Send it now?"), _T("Order"), MB_OKCANCEL));
    run.Note("answer", MessageBoxW(sheet, _T("The line is busy."), _T("Order"), MB_RETRYCANCEL | MB_ICONERROR));
    run.Note("answer", MessageBoxW(sheet, _T("Keep a copy?"), _T("Order"), MB_YESNOCANCEL | MB_DEFBUTTON3));
    Driver::PressOk(sheet);
  });
  run.Both();
}

// A pop-up menu cannot be worked at the terminal: it is dismissed, and said so.
void AMenuIsDismissed(ScenarioRun& run) {
  run.Then([&](HWND sheet) {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 100, _T("&Close"));
    AppendMenuW(menu, MF_STRING, 101, _T("&Print"));
    RECT shown{};
    GetWindowRect(sheet, &shown);
    run.Note("command", TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, shown.left + 20, shown.top + 20, 0, sheet,
                                       nullptr));
    DestroyMenu(menu);
    Driver::PressCancel(sheet);
  });
  run.Both();
}

// A sheet the script leaves waiting is cancelled as a person would cancel it.
void AnUnscriptedSheetIsCancelled(ScenarioRun& run) { run.Both(); }

// Cancelled with Escape, the sheet stays open (its page refuses), so the presenter closes it.
void ASheetThatStaysOpenIsClosed(ScenarioRun& run) {
  run.contact.queryCancel = TRUE;
  run.Both();
}

// A message of the reminder's own, whose number a sheet uses for its tab control.
constexpr UINT kReminderQuery = WM_USER + 116;

INT_PTR CALLBACK StubbornReminder(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case kReminderQuery:
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 1);
      return TRUE;
    case WM_COMMAND: return TRUE;  // Cancel included: it stays
    default: return FALSE;
  }
}

// An empty modal dialog "Reminder", as an in-memory template.
std::vector<WORD> ReminderTemplate() {
  constexpr DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  std::vector<WORD> words{static_cast<WORD>(style & 0xFFFF), static_cast<WORD>(style >> 16),  // style
                          0, 0,                                                              // extended style
                          0,                                                                 // no controls
                          10, 10, 120, 40,                                                   // x, y, cx, cy
                          0, 0};                                                             // no menu, the dialog class
  for (WCHAR c : win32::WideStringView(_T("Reminder"))) words.push_back(static_cast<WORD>(c));
  words.push_back(0);
  return words;
}

// A dialog that stays open when cancelled is ended as a dialog, though it answers a message
// that shares its number with a sheet's.
void ADialogThatStaysOpenIsEnded(ScenarioRun& run) {
  std::vector<WORD> words = ReminderTemplate();
  run.Note("result", DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                             nullptr, StubbornReminder, 0));
}

// Lines the presenter writes, each taken into the journal when it ends.
class JournalLines : public std::streambuf {
 public:
  // Drops what a scenario before left unfinished.
  void Restart() { line_.clear(); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) == '\n') {
      Journal().push_back("box| " + line_);
      line_.clear();
    } else {
      line_.push_back(traits_type::to_char_type(c));
    }
    return c;
  }

 private:
  std::string line_;
};

JournalLines& PresenterLines() {
  static JournalLines lines;
  return lines;
}

}  // namespace

const std::vector<SheetScenario>& SheetScenarios() {
  static const std::vector<SheetScenario> scenarios{
      {"OkAppliesEveryPageMade", OkAppliesEveryPageMade},
      {"APageNeverShownIsOnlyReleased", APageNeverShownIsOnlyReleased},
      {"CancelResetsEveryPageMade", CancelResetsEveryPageMade},
      {"AVetoedCancelKeepsTheSheetOpen", AVetoedCancelKeepsTheSheetOpen},
      {"TypingEnablesApply", TypingEnablesApply},
      {"ApplyStaysEnabledUntilEveryPageIsUnchanged", ApplyStaysEnabledUntilEveryPageIsUnchanged},
      {"ARefusingKillActiveKeepsItsPage", ARefusingKillActiveKeepsItsPage},
      // Left out, where Wine's comctl32 falls short of the documented behaviour that ours
      // (PropertySheetTest) follows: after PSNRET_INVALID Wine shows the refusing page again
      // without PSN_SETACTIVE; a page refusing PSN_SETACTIVE (-1) on a tab click is shown all
      // the same, though the refusal is honoured for the start page; PSN_QUERYINITIALFOCUS is
      // never sent.
      {"AnInvalidApplyWithoutPageChangeStays", AnInvalidApplyWithoutPageChangeStays},
      {"AStartPageRefusingActivationGivesWay", AStartPageRefusingActivationGivesWay},
      {"ASheetDestroyedFromOutside", ASheetDestroyedFromOutside},
      {"HelpGoesToThePageShown", HelpGoesToThePageShown},
      {"WithoutHelpOrApplyTheirButtonsAreHidden", WithoutHelpOrApplyTheirButtonsAreHidden},
      {"TabMnemonicAndEscape", TabMnemonicAndEscape},
      {"EnterPressesThePushButtonOrOk", EnterPressesThePushButtonOrOk},
      {"CancelToCloseLeavesOnlyClose", CancelToCloseLeavesOnlyClose},
      {"SelectingByIndexHandleOrId", SelectingByIndexHandleOrId},
      {"PagesAreFoundByIndex", PagesAreFoundByIndex},
      {"QuerySiblingsUntilOneAnswers", QuerySiblingsUntilOneAnswers},
      {"PressButtonDoesWhatAClickDoes", PressButtonDoesWhatAClickDoes},
      {"TheTitleAndTabTexts", TheTitleAndTabTexts},
      {"IsDialogMessageRunsTheKeyboard", IsDialogMessageRunsTheKeyboard},
      {"PagesSitInsideTheTabs", PagesSitInsideTheTabs},
      {"ChoosingAComboEntry", ChoosingAComboEntry},
      {"ClickingListRows", ClickingListRows},
      {"BoxesOverTheSheet", BoxesOverTheSheet},
      {"BoxesAnsweredByAPerson", BoxesAnsweredByAPerson, "n\n\nmaybe\nr\n"},
      {"AMenuIsDismissed", AMenuIsDismissed},
      {"AnUnscriptedSheetIsCancelled", AnUnscriptedSheetIsCancelled},
  };
  return scenarios;
}

const std::vector<SheetScenario>& WindowsPresenterScenarios() {
  static const std::vector<SheetScenario> scenarios{
      {"ASheetThatStaysOpenIsClosed", ASheetThatStaysOpenIsClosed},
      {"ADialogThatStaysOpenIsEnded", ADialogThatStaysOpenIsEnded},
  };
  return scenarios;
}

std::ostream& ScenarioOutput() {
  static std::ostream output(&PresenterLines());
  return output;
}

std::vector<std::string> PlayScenario(const SheetScenario& scenario, HMODULE library,
                                      const PresenterMaker& makePresenter) {
  Journal().clear();
  PresenterLines().Restart();
  std::istringstream answers(scenario.answers != nullptr ? scenario.answers : "");
  std::unique_ptr<PresenterSlot> slot = makePresenter(scenario.answers != nullptr ? &answers : nullptr);
  ScenarioRun run(library, slot->presenter());
  scenario.play(run);
  ScenarioOutput().flush();
  std::vector<std::string> transcript = std::move(Journal());
  Journal().clear();
  return transcript;
}

}  // namespace sheettest
