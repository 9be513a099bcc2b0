#include "platform/linux/PropertySheet.h"

#include <algorithm>

#include "platform/linux/ControlProcedures.h"
#include "platform/linux/ModalLoop.h"
#include "platform/linux/PropertySheetLayout.h"
#include "platform/linux/WindowAccess.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

constexpr LRESULT kRefuseActivation = -1;

// The largest page, in dialog units: the size every page is shown at.
SIZE LargestPage(const std::vector<const DialogTemplate*>& templates) {
  SIZE largest{0, 0};
  for (const DialogTemplate* page : templates) {
    largest.cx = std::max<LONG>(largest.cx, page->cx);
    largest.cy = std::max<LONG>(largest.cy, page->cy);
  }
  return largest;
}

}  // namespace

PropertySheet::PropertySheet(const PROPSHEETHEADERW& header, std::vector<OwnedPropertySheetPage> pages)
    : header_(header) {
  for (auto& page : pages) pages_.push_back(Page{std::move(page), false});
}

PropertySheet::~PropertySheet() {
  DestroyPages();
  Detach();
}

void PropertySheet::DestroyPages() {
  destroying_ = true;  // what the pages ask of the sheet meanwhile makes no page
  for (Page& page : pages_) page.handle.reset();  // in order, each with PSPCB_RELEASE
}

bool PropertySheet::HasPage(int index) const {
  return !destroying_ && index >= 0 && index < Count() && pages_[static_cast<std::size_t>(index)].handle != nullptr;
}

INT_PTR PropertySheet::Run() {
  // Every template is read now: the sheet is sized to the largest page.
  for (Page& page : pages_) {
    if (page.handle->Template() == nullptr) return -1;
  }
  RegisterTabControlClass();
  std::vector<BYTE> sheetTemplate = SheetTemplate();
  CallSheetCallback(nullptr, PSCB_PRECREATE, reinterpret_cast<LPARAM>(sheetTemplate.data()));
  HWND owner = RootOf(header_.hwndParent);
  HWND focusBefore = GetFocus();
  ScopedWindow sheet(CreateDialogIndirectParamW(header_.hInstance, reinterpret_cast<LPCDLGTEMPLATEW>(sheetTemplate.data()),
                                                owner, PropertySheetProcedure, reinterpret_cast<LPARAM>(this)));
  // The pages go before their sheet on every way out, a presenter's failure included, so no
  // page dialog hears a message after its page was released.
  struct PagesFirst {
    PropertySheet& sheet;
    ~PagesFirst() { sheet.DestroyPages(); }
  } pagesFirst{*this};
  if (sheet == nullptr || failed_) return -1;
  CallSheetCallback(sheet.get(), PSCB_INITIALIZED, 0);
  return RunModalLoop(sheet.get(), owner, focusBefore);
}

void PropertySheet::Initialize(HWND sheet) {
  sheet_ = sheet;
  tab_ = GetDlgItem(sheet, kSheetTabId);
  SetTitle(header_.dwFlags & PSH_PROPTITLE, header_.pszCaption);
  HideUnusedButtons();
  display_ = LayOutSheet(sheet, AddTabs());
  for (int index = 0; index < Count(); ++index) {
    if ((PageAt(index).flags() & PSP_PREMATURE) != 0 && CreatePage(index) == nullptr) failed_ = true;
  }
  if (!failed_) ActivateFirstAccepting();
  if (current_ < 0) failed_ = true;
}

// Help shows when the sheet or any page asks for it; Apply unless the sheet says it has none.
void PropertySheet::HideUnusedButtons() {
  bool anyHelp = std::any_of(pages_.begin(), pages_.end(), [](const Page& page) {
    return (page.handle->flags() & PSP_HASHELP) != 0;
  });
  if ((header_.dwFlags & PSH_NOAPPLYNOW) != 0) ShowWindow(GetDlgItem(sheet_, kApplyNowId), SW_HIDE);
  if ((header_.dwFlags & PSH_HASHELP) == 0 && !anyHelp) ShowWindow(GetDlgItem(sheet_, IDHELP), SW_HIDE);
}

