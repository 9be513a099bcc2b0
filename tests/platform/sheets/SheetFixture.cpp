/*
 * Loads the test pages' library for each sheet test and builds the page descriptors and the sheet
 * from that one handle.
 */
#include "tests/platform/sheets/SheetFixture.h"

#include "platform/extras/TextEdges.h"

namespace sheettest {

void SheetFixture::SetUp() {
  Journal().clear();
  library = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
  ASSERT_NE(library, nullptr);
}

void SheetFixture::TearDown() {
  // TearDown also runs after a failed load, when the handle is still null.
  if (library != nullptr) FreeLibrary(library);
}

PROPSHEETPAGEW SheetFixture::PageFor(PageScript& script, int templateId, DWORD flags) const {
  return TestPage(library, script, templateId, flags);
}

INT_PTR SheetFixture::Run(std::vector<PROPSHEETPAGEW> pages, DWORD flags, UINT startPage) {
  return RunOrderSheet(library, std::move(pages), flags, startPage);
}

}  // namespace sheettest
