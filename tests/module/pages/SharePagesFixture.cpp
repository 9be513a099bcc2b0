/*
 * Drives real property sheets for the page tests. The constructor binds the lookup export and
 * loads the text library; a test then collects pages with Add, queues its input with Then and
 * calls Run. Run blocks in the modal sheet, so input must be queued before it, and the control
 * readers work inside that queued input, while the sheet has a current page. Pages, data objects
 * and the text library are held in members, and the destructor gives up whatever a test left in
 * them.
 */
#include "tests/module/pages/SharePagesFixture.h"

#include <optional>

#include "client/programcall/PcMessageLibrary.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Window.h"
#include "tests/support/HostSetup.h"

namespace sharepages {

namespace {

constexpr WORD kLookupExport = 162;

// The page's descriptor, read as the console reads it. The page's classes live in the module,
// whose type information a program that loads the module by file name does not link, so the
// member is reached without the sanitizer's check of the object's dynamic type.
__attribute__((no_sanitize("vptr"))) PROPSHEETPAGEW* DescriptorOf(CXShellPropertyPage* page) {
  return &page->pageDescriptor;
}

}  // namespace

SharePagesTest::SharePagesTest() {
  // As the console does at its start: the list views of the pages need the class.
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
  EXPECT_TRUE(InitCommonControlsEx(&controls));
  lookup_ = hosted_.Export<LoadCurrentShareFn>(kLookupExport);
  strings_ = LoadLibraryW(CString(PcMessageLibraryDirectory()) + _T("HKRUMNSS.DLL"));
  EXPECT_NE(strings_, nullptr);
}

SharePagesTest::~SharePagesTest() {
  // Only pages never handed to a sheet are still listed here, because Run empties the list.
  for (HPROPSHEETPAGE page : pages_) DestroyPropertySheetPage(page);
  for (ConsoleDataObject* object : dataObjects_) object->Release();
  if (strings_ != nullptr) FreeLibrary(strings_);
}

void SharePagesTest::AddSystem(const std::string& name, const std::string& release) {
  testsupport::AddSystem(host(), name, release);
}

void SharePagesTest::AddShare(const std::string& system, const simhost::ShareRecord& share) {
  testsupport::AddShare(host(), system, share);
}

simhost::ShareRecord SharePagesTest::StoredShare(const std::string& system,
                                                 const std::string& name) {
  std::optional<simhost::ShareRecord> share;
  simhost::Status status = host().FindShare(system, name, &share);
  EXPECT_TRUE(status.ok()) << status.message();
  EXPECT_TRUE(share.has_value()) << system << " has no share " << name;
  return share.value_or(simhost::ShareRecord{});
}

int SharePagesTest::Lookup(const char16_t* system, const char16_t* share) {
  // -1 stands for an export that could not be bound. It differs from the 0 and 1 the tests expect,
  // so such a test fails instead of calling through null.
  return lookup_ != nullptr ? lookup_(system, share) : -1;
}

ConsoleDataObject* SharePagesTest::DataObject(const char16_t* system) {
  ConsoleDataObject* object = ConsoleDataObject::Create(system);
  // The list holds the reference that the destructor releases, so a test uses the pointer without
  // releasing it.
  if (object != nullptr) dataObjects_.push_back(object);
  return object;
}

void SharePagesTest::Add(CXShellPropertyPage* page) {
  HPROPSHEETPAGE handle = CreatePropertySheetPageW(DescriptorOf(page));
  EXPECT_NE(handle, nullptr);
  if (handle != nullptr) pages_.push_back(handle);
}

INT_PTR SharePagesTest::Run() {
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_DEFAULT;
  header.hwndParent = hosted_.mainWindow();
  header.pszCaption = _T("Properties");
  // The sheet destroys its pages when it closes, so the handles leave the member first; otherwise
  // the destructor would destroy them a second time. The local vector must live until
  // PropertySheetW returns, since the header points into its buffer.
  std::vector<HPROPSHEETPAGE> handedOver = std::move(pages_);
  // A moved-from vector has no promised content; clearing it lets a test add pages for another
  // sheet, as the tests that loop over cases do.
  pages_.clear();
  header.nPages = static_cast<UINT>(handedOver.size());
  header.phpage = handedOver.data();
  // Returns once the sheet is closed: the tests expect 1 after an accepted OK and 0 after Cancel.
  return PropertySheetW(&header);
}

void SharePagesTest::Then(std::function<void(HWND window)> action) {
  presenter().ScriptInput(std::move(action));
}

LRESULT SharePagesTest::AskHelp(HWND sheet, int id) {
  HELPINFO info{};
  info.cbSize = sizeof(info);
  info.iContextType = HELPINFO_WINDOW;
  info.iCtrlId = id;
  info.hItemHandle = Control(sheet, id);
  // The message is sent straight to the page, not to the control or the sheet, so the result is
  // the page's own answer.
  return SendMessageW(Sheet::CurrentPage(sheet), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

void SharePagesTest::ExpectHelpTopic(std::size_t before, int topic) {
  const auto& requests = presenter().HelpRequests();
  if (topic == 0) {
    EXPECT_EQ(requests.size(), before);
    return;
  }
  ASSERT_EQ(requests.size(), before + 1);
  EXPECT_EQ(requests.back().data, static_cast<ULONG_PTR>(topic));
  EXPECT_EQ(requests.back().command, HH_HELP_CONTEXT);
}

HWND SharePagesTest::Control(HWND sheet, int id) {
  return GetDlgItem(Sheet::CurrentPage(sheet), id);
}

std::u16string SharePagesTest::Text(HWND sheet, int id) {
  // The zeroed buffer gives an empty text when nothing can be read; a text longer than 2047
  // characters is cut.
  WCHAR text[2048] = {};
  GetWindowTextW(Control(sheet, id), text, 2048);
  return text;
}

bool SharePagesTest::Enabled(HWND sheet, int id) {
  return IsWindowEnabled(Control(sheet, id)) != FALSE;
}

bool SharePagesTest::Visible(HWND sheet, int id) {
  // IsWindowVisible also looks at the parents, so a control counts as visible only while its page
  // is shown too.
  return IsWindowVisible(Control(sheet, id)) != FALSE;
}

bool SharePagesTest::Checked(HWND sheet, int id) {
  return IsDlgButtonChecked(Sheet::CurrentPage(sheet), id) == BST_CHECKED;
}

CString SharePagesTest::String(UINT id) const {
  // An id the library does not have leaves the buffer zeroed and yields an empty string.
  WCHAR text[1024] = {};
  LoadStringW(strings_, id, text, 1024);
  return CString(text);
}

CString SharePagesTest::String(UINT id, LPCWSTR insert) const {
  CString text;
  AfxFormatString1(text, String(id), insert);
  return text;
}

// The list grows over all sheets of a test, so a test with several sheets compares the count
// before and after.
std::vector<std::u16string> SharePagesTest::Boxes() {
  std::vector<std::u16string> texts;
  for (const auto& box : presenter().MessageBoxes()) texts.push_back(box.text);
  return texts;
}

}  // namespace sharepages
