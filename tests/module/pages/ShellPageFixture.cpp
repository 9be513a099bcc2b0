/*
 * Two scripted property pages and the fixture that runs them in a modal sheet. The handler
 * overrides of JournalPage first write an entry to a shared journal, together with the module
 * state current at that moment, and then defer to the base, with the page's script able to turn
 * the answer into a refusal. SetUp points the module state at the application object and the test
 * library's resources, Add collects page handles, and Run passes them to the sheet. TearDown
 * destroys handles that no sheet took, releases the data objects and puts back the state that
 * SetUp replaced.
 */
#include "tests/module/pages/ShellPageFixture.h"

#include "module/frame/CSendrelSharedApp.h"
#include "module/frame/ModuleObjects.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/ModuleState.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Modules.h"

namespace pagetest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Grows in step with Journal(), but TakeJournal leaves it alone, so after a take the two no longer
// match by index.
std::vector<AFX_MODULE_STATE*>& StatesSeen() {
  static std::vector<AFX_MODULE_STATE*> states;
  return states;
}

std::vector<std::string> TakeJournal() {
  std::vector<std::string> taken = Journal();
  Journal().clear();
  return taken;
}

BEGIN_MESSAGE_MAP(JournalPage, CXShellPropertyPage)
  ON_CONTROL(EN_CHANGE, IDC_TEST_NAME, OnFirstFieldChanged)
  ON_CONTROL(EN_CHANGE, IDC_TEST_STREET, OnFirstFieldChanged)
END_MESSAGE_MAP()

JournalPage::JournalPage(std::string name, WORD templateId, IUnknown* dataObject,
                         const PageScript& script)
    : CXShellPropertyPage(templateId, dataObject), name_(std::move(name)), script_(script) {}

// The body runs before name_ is destroyed, so the entry can still carry the page's name.
JournalPage::~JournalPage() { Write("DELETED"); }

void JournalPage::Write(const std::string& handler) const {
  Journal().push_back(name_ + " " + handler);
  StatesSeen().push_back(AfxGetModuleState());
}

BOOL JournalPage::OnInitPage() {
  Write("INIT");
  CXShellPropertyPage::OnInitPage();
  ApplyControlRestrictions();
  return TRUE;
}

BOOL JournalPage::OnSetActive() {
  Write("SETACTIVE");
  // The base goes first, so its part is done even when the script then refuses.
  return CXShellPropertyPage::OnSetActive() && !script_.refuseSetActive;
}

BOOL JournalPage::OnKillActive() {
  Write("KILLACTIVE");
  return CXShellPropertyPage::OnKillActive() && !script_.refuseKillActive;
}

BOOL JournalPage::OnApply() {
  Write("APPLY");
  // Refuses before the base is reached, so a scripted refusal leaves an APPLY entry with no OK
  // after it.
  if (script_.refuseApply) return FALSE;
  return CXShellPropertyPage::OnApply();
}

void JournalPage::OnOK() {
  Write("OK");
  CXShellPropertyPage::OnOK();
}

void JournalPage::OnReset() {
  Write("RESET");
  CXShellPropertyPage::OnReset();
}

void JournalPage::OnCancel() {
  Write("CANCEL");
  CXShellPropertyPage::OnCancel();
}

BOOL JournalPage::OnQueryCancel() {
  Write("QUERYCANCEL");
  return CXShellPropertyPage::OnQueryCancel();
}

void JournalPage::OnFirstFieldChanged() { SetModified(TRUE); }

ContactPage::ContactPage(IUnknown* dataObject, const PageScript& script)
    : JournalPage("Contact", IDD_TEST_CONTACT_PAGE, dataObject, script) {}

void ContactPage::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_TEST_NAME, name);
  DDX_Check(dx, IDC_TEST_SUBSCRIBE, subscribe);
}

DeliveryPage::DeliveryPage(IUnknown* dataObject, const PageScript& script)
    : JournalPage("Delivery", IDD_TEST_DELIVERY_PAGE, dataObject, script) {}

void DeliveryPage::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_TEST_STREET, street);
  DDX_Text(dx, IDC_TEST_POSTCODE, postcode);
  // Has to follow the DDX_Text of the same control: a failed range check sends the focus back to
  // the control exchanged last. 12 fails, 4711 passes.
  DDV_MinMaxInt(dx, postcode, 1000, 9999);
}

namespace {

BOOL CALLBACK CollectPage(HPROPSHEETPAGE page, LPARAM pages) {
  // TRUE accepts the page and leaves its handle to the vector; on FALSE CreatePage would destroy
  // the page and return null.
  reinterpret_cast<std::vector<HPROPSHEETPAGE>*>(pages)->push_back(page);
  return TRUE;
}

}  // namespace

void ShellPageFixture::SetUp() {
  Journal().clear();
  StatesSeen().clear();
  library = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
  ASSERT_NE(library, nullptr);
  // As the module's start-up leaves its state: its application object, and the library whose
  // templates its pages are made from as its resource source.
  AFX_MODULE_STATE* module = AfxGetStaticModuleState();
  savedApp_ = module->m_pCurrentWinApp;
  module->m_pCurrentWinApp = &TheSendrelApp();
  AFX_MANAGE_STATE(module);
  // Resource handle calls act on the current state, so they come after the switch to the module's.
  savedResources_ = AfxGetResourceHandle();
  AfxSetResourceHandle(library);
}

void ShellPageFixture::TearDown() {
  for (HPROPSHEETPAGE page : pages_) DestroyPropertySheetPage(page);
  pages_.clear();
  for (ConsoleDataObject* object : dataObjects_) object->Release();
  dataObjects_.clear();
  // The path points into helpFile_, which dies with the fixture, while the application object
  // lives on.
  TheSendrelApp().m_pszHelpFilePath = nullptr;
  AFX_MODULE_STATE* module = AfxGetStaticModuleState();
  {
    AFX_MANAGE_STATE(module);
    AfxSetResourceHandle(savedResources_);
  }
  module->m_pCurrentWinApp = savedApp_;
  if (library != nullptr) FreeLibrary(library);
}

ConsoleDataObject* ShellPageFixture::DataObject(const char16_t* systemText) {
  ConsoleDataObject* object = ConsoleDataObject::Create(systemText);
  if (object != nullptr) dataObjects_.push_back(object);
  return object;
}

bool ShellPageFixture::Add(CXShellPropertyPage* page) {
  return page->CreatePage(&CollectPage, reinterpret_cast<LPARAM>(&pages_)) != nullptr;
}

INT_PTR ShellPageFixture::Run() {
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  // Without PSH_PROPSHEETPAGE the sheet reads phpage as an array of handles, not of page
  // structures.
  header.dwFlags = PSH_DEFAULT;
  header.hwndParent = hosted_.mainWindow();
  header.pszCaption = _T("Properties");
  // The sheet owns the pages from here on, and destroys them before it returns.
  std::vector<HPROPSHEETPAGE> handedOver = std::move(pages_);
  // A moved-from vector has no promised content; emptied, it keeps TearDown from destroying these
  // pages again and is ready for another Run.
  pages_.clear();
  header.nPages = static_cast<UINT>(handedOver.size());
  header.phpage = handedOver.data();
  return PropertySheetW(&header);
}

LONG ShellPageFixture::ModuleLocks() { return AfxGetStaticModuleState()->m_nLockCount; }

void ShellPageFixture::SetHelpFile(const char16_t* path) {
  helpFile_ = path != nullptr ? path : u"";
  TheSendrelApp().m_pszHelpFilePath = path != nullptr ? helpFile_.c_str() : nullptr;
}

}  // namespace pagetest
