// Dialogs from the RT_DIALOG resources of a compiled resource library (the test pages): found
// through FindResourceW, built with their controls, and used as a property sheet uses a page,
// a child dialog whose controls the container's Tab order and mnemonics reach.
#include <gmock/gmock.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/TextEdges.h"
#include "platform/linux/DialogTemplate.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Controls.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Modules.h"
#include "tests/platform/windows/WindowFixture.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Menu.h"
#include "resources/common/ResourceIds.h"
#include "tests/resources/TestPageIds.h"

namespace windowtest {
namespace {

using win32::HeadlessDriver;

// Answering TRUE to WM_INITDIALOG lets the dialog manager give the focus to the first control
// itself. FALSE for the rest means not handled, so the default dialog behaviour applies, including
// the DM_GETDEFID answer and keyboard navigation that the tests check.
INT_PTR CALLBACK PageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Holds the test page library and a "Sheet" dialog that stands in for the property sheet. SetUp
// makes both, OpenPage puts a page into the sheet, and TearDown destroys the windows before it
// lets go of the library their templates came from.
class ResourceDialogTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    library = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
    // A failed ASSERT here skips the test body but TearDown still runs, which is why that one
    // checks library for null.
    ASSERT_NE(library, nullptr);
    win32::DialogTemplateWriter writer(DialogFrame(u"Sheet"), false);
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 140, 150, 50, 14, IDOK, {}, kButton, u"OK"});
    // The address of events travels as the init parameter; DialogRecorder stores it in the dialog
    // and writes through it on later messages. events therefore has to outlive the sheet, which it
    // does as a member, since TearDown destroys the sheet first.
    sheet = Keep(CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, DialogRecorder,
                                            reinterpret_cast<LPARAM>(&events)));
    ASSERT_NE(sheet, nullptr);
  }
  void TearDown() override {
    // Windows first, library second: the sheet was given to Keep, and destroying it takes the page
    // inside it along, so no page is left when its module is freed.
    WindowFixture::TearDown();
    if (library != nullptr) FreeLibrary(library);
  }

  // The page as a property sheet shows it: a child of the sheet, enabled, visible, reached by
  // the sheet's keyboard interface.
  HWND OpenPage(int templateId) {
    // The page is not passed to Keep, because it goes when the sheet is destroyed.
    HWND page = CreateDialogParamW(library, MAKEINTRESOURCEW(templateId), sheet, PageProcedure, 0);
    EXPECT_NE(page, nullptr);
    // WS_EX_CONTROLPARENT makes the dialog manager step into the page when it looks for the next
    // Tab stop or a mnemonic. Without it the sheet would treat the page as one control and pass
    // over what is inside.
    SetWindowLongW(page, GWL_EXSTYLE, GetWindowLongW(page, GWL_EXSTYLE) | static_cast<LONG>(WS_EX_CONTROLPARENT));
    EnableWindow(page, TRUE);
    ShowWindow(page, SW_SHOW);
    // DialogFrame sets no WS_VISIBLE, so the sheet starts hidden. A child counts as visible only
    // when its ancestors are, and navigation skips hidden controls.
    ShowWindow(sheet, SW_SHOW);
    return page;
  }

  std::u16string ClassOf(HWND window) {
    // Room for 31 characters and the terminator; a longer class name would come back cut off.
    WCHAR name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
  }

  HMODULE library = nullptr;
  DialogEvents events;
  HWND sheet = nullptr;
};

