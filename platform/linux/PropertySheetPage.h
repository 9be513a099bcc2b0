// The page behind an HPROPSHEETPAGE: its own copy of the descriptor it was made from, the
// template its dialog is made from (read once, when a sheet first needs its size or caption),
// and the dialog once the page has been shown. The page callback hears PSPCB_ADDREF when the
// page is made, PSPCB_CREATE just before its dialog is made, and PSPCB_RELEASE when the page is
// destroyed, whether its dialog was ever made or not.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/linux/DialogTemplate.h"
#include "platform/win32/Prsht.h"

struct _PSP {
 public:
  // REQUIRES: descriptor->dwSize >= PROPSHEETPAGEW_V1_SIZE. Copies dwSize bytes of it.
  explicit _PSP(LPCPROPSHEETPAGEW descriptor);
  // PSPCB_RELEASE, after the dialog (if any) is destroyed.
  ~_PSP();
  _PSP(const _PSP&) = delete;
  _PSP& operator=(const _PSP&) = delete;

  // The copy: what WM_INITDIALOG's lParam and the callback point to.
  PROPSHEETPAGEW& descriptor() { return *reinterpret_cast<PROPSHEETPAGEW*>(copy_.get()); }
  DWORD flags() const { return reinterpret_cast<const PROPSHEETPAGEW*>(copy_.get())->dwFlags; }

  // The template read from the descriptor; null when it cannot be read.
  const win32::DialogTemplate* Template();

  // The tab's text: the PSP_USETITLE title (a text or a string resource), else the caption of
  // the template.
  std::u16string Title();

  // Whether the template is the dialog resource with this id.
  bool HasTemplateId(WORD id) const;

  // The page dialog; null until made.
  HWND dialog() const { return dialog_; }

  // Makes the page dialog as a hidden child control of `sheet`, after asking the callback
  // (PSPCB_CREATE, 0 refuses); the dialog procedure gets WM_INITDIALOG with the descriptor
  // copy. Null when refused or when the dialog cannot be made.
  HWND CreateDialogIn(HWND sheet);

 private:
  UINT Callback(UINT message);

  std::unique_ptr<std::max_align_t[]> copy_;
  std::optional<win32::DialogTemplate> template_;
  bool templateRead_ = false;
  HWND dialog_ = nullptr;
};

namespace win32 {

// A text given either as itself or as the id of a string resource of `instance`; empty when
// there is none.
std::u16string TextOrStringResource(HINSTANCE instance, LPCWSTR text);

// Whether the handle names a page made by CreatePropertySheetPageW and not yet destroyed.
bool IsLivePropertySheetPage(HPROPSHEETPAGE page);

// Owns a page: destroying it destroys the page as DestroyPropertySheetPage does.
struct DestroyPropertySheetPageDeleter {
  void operator()(_PSP* page) const;
};
using OwnedPropertySheetPage = std::unique_ptr<_PSP, DestroyPropertySheetPageDeleter>;

}  // namespace win32
