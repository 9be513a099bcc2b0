#include "tests/module/pages/PrintPageFixture.h"

#include <new>
#include <optional>

#include "client/programcall/PcMessageLibrary.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Window.h"
#include "tests/support/HostSetup.h"

namespace printpage {

namespace {

constexpr WORD kLookupExport = 162;
constexpr WORD kPrintPageExport = 156;

// The page's descriptor, read as the console reads it. The page's classes live in the module,
// whose type information a program that loads the module by file name does not link, so the
// member is reached without the sanitizer's check of the object's dynamic type.
__attribute__((no_sanitize("vptr"))) PROPSHEETPAGEW* DescriptorOf(CXShellPropertyPage* page) {
  return &page->pageDescriptor;
}

}  // namespace

simhost::ShareRecord PrintShare(const std::string& name, const std::string& queueLibrary,
                                const std::string& queue, int printType) {
  simhost::ShareRecord share;
  share.name = name;
  share.type = simhost::DeviceType::Print;
  share.description = "Share " + name;
  share.outputQueue = queue;
  share.outputQueueLibrary = queueLibrary;
  share.printType = printType;
  return share;
}

PrintPageTest::PrintPageTest() {
  lookup_ = hosted_.Export<LoadCurrentShareFn>(kLookupExport);
  printPage_ = hosted_.Export<PrintPropConstructor>(kPrintPageExport);
  strings_ = LoadLibraryW(CString(PcMessageLibraryDirectory()) + _T("HKRUMNSS.DLL"));
  EXPECT_NE(strings_, nullptr);
}

PrintPageTest::~PrintPageTest() {
  for (HPROPSHEETPAGE page : pages_) DestroyPropertySheetPage(page);
  for (ConsoleDataObject* object : dataObjects_) object->Release();
  if (strings_ != nullptr) FreeLibrary(strings_);
}

void PrintPageTest::AddSystem(const std::string& name, const std::string& release) {
  testsupport::AddSystem(host(), name, release);
}

void PrintPageTest::AddShare(const std::string& system, const simhost::ShareRecord& share) {
  testsupport::AddShare(host(), system, share);
}

simhost::ShareRecord PrintPageTest::StoredShare(const std::string& system,
                                                const std::string& name) {
  std::optional<simhost::ShareRecord> share;
  simhost::Status status = host().FindShare(system, name, &share);
  EXPECT_TRUE(status.ok()) << status.message();
  EXPECT_TRUE(share.has_value()) << system << " has no share " << name;
  return share.value_or(simhost::ShareRecord{});
}

std::vector<simhost::JobLogEntry> PrintPageTest::JobLog(const std::string& system,
                                                        const std::string& program) {
  std::vector<simhost::JobLogEntry> entries;
  EXPECT_TRUE(host().ReadJobLog(system, &entries).ok());
  std::erase_if(entries, [&](const simhost::JobLogEntry& entry) { return entry.program != program; });
  return entries;
}

int PrintPageTest::Lookup(const char16_t* system, const char16_t* share) {
  return lookup_ != nullptr ? lookup_(system, share) : -1;
}

void PrintPageTest::OpenShare(const std::string& system, const simhost::ShareRecord& share) {
  AddShare(system, share);
  const CString systemName = CString::FromUtf8(system);
  ASSERT_EQ(Lookup(systemName, CString::FromUtf8(share.name)), 1);
  AddPage(systemName, 2, CString::FromUtf8(share.outputQueue),
          CString::FromUtf8(share.outputQueueLibrary));
}

void PrintPageTest::AddPage(const char16_t* system, UINT mode, const char16_t* queueName,
                            const char16_t* queueLibrary) {
  ASSERT_NE(printPage_, nullptr);
  ConsoleDataObject* object = ConsoleDataObject::Create(system);
  if (object != nullptr) dataObjects_.push_back(object);
  void* memory = ::operator new(sizeof(CWinNetHoodPrintProp));
  printPage_(memory, object, CString(system), CString(), mode, CString(queueName),
             CString(queueLibrary));
  HPROPSHEETPAGE handle =
      CreatePropertySheetPageW(DescriptorOf(static_cast<CWinNetHoodPrintProp*>(memory)));
  ASSERT_NE(handle, nullptr);
  pages_.push_back(handle);
}

INT_PTR PrintPageTest::Run() {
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

void PrintPageTest::Then(std::function<void(HWND window)> action) {
  presenter().ScriptInput(std::move(action));
}

HWND PrintPageTest::Control(HWND sheet, int id) {
  return GetDlgItem(Sheet::CurrentPage(sheet), id);
}

std::u16string PrintPageTest::Text(HWND sheet, int id) { return Caption(Control(sheet, id)); }

bool PrintPageTest::Enabled(HWND sheet, int id) {
  return IsWindowEnabled(Control(sheet, id)) != FALSE;
}

bool PrintPageTest::Visible(HWND sheet, int id) {
  return IsWindowVisible(Control(sheet, id)) != FALSE;
}

bool PrintPageTest::Checked(HWND sheet, int id) {
  return IsDlgButtonChecked(Sheet::CurrentPage(sheet), id) == BST_CHECKED;
}

void PrintPageTest::Type(HWND sheet, int id, const char16_t* text) {
  ASSERT_TRUE(Hands::ReplaceText(Control(sheet, id), text)) << id;
}

std::vector<std::u16string> PrintPageTest::PrintTypes(HWND sheet) {
  HWND list = Control(sheet, kPrintType);
  std::vector<std::u16string> entries;
  const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    WCHAR text[256] = {};
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    entries.emplace_back(text);
  }
  return entries;
}

int PrintPageTest::SelectedPrintType(HWND sheet) {
  return static_cast<int>(SendMessageW(Control(sheet, kPrintType), CB_GETCURSEL, 0, 0));
}

std::u16string PrintPageTest::Caption(HWND window) {
  WCHAR text[2048] = {};
  GetWindowTextW(window, text, 2048);
  return text;
}

CString PrintPageTest::String(UINT id) const {
  WCHAR text[1024] = {};
  LoadStringW(strings_, id, text, 1024);
  return CString(text);
}

CString PrintPageTest::String(UINT id, LPCWSTR insert) const {
  CString text;
  AfxFormatString1(text, String(id), insert);
  return text;
}

std::vector<std::u16string> PrintPageTest::Boxes() {
  std::vector<std::u16string> texts;
  for (const auto& box : hosted_.presenter().MessageBoxes()) texts.push_back(box.text);
  return texts;
}

}  // namespace printpage