TEST_F(ResourceDialogTest, ThePageIsBuiltFromItsTemplate) {
  HWND page = OpenPage(IDD_TEST_CONTACT_PAGE);
  EXPECT_EQ(GetParent(page), sheet);
  WCHAR title[16] = {};
  GetWindowTextW(page, title, 16);
  EXPECT_EQ(std::u16string(title), u"Contact");
  struct Control {
    int id;
    const char16_t* className;
  };
  for (Control control : {Control{IDC_TEST_NAME, u"Edit"}, Control{IDC_TEST_COUNTRY, u"ComboBox"},
                          Control{IDC_TEST_SUBSCRIBE, u"Button"}, Control{IDC_TEST_VERIFY, u"Button"}}) {
    EXPECT_EQ(ClassOf(GetDlgItem(page, control.id)), control.className) << control.id;
  }
  // DM_GETDEFID packs two values: the default button's id in the low word and DC_HASDEFID in the
  // high word. The comparison thus checks that a default button exists and which one it is.
  EXPECT_EQ(SendMessageW(page, DM_GETDEFID, 0, 0), MAKELRESULT(IDC_TEST_VERIFY, DC_HASDEFID));
  RECT client{};
  GetClientRect(page, &client);
  // Horizontal dialog units are quarters of the font's average character width, so 200 units at a
  // width of 6 pixels give 200 * 6 / 4 = 300. Another font or width would change the number.
  EXPECT_EQ(client.right, 300);  // 200 dialog units of MS Shell Dlg
}

TEST_F(ResourceDialogTest, TheSheetsTabAndMnemonicsReachIntoThePage) {
  HWND page = OpenPage(IDD_TEST_CONTACT_PAGE);
  // OK is the sheet's own and only button, so the next Tab stop after it has to be found inside
  // the page.
  SetFocus(GetDlgItem(sheet, IDOK));
  HeadlessDriver::PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_TEST_NAME));
  HeadlessDriver::PressKey('E', HeadlessDriver::kAlt);
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_TEST_EMAIL));
  HeadlessDriver::PressKey('S', HeadlessDriver::kAlt);
  // Alt+S does more than move the focus: for a check box the mnemonic is a click, so the box is
  // now checked.
  EXPECT_EQ(SendDlgItemMessageW(page, IDC_TEST_SUBSCRIBE, BM_GETCHECK, 0, 0), BST_CHECKED);
  // Going back from the check box leads to the country box. This also shows that Alt+S took the
  // focus away from the e-mail edit, as Shift+Tab starts from the focused control.
  HeadlessDriver::PressKey(VK_TAB, HeadlessDriver::kShift);
  EXPECT_EQ(GetFocus(), GetDlgItem(page, IDC_TEST_COUNTRY));
}

TEST_F(ResourceDialogTest, ThePagesControlsKeepTheirStyles) {
  HWND page = OpenPage(IDD_TEST_DELIVERY_PAGE);
  // The text is typed rather than set, because ES_NUMBER filters typed characters and leaves
  // WM_SETTEXT alone. The "a" is dropped and the digits around it stay.
  HeadlessDriver::TypeText(GetDlgItem(page, IDC_TEST_POSTCODE), u"12a34");
  WCHAR text[16] = {};
  GetDlgItemTextW(page, IDC_TEST_POSTCODE, text, 16);
  EXPECT_EQ(std::u16string(text), u"1234");  // ES_NUMBER
  // The inner GetDlgItem finds the combo box, the outer one looks for a child with id 1001 within
  // it. A drop-down list without an edit field would have none.
  EXPECT_NE(GetDlgItem(GetDlgItem(page, IDC_TEST_CARRIER), 1001), nullptr);  // CBS_DROPDOWN has its edit
}