// A tab per page, titled as the page says; returns the size of the largest page.
SIZE PropertySheet::AddTabs() {
  std::vector<const DialogTemplate*> templates;
  for (int index = 0; index < Count(); ++index) {
    std::u16string title = PageAt(index).Title();
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = title.data();
    SendMessageW(tab_, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    templates.push_back(PageAt(index).Template());
  }
  return LargestPage(templates);
}

void PropertySheet::CallSheetCallback(HWND sheet, UINT message, LPARAM lParam) const {
  if ((header_.dwFlags & PSH_USECALLBACK) != 0 && header_.pfnCallback != nullptr) {
    header_.pfnCallback(sheet, message, lParam);
  }
}

HWND PropertySheet::DialogOf(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  const OwnedPropertySheetPage& page = pages_[static_cast<std::size_t>(index)].handle;
  return page != nullptr ? page->dialog() : nullptr;
}

int PropertySheet::IndexOfDialog(HWND dialog) const {
  for (int index = 0; index < Count(); ++index) {
    if (dialog != nullptr && DialogOf(index) == dialog) return index;
  }
  return -1;
}

int PropertySheet::IndexOfPage(HPROPSHEETPAGE page) const {
  for (int index = 0; index < Count(); ++index) {
    if (page != nullptr && pages_[static_cast<std::size_t>(index)].handle.get() == page) return index;
  }
  return -1;
}

int PropertySheet::StartPage() const {
  if ((header_.dwFlags & PSH_USEPSTARTPAGE) != 0) {
    if (header_.pStartPage == nullptr || IS_INTRESOURCE(header_.pStartPage)) return 0;
    for (int index = 0; index < Count(); ++index) {
      if (PageAt(index).Title() == header_.pStartPage) return index;
    }
    return 0;
  }
  return header_.nStartPage < static_cast<UINT>(Count()) ? static_cast<int>(header_.nStartPage) : 0;
}

// Made where pages go and placed after the tab control, so Tab reaches the page's controls
// between the tabs and the buttons.
HWND PropertySheet::CreatePage(int index) {
  if (HWND made = DialogOf(index)) return made;
  HWND dialog = PageAt(index).CreateDialogIn(sheet_);
  if (dialog == nullptr || !IsWindow(sheet_)) return nullptr;
  SetWindowPos(dialog, tab_, display_.left, display_.top, display_.right - display_.left,
               display_.bottom - display_.top, SWP_NOACTIVATE);
  return dialog;
}

LRESULT PropertySheet::Notify(HWND dialog, UINT code, LPARAM lParam) const {
  if (!IsWindow(dialog)) return 0;
  PSHNOTIFY notice{};
  notice.hdr.hwndFrom = sheet_;
  notice.hdr.idFrom = 0;
  notice.hdr.code = code;
  notice.lParam = lParam;
  return SendMessageW(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

// PSN_KILLACTIVE: a page with invalid input answers TRUE and stays.
bool PropertySheet::CanLeaveCurrent() {
  HWND current = CurrentDialog();
  return current == nullptr || Notify(current, PSN_KILLACTIVE, 0) == FALSE;
}

// PSN_SETACTIVE to the page (made now if it never was); -1 refuses and the page shown stays.
bool PropertySheet::Activate(int index) {
  if (!HasPage(index) || !IsWindow(sheet_)) return false;
  HWND dialog = CreatePage(index);
  if (dialog == nullptr || Notify(dialog, PSN_SETACTIVE, 0) == kRefuseActivation || !IsWindow(dialog)) {
    if (IsWindow(tab_) && current_ >= 0) SendMessageW(tab_, TCM_SETCURSEL, static_cast<WPARAM>(current_), 0);
    return false;
  }
  ShowPage(index);
  return true;
}

bool PropertySheet::SelectPage(int index) {
  if (!HasPage(index)) return false;
  return CanLeaveCurrent() && Activate(index);
}

void PropertySheet::ShowPage(int index) {
  HWND old = CurrentDialog();
  HWND dialog = DialogOf(index);
  HWND focus = GetFocus();
  bool focusInOld = old != nullptr && old != dialog && IsChild(old, focus);
  current_ = index;
  SendMessageW(tab_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowWindow(dialog, SW_SHOW);
  if (old != nullptr && old != dialog) ShowWindow(old, SW_HIDE);
  HWND help = GetDlgItem(sheet_, IDHELP);
  EnableWindow(help, (PageAt(index).flags() & PSP_HASHELP) != 0 ? TRUE : FALSE);
  if (focusInOld) FocusPage(dialog);
}

// The control the page names (PSN_QUERYINITIALFOCUS, told the default), else its first tab
// stop, or the tabs when it has none.
void PropertySheet::FocusPage(HWND dialog) {
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  auto named = reinterpret_cast<HWND>(Notify(dialog, PSN_QUERYINITIALFOCUS, reinterpret_cast<LPARAM>(first)));
  if (named != nullptr && IsChild(dialog, named)) first = named;
  SendMessageW(sheet_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first != nullptr ? first : tab_), TRUE);
}

// The start page, or the first page after it that accepts activation.
void PropertySheet::ActivateFirstAccepting() {
  int start = StartPage();
  for (int offset = 0; offset < Count() && current_ < 0; ++offset) {
    Activate((start + offset) % Count());
  }
}

bool PropertySheet::SwitchPageByKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || (GetKeyState(VK_CONTROL) & 0x8000) == 0) return false;
  bool backwards = false;
  switch (message.wParam) {
    case VK_TAB: backwards = (GetKeyState(VK_SHIFT) & 0x8000) != 0; break;
    case VK_NEXT: break;
    case VK_PRIOR: backwards = true; break;
    default: return false;
  }
  if (Count() > 1 && current_ >= 0) SelectPage((current_ + (backwards ? Count() - 1 : 1)) % Count());
  return true;
}

// A tab picked by a person, after PSN_KILLACTIVE let the page go (TCN_SELCHANGING).
void PropertySheet::TabChanged() {
  auto chosen = static_cast<int>(SendMessageW(tab_, TCM_GETCURSEL, 0, 0));
  Activate(chosen);
}

void PropertySheet::Command(int id) {
  HWND button = GetDlgItem(sheet_, id);
  if (button == nullptr || !IsWindowEnabled(button)) return;
  switch (id) {
    case IDOK: PressOk(); break;
    case IDCANCEL: PressCancel(); break;
    case kApplyNowId: Apply(false); break;
    case IDHELP: PressHelp(); break;
    default: break;
  }
}

// PSN_KILLACTIVE to the page shown, then PSN_APPLY to every page made, in order. PSNRET_INVALID
// brings that page to the front; PSNRET_INVALID_NOCHANGEPAGE stays on the page shown.
bool PropertySheet::Apply(bool closing) {
  if (!CanLeaveCurrent()) return false;
  for (int index = 0; index < Count(); ++index) {
    HWND dialog = DialogOf(index);
    if (dialog == nullptr) continue;
    LRESULT answer = Notify(dialog, PSN_APPLY, closing ? TRUE : FALSE);
    if (!IsWindow(sheet_)) return false;
    if (answer == PSNRET_INVALID) {
      Activate(index);
      return false;
    }
    if (answer == PSNRET_INVALID_NOCHANGEPAGE) return false;
  }
  saved_ = true;
  for (Page& page : pages_) page.changed = false;
  EnableWindow(GetDlgItem(sheet_, kApplyNowId), FALSE);
  // The page shown heard PSN_KILLACTIVE; it stays, so it is told it is active again.
  if (!closing) Notify(CurrentDialog(), PSN_SETACTIVE, 0);
  return true;
}

void PropertySheet::PressOk() {
  if (Apply(true)) End();
}

// PSN_QUERYCANCEL lets the page shown keep the sheet open (nonzero); then every page made
// hears PSN_RESET.
void PropertySheet::PressCancel() {
  if (Notify(CurrentDialog(), PSN_QUERYCANCEL, 0) != 0) return;
  for (int index = 0; index < Count(); ++index) {
    if (HWND dialog = DialogOf(index)) Notify(dialog, PSN_RESET, FALSE);
  }
  End();
}

void PropertySheet::PressHelp() { Notify(CurrentDialog(), PSN_HELP, 0); }

LRESULT PropertySheet::PressButton(WPARAM button) {
  int id = 0;
  switch (button) {
    case PSBTN_OK: id = IDOK; break;
    case PSBTN_CANCEL: id = IDCANCEL; break;
    case PSBTN_APPLYNOW: id = kApplyNowId; break;
    case PSBTN_HELP: id = IDHELP; break;
    default: return FALSE;  // the wizard's buttons
  }
  Command(id);
  return TRUE;
}

void PropertySheet::End() {
  if (!IsWindow(sheet_)) return;
  INT_PTR result = restart_ != 0 ? restart_ : (saved_ ? 1 : 0);
  EndDialog(sheet_, result);
}

}  // namespace win32
