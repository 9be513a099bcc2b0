#include "console/ConsoleSheet.h"

#include <utility>

#include "console/ConsoleSession.h"
#include "module/pages/CXShellPropertyPage.h"
#include "platform/extras/TerminalPresenter.h"

ConsoleSheet::~ConsoleSheet() {
  for (HPROPSHEETPAGE page : pages_) DestroyPropertySheetPage(page);
}

// The page classes' type information lives in the module alone, so the dynamic type check of
// checked builds, which would need it here, is left out of this one use of the object.
[[gnu::no_sanitize("vptr")]] bool ConsoleSheet::Add(CXShellPropertyPage* page) {
  if (page == nullptr) return false;
  HPROPSHEETPAGE handle = CreatePropertySheetPageW(&page->pageDescriptor);
  if (handle == nullptr) {
    // The page callback never heard of it, so nobody else deletes the object.
    delete page;
    return false;
  }
  pages_.push_back(handle);
  return true;
}

INT_PTR ConsoleSheet::Run(LPCWSTR caption, std::function<void(HWND sheet)> person) {
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_DEFAULT;
  header.hwndParent = session_.MainWindow();
  header.pszCaption = caption;
  // From here the sheet owns the pages and destroys them before it returns.
  std::vector<HPROPSHEETPAGE> handedOver = std::move(pages_);
  pages_.clear();
  header.nPages = static_cast<UINT>(handedOver.size());
  header.phpage = handedOver.data();
  win32::TerminalPresenter& presenter = session_.Presenter();
  presenter.ScriptInput(std::move(person));
  const INT_PTR result = PropertySheetW(&header);
  // Steps the person did not get to (the sheet closed before it waited) are dropped.
  presenter.ClearScript();
  return result;
}
