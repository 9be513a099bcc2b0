/*
 * Turns a page descriptor into a live page that can make its dialog on demand. The constructor
 * copies the descriptor, and the callback, the template reading and the dialog procedure all work
 * from that copy. A set of live addresses, kept from constructor to destructor, lets a handle be
 * tested without dereferencing it. The template is cached unaltered, and dialog creation restyles
 * a copy, so the caption stays available for the tab's text.
 */
#include "platform/linux/PropertySheetPage.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/linux/DialogCreate.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Window.h"

namespace {

std::set<_PSP*>& LivePages() {
  static auto* pages = new std::set<_PSP*>();
  return *pages;
}

// What a page's template loses and gains to become a control of its sheet: no frame, caption
// or menu of its own, hidden until shown, and a control parent the sheet's keyboard reaches.
win32::DialogTemplate AsSheetControl(win32::DialogTemplate page) {
  // WS_CAPTION includes WS_BORDER, so a thin border goes too.
  constexpr DWORD kFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_DISABLED |
                           WS_VISIBLE | DS_MODALFRAME | DS_CENTER | DS_SYSMODAL;
  page.style = (page.style & ~kFrame) | WS_CHILD | WS_TABSTOP | DS_CONTROL | DS_3DLOOK;
  page.exStyle |= WS_EX_CONTROLPARENT;
  page.x = 0;
  page.y = 0;
  page.menu = win32::ResourceName{};
  return page;
}

}  // namespace

_PSP::_PSP(LPCPROPSHEETPAGEW descriptor) {
  // A short descriptor gets a full-size, zeroed buffer, so fields it lacks read as zero; a longer
  // one keeps its extra bytes. Rounding up keeps the copy inside whole units: with 32-byte units,
  // 100 bytes take 4 units.
  std::size_t size = std::max<std::size_t>(descriptor->dwSize, sizeof(PROPSHEETPAGEW));
  std::size_t units = (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  copy_ = std::make_unique<std::max_align_t[]>(units);
  std::memset(copy_.get(), 0, units * sizeof(std::max_align_t));
  std::memcpy(copy_.get(), descriptor, descriptor->dwSize);
  LivePages().insert(this);
  if ((flags() & PSP_USEREFPARENT) != 0 && this->descriptor().pcRefParent != nullptr) {
    ++*this->descriptor().pcRefParent;
  }
  Callback(PSPCB_ADDREF);
}

_PSP::~_PSP() {
  // Leaves the live set first, so a DestroyPropertySheetPage call made while the dialog or
  // callback runs below is refused instead of deleting the page twice.
  LivePages().erase(this);
  // The dialog may already have gone with its parent window, hence the IsWindow test.
  if (IsWindow(dialog_)) DestroyWindow(dialog_);
  dialog_ = nullptr;
  Callback(PSPCB_RELEASE);
  if ((flags() & PSP_USEREFPARENT) != 0 && descriptor().pcRefParent != nullptr) {
    --*descriptor().pcRefParent;
  }
}

UINT _PSP::Callback(UINT message) {
  PROPSHEETPAGEW& page = descriptor();
  // Having no callback counts as consent: 1 lets CreateDialogIn proceed.
  if ((page.dwFlags & PSP_USECALLBACK) == 0 || page.pfnCallback == nullptr) return 1;
  return page.pfnCallback(nullptr, message, &page);
}

const win32::DialogTemplate* _PSP::Template() {
  if (!templateRead_) {
    // Set before reading, so a failed read is remembered as well and not tried again.
    templateRead_ = true;
    const PROPSHEETPAGEW& page = descriptor();
    template_ = (page.dwFlags & PSP_DLGINDIRECT) != 0
                    ? win32::ReadDialogTemplateInMemory(page.pResource)
                    : win32::ReadDialogTemplateResource(page.hInstance, page.pszTemplate);
  }
  return template_ ? &*template_ : nullptr;
}

std::u16string _PSP::Title() {
  const PROPSHEETPAGEW& page = descriptor();
  if ((page.dwFlags & PSP_USETITLE) != 0) return win32::TextOrStringResource(page.hInstance, page.pszTitle);
  const win32::DialogTemplate* dialogTemplate = Template();
  return dialogTemplate != nullptr ? dialogTemplate->title : std::u16string();
}

bool _PSP::HasTemplateId(WORD id) const {
  // An in-memory template has no id and never matches.
  const auto* page = reinterpret_cast<const PROPSHEETPAGEW*>(copy_.get());
  return (page->dwFlags & PSP_DLGINDIRECT) == 0 && IS_INTRESOURCE(page->pszTemplate) &&
         reinterpret_cast<UINT_PTR>(page->pszTemplate) == id;
}

HWND _PSP::CreateDialogIn(HWND sheet) {
  // A second call returns the existing dialog without asking the callback again.
  if (IsWindow(dialog_)) return dialog_;
  const win32::DialogTemplate* dialogTemplate = Template();
  if (dialogTemplate == nullptr) return nullptr;
  if (Callback(PSPCB_CREATE) == 0) return nullptr;
  PROPSHEETPAGEW& page = descriptor();
  // dialog_ is assigned only after creation returns, so dialog() does not yet give the new window
  // during WM_INITDIALOG.
  dialog_ = win32::CreateDialogFromReadTemplate(page.hInstance, AsSheetControl(*dialogTemplate), sheet,
                                                page.pfnDlgProc, reinterpret_cast<LPARAM>(&page));
  return dialog_;
}

namespace win32 {

std::u16string TextOrStringResource(HINSTANCE instance, LPCWSTR text) {
  if (!IS_INTRESOURCE(text)) return text != nullptr ? std::u16string(text) : std::u16string();
  const WCHAR* stored = nullptr;
  // With a buffer length of 0, LoadStringW stores a pointer to the resource text itself. That text
  // need not end in a null, so the returned length bounds the copy.
  int length = LoadStringW(instance, static_cast<UINT>(reinterpret_cast<UINT_PTR>(text)),
                           reinterpret_cast<LPWSTR>(&stored), 0);
  return length > 0 && stored != nullptr ? std::u16string(stored, static_cast<std::size_t>(length)) : std::u16string();
}

bool IsLivePropertySheetPage(HPROPSHEETPAGE page) { return page != nullptr && LivePages().count(page) != 0; }

void DestroyPropertySheetPageDeleter::operator()(_PSP* page) const { delete page; }

}  // namespace win32
