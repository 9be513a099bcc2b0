#include "tests/module/pages/FilePagesFixture.h"

#include <new>

#include "client/programcall/PcMessageLibrary.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Window.h"
#include "tests/support/HostSetup.h"

namespace filepages {

namespace {

constexpr WORD kLookupExport = 162;
constexpr WORD kFilePageExport = 182;
constexpr WORD kConversionPageExport = 81;

// The page's descriptor, read as the console reads it. The page's classes live in the module,
// whose type information a program that loads the module by file name does not link, so the
// member is reached without the sanitizer's check of the object's dynamic type.
__attribute__((no_sanitize("vptr"))) PROPSHEETPAGEW* DescriptorOf(CXShellPropertyPage* page) {
  return &page->pageDescriptor;
}

}  // namespace

simhost::ShareRecord FileShare(const std::string& name, const std::string& path,
                               const std::string& conversion, int ccsid,
                               std::vector<std::string> extensions) {
  simhost::ShareRecord share;
  share.name = name;
  share.type = simhost::DeviceType::File;
  share.path = path;
  share.description = "Share " + name;
  share.textConversion = conversion;
  share.textConversionCcsid = ccsid;
  share.extensions = std::move(extensions);
  return share;
}

FilePagesTest::FilePagesTest() {
  // As the console does at its start: the list views of the pages need the class.
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
  EXPECT_TRUE(InitCommonControlsEx(&controls));
  lookup_ = hosted_.Export<LoadCurrentShareFn>(kLookupExport);
  filePage_ = hosted_.Export<FilePropConstructor>(kFilePageExport);
  conversionPage_ = hosted_.Export<TextConversionConstructor>(kConversionPageExport);
  strings_ = LoadLibraryW(CString(PcMessageLibraryDirectory()) + _T("HKRUMNSS.DLL"));
  EXPECT_NE(strings_, nullptr);
}

FilePagesTest::~FilePagesTest() {
  for (HPROPSHEETPAGE page : pages_) DestroyPropertySheetPage(page);
  for (ConsoleDataObject* object : dataObjects_) object->Release();
  if (strings_ != nullptr) FreeLibrary(strings_);
}

void FilePagesTest::AddSystem(const std::string& name, const std::string& release) {
  testsupport::AddSystem(host(), name, release);
}

void FilePagesTest::AddShare(const std::string& system, const simhost::ShareRecord& share) {
  testsupport::AddShare(host(), system, share);
}

simhost::ShareRecord FilePagesTest::StoredShare(const std::string& system, const std::string& name) {
  std::optional<simhost::ShareRecord> share;
  simhost::Status status = host().FindShare(system, name, &share);
  EXPECT_TRUE(status.ok()) << status.message();
  EXPECT_TRUE(share.has_value()) << system << " has no share " << name;
  return share.value_or(simhost::ShareRecord{});
}

int FilePagesTest::Lookup(const char16_t* system, const char16_t* share) {
  return lookup_ != nullptr ? lookup_(system, share) : -1;
}

ConsoleDataObject* FilePagesTest::DataObject(const char16_t* system) {
  ConsoleDataObject* object = ConsoleDataObject::Create(system);
  if (object != nullptr) dataObjects_.push_back(object);
  return object;
}

CWinNetHoodFileProp* FilePagesTest::NewFilePage(const char16_t* system, UINT mode) {
  void* memory = ::operator new(sizeof(CWinNetHoodFileProp));
  filePage_(memory, DataObject(system), CString(system), CString(), mode, CString());
  return static_cast<CWinNetHoodFileProp*>(memory);
}

CZLSFileTextConversion* FilePagesTest::NewConversionPage(const char16_t* system, int mode) {
  void* memory = ::operator new(sizeof(CZLSFileTextConversion));
  conversionPage_(memory, DataObject(system), CString(system), CString(), mode);
  return static_cast<CZLSFileTextConversion*>(memory);
}

void FilePagesTest::AddBothPages(const char16_t* system, UINT mode) {
  Add(NewFilePage(system, mode));
  Add(NewConversionPage(system, static_cast<int>(mode)));
}

void FilePagesTest::Add(CXShellPropertyPage* page) {
  HPROPSHEETPAGE handle = CreatePropertySheetPageW(DescriptorOf(page));
  EXPECT_NE(handle, nullptr);
  if (handle != nullptr) pages_.push_back(handle);
}

INT_PTR FilePagesTest::Run() {
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_DEFAULT;
  header.hwndParent = hosted_.mainWindow();
  header.pszCaption = _T("Properties");
  std::vector<HPROPSHEETPAGE> handedOver = std::move(pages_);
  pages_.clear();
  header.nPages = static_cast<UINT>(handedOver.size());
  header.phpage = handedOver.data();
  return PropertySheetW(&header);
}

void FilePagesTest::Then(std::function<void(HWND sheet)> action) {
  presenter().ScriptInput(std::move(action));
}

HWND FilePagesTest::Control(HWND sheet, int id) { return GetDlgItem(Sheet::CurrentPage(sheet), id); }

std::u16string FilePagesTest::Text(HWND sheet, int id) {
  WCHAR text[2048] = {};
  GetWindowTextW(Control(sheet, id), text, 2048);
  return text;
}

bool FilePagesTest::Enabled(HWND sheet, int id) { return IsWindowEnabled(Control(sheet, id)) != FALSE; }

bool FilePagesTest::Visible(HWND sheet, int id) { return IsWindowVisible(Control(sheet, id)) != FALSE; }

bool FilePagesTest::Checked(HWND sheet, int id) {
  return IsDlgButtonChecked(Sheet::CurrentPage(sheet), id) == BST_CHECKED;
}

std::vector<std::u16string> FilePagesTest::Rows(HWND sheet) {
  HWND list = Control(sheet, kExtensionList);
  std::vector<std::u16string> rows;
  const auto count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    WCHAR text[64] = {};
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    rows.emplace_back(text);
  }
  return rows;
}

CString FilePagesTest::String(UINT id) const {
  WCHAR text[1024] = {};
  LoadStringW(strings_, id, text, 1024);
  return CString(text);
}

CString FilePagesTest::String(UINT id, LPCWSTR insert) const {
  CString text;
  AfxFormatString1(text, String(id), insert);
  return text;
}

std::vector<std::u16string> FilePagesTest::Boxes() {
  std::vector<std::u16string> texts;
  for (const auto& box : hosted_.presenter().MessageBoxes()) texts.push_back(box.text);
  return texts;
}

}  // namespace filepages
