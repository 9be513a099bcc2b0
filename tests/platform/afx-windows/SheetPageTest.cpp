// A window object as a property-sheet page, as the product's page base uses the framework:
// the page's dialog procedure subclasses the page with its object on WM_INITDIALOG, and from
// then on the sheet's notifications reach the object's OnNotify, whose answer is the one the
// sheet reads. A page whose data exchange fails on OK keeps the sheet open.
#include <gmock/gmock.h>

#include "platform/afx/AfxDDX.h"
#include "platform/afx/CWnd.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Prsht.h"
#include "tests/platform/afx-windows/AfxWindowFixture.h"
#include "tests/resources/TestPageIds.h"

namespace afxtest {
namespace {

using win32::HeadlessSheetDriver;

class ContactPage : public CWnd {
 public:
  CString name = u"Ada";
  int applied = 0;

  static INT_PTR CALLBACK DialogProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* descriptor = reinterpret_cast<PROPSHEETPAGEW*>(lParam);
    auto* object = reinterpret_cast<ContactPage*>(descriptor->lParam);
    if (!object->SubclassWindow(page)) return FALSE;
    return object->UpdateData(FALSE);
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_TEST_NAME, name);
    DDV_MaxChars(dx, name, 8);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (CWnd::OnNotify(wParam, lParam, result)) return TRUE;
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == PSN_KILLACTIVE) {
      *result = UpdateData(TRUE) ? FALSE : TRUE;
      return TRUE;
    }
    if (header->code == PSN_APPLY) {
      ++applied;
      *result = PSNRET_NOERROR;
      return TRUE;
    }
    return FALSE;
  }
};

class SheetPageTest : public AfxWindowFixture {
 protected:
  void SetUp() override {
    AfxWindowFixture::SetUp();
    library = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
    ASSERT_NE(library, nullptr);
  }
  void TearDown() override {
    AfxWindowFixture::TearDown();
    if (library != nullptr) FreeLibrary(library);
  }
  INT_PTR Run(ContactPage& page) {
    PROPSHEETPAGEW descriptor{};
    descriptor.dwSize = PROPSHEETPAGEW_V3_SIZE;
    descriptor.hInstance = library;
    descriptor.pszTemplate = MAKEINTRESOURCEW(IDD_TEST_CONTACT_PAGE);
    descriptor.pfnDlgProc = &ContactPage::DialogProc;
    descriptor.lParam = reinterpret_cast<LPARAM>(&page);
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_PROPSHEETPAGE;
    header.pszCaption = u"Contact";
    header.nPages = 1;
    header.ppsp = &descriptor;
    return PropertySheetW(&header);
  }

  HMODULE library = nullptr;
};

TEST_F(SheetPageTest, TheSheetsNotificationsReachTheObjectAndItsAnswerHoldsTheSheet) {
  ContactPage page;
  presenter().ScriptInput([&](HWND sheet) {
    HWND dialog = HeadlessSheetDriver::CurrentPage(sheet);
    EXPECT_EQ(page.m_hWnd, dialog);
    HWND name = GetDlgItem(dialog, IDC_TEST_NAME);
    WCHAR shown[16] = {};
    GetWindowTextW(name, shown, 16);
    EXPECT_EQ(std::u16string(shown), u"Ada");
    SetWindowTextW(name, u"Augusta Ada");  // longer than the page takes
    EXPECT_TRUE(HeadlessSheetDriver::PressOk(sheet));
    EXPECT_TRUE(IsWindow(sheet));  // the page refused to be left
    EXPECT_EQ(page.applied, 0);
    ASSERT_EQ(presenter().MessageBoxes().size(), 1u);
    EXPECT_EQ(presenter().MessageBoxes()[0].text, u"Please enter no more than 8 characters.");
    EXPECT_EQ(GetFocus(), name);
    SetWindowTextW(name, u"Augusta");
    EXPECT_TRUE(HeadlessSheetDriver::PressOk(sheet));
  });
  EXPECT_GT(Run(page), 0);
  EXPECT_EQ(page.name, u"Augusta");
  EXPECT_EQ(page.applied, 1);
  EXPECT_EQ(page.m_hWnd, nullptr);  // let go when the sheet destroyed the page
}

}  // namespace
}  // namespace afxtest
