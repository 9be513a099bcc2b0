// The property sheet functions: making and destroying pages, and running a sheet of them.
#include <cstring>
#include <optional>
#include <vector>

#include "platform/linux/PropertySheet.h"
#include "platform/linux/PropertySheetPage.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Window.h"

namespace {

using win32::OwnedPropertySheetPage;

std::nullopt_t Invalid() {
  SetLastError(ERROR_INVALID_PARAMETER);
  return std::nullopt;
}

// The descriptors of a PSH_PROPSHEETPAGE header lie one after the other, each dwSize long; each
// is read from an aligned copy, as a descriptor may carry extra bytes of any length.
std::optional<std::vector<OwnedPropertySheetPage>> MakePages(const PROPSHEETHEADERW& header) {
  std::vector<OwnedPropertySheetPage> pages;
  const auto* at = reinterpret_cast<const BYTE*>(header.ppsp);
  if (at == nullptr) return Invalid();
  for (UINT index = 0; index < header.nPages; ++index) {
    DWORD size = 0;
    std::memcpy(&size, at, sizeof(size));
    if (size < PROPSHEETPAGEW_V1_SIZE) return Invalid();
    std::vector<std::max_align_t> aligned((size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    std::memcpy(aligned.data(), at, size);
    OwnedPropertySheetPage page(CreatePropertySheetPageW(reinterpret_cast<LPCPROPSHEETPAGEW>(aligned.data())));
    if (page == nullptr) return std::nullopt;
    pages.push_back(std::move(page));
    at += size;
  }
  return pages;
}

// The handles are the sheet's from now on, so those that are pages are destroyed even when
// another one is not.
std::optional<std::vector<OwnedPropertySheetPage>> TakePages(const PROPSHEETHEADERW& header) {
  std::vector<OwnedPropertySheetPage> pages;
  if (header.phpage == nullptr) return Invalid();
  bool allLive = true;
  for (UINT index = 0; index < header.nPages; ++index) {
    HPROPSHEETPAGE handle = header.phpage[index];
    if (win32::IsLivePropertySheetPage(handle)) {
      pages.emplace_back(handle);
    } else {
      allLive = false;
    }
  }
  if (!allLive) return Invalid();
  return pages;
}

}  // namespace

HPROPSHEETPAGE CreatePropertySheetPageW(LPCPROPSHEETPAGEW page) {
  if (page == nullptr || page->dwSize < PROPSHEETPAGEW_V1_SIZE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return std::make_unique<_PSP>(page).release();  // the caller's handle from now on
}

BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page) {
  if (!win32::IsLivePropertySheetPage(page)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  OwnedPropertySheetPage destroyed(page);
  return TRUE;
}

INT_PTR PropertySheetW(LPCPROPSHEETHEADERW header) {
  if (header == nullptr || header->dwSize < PROPSHEETHEADERW_V1_SIZE || header->dwSize > PROPSHEETHEADERW_V2_SIZE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  PROPSHEETHEADERW copy{};
  std::memcpy(&copy, header, header->dwSize);
  if (copy.nPages == 0 || copy.nPages > MAXPROPPAGES) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  auto pages = (copy.dwFlags & PSH_PROPSHEETPAGE) != 0 ? MakePages(copy) : TakePages(copy);
  if (!pages) return -1;
  if ((copy.dwFlags & (PSH_WIZARD | PSH_MODELESS)) != 0) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return -1;
  }
  if (copy.hwndParent != nullptr && !IsWindow(copy.hwndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return -1;
  }
  win32::PropertySheet sheet(copy, std::move(*pages));
  return sheet.Run();
}