TEST_F(ResourceDialogTest, AMissingTemplateIsNamedAsSuch) {
  // Clears the thread's last error, so the code read below must come from the failed creation and
  // not from an earlier call. The id 4711 must stay unused in the test library.
  SetLastError(0);
  EXPECT_EQ(CreateDialogParamW(library, MAKEINTRESOURCEW(4711), sheet, PageProcedure, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(ResourceDialogTest, TheProductsSessionsDialogGetsItsMenuBarAndList) {
  // The list view class has to be registered before the dialog is created, because a template
  // naming an unknown control class makes the whole creation fail.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&controls));
  HMODULE product = LoadLibraryW(win32::Utf8ToUtf16(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + "HKRUMNSS.DLL").c_str());
  ASSERT_NE(product, nullptr);
  HWND dialog = CreateDialogParamW(product, MAKEINTRESOURCEW(IDD_ACTIVE_SESSIONS), sheet, PageProcedure, 0);
  ASSERT_NE(dialog, nullptr);
  HMENU bar = GetMenu(dialog);
  ASSERT_NE(bar, nullptr);
  WCHAR text[32] = {};
  GetMenuStringW(bar, 0, text, 32, MF_BYPOSITION);
  EXPECT_EQ(std::u16string(text), u"&File");
  HMENU file = GetSubMenu(bar, 0);
  // GetMenuItemID takes a position, not an id. The three checks together fix the order of the File
  // menu: end at 0, a separator at 1, close at 2.
  EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(ID_SESSION_END));
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(GetMenuItemID(file, 2), static_cast<UINT>(ID_SESSION_CLOSE));
  EXPECT_EQ(ClassOf(GetDlgItem(dialog, IDC_SESSION_LIST)), WC_LISTVIEWW);
  // GW_OWNER gives null for a child window, so this also shows that the dialog is a top-level one
  // owned by the sheet, unlike the pages.
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), sheet);
  // Destroyed by hand and ahead of FreeLibrary, as the fixture knows neither this dialog nor this
  // library.
  DestroyWindow(dialog);
  EXPECT_FALSE(IsMenu(bar));  // the dialog's menu bar goes with it
  FreeLibrary(product);
}

// Every dialog template the resource libraries carry builds into a dialog with all its
// controls: a template naming a control class the window system lacks would fail here, not
// first when a page or dialog opens it.
TEST_F(ResourceDialogTest, EveryProductTemplateBuildsWithAllItsControls) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&controls));
  struct Case {
    const char* library;
    int templateId;
  };
  const Case kCases[] = {
      {"HKRUMNSS.DLL", IDD_ACTIVE_SESSIONS},      {"HKRUMNSS.DLL", IDD_FILE_SHARE_PAGE},
      {"HKRUMNSS.DLL", IDD_PRINT_SHARE_PAGE},     {"HKRUMNSS.DLL", IDD_PRINTER_FILE_BROWSE},
      {"HKRUMNSS.DLL", IDD_TEXT_CONVERSION_PAGE}, {"HKRUMNSS.DLL", IDD_OUTPUT_QUEUE_PICK},
      {"HKRUNMRI.DLL", IDD_PATH_BROWSE},          {"HKRUNMRI.DLL", IDD_CCSID_SELECTION},
  };
  for (const Case& c : kCases) {
    HMODULE product = LoadLibraryW(
        win32::Utf8ToUtf16(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + c.library).c_str());
    ASSERT_NE(product, nullptr) << c.library;
    HWND dialog = CreateDialogParamW(product, MAKEINTRESOURCEW(c.templateId), sheet, PageProcedure, 0);
    // EXPECT and not ASSERT, so that one bad template does not hide the results of those after it.
    // The last error is read only when the check fails, as the message is not evaluated otherwise.
    EXPECT_NE(dialog, nullptr) << c.library << " " << c.templateId << ": error " << GetLastError();
    if (dialog != nullptr) {
      // Reads the same template a second time, straight from the resource, to learn how many
      // controls it asks for. The resource bytes belong to the loaded module, so this has to
      // happen before FreeLibrary.
      HRSRC resource = FindResourceW(product, MAKEINTRESOURCEW(c.templateId), RT_DIALOG);
      auto parsed = win32::ReadDialogTemplate(
          {static_cast<const BYTE*>(LockResource(LoadResource(product, resource))),
           SizeofResource(product, resource)});
      ASSERT_TRUE(parsed.has_value()) << c.templateId;
      int children = 0;
      // Walks the dialog's direct children only; windows that a control makes inside itself, such
      // as the edit of a combo box, are not counted.
      for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        ++children;
      }
      // At least as many children as template items: with 5 items, 4 children fail, while 6 pass.
      EXPECT_GE(children, static_cast<int>(parsed->items.size())) << c.templateId;
      DestroyWindow(dialog);
    }
    FreeLibrary(product);
  }
}

}  // namespace
}  // namespace windowtest
