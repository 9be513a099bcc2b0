// What the tests of the share property page base share: two small pages derived from
// CXShellPropertyPage over the test pages library's templates (Contact and Delivery), which
// write every handler they run into one journal and answer as their script says; the module's
// own class-library state set up as the module's start-up leaves it (its application object,
// the test pages library as its resource source); the simulated host, a headless presenter and
// a console main window; and a modal sheet of pages made through CreatePage, driven only
// through the headless sheet driver from the presenter's script.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/console/ConsoleDataObject.h"
#include "module/pages/CXShellPropertyPage.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "tests/resources/TestPageIds.h"
#include "tests/support/HostedModule.h"

namespace pagetest {

// Entries read "<page> <handler>", such as "Contact SETACTIVE" or "Delivery DELETED".
std::vector<std::string>& Journal();
// The journal so far, which is then emptied.
std::vector<std::string> TakeJournal();
// The class-library state current at each journal entry.
std::vector<AFX_MODULE_STATE*>& StatesSeen();

// How a test page answers beyond the base's defaults.
struct PageScript {
  bool refuseSetActive = false;
  bool refuseKillActive = false;
  bool refuseApply = false;
};

// A page that journals its handlers and, after the base initialisation, applies the control
// restrictions; typing in its first field tells the sheet of a change (SetModified).
class JournalPage : public CXShellPropertyPage {
 public:
  JournalPage(std::string name, WORD templateId, IUnknown* dataObject, const PageScript& script);
  ~JournalPage() override;

  BOOL OnInitPage() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;
  void OnOK() override;
  void OnReset() override;
  void OnCancel() override;
  BOOL OnQueryCancel() override;

  const CString& SystemName() const { return systemName; }
  ConsoleSystemHandle System() const { return consoleSystem; }
  PcSystemHandle HostSystem() const { return consoleSystemAux; }
  HFONT PageFont() const { return pageFont; }

 protected:
  void OnFirstFieldChanged();
  void Write(const std::string& handler) const;

  DECLARE_MESSAGE_MAP()

 private:
  std::string name_;
  const PageScript& script_;
};

// Contact: its name and the newsletter check box.
class ContactPage : public JournalPage {
 public:
  ContactPage(IUnknown* dataObject, const PageScript& script);
  void DoDataExchange(CDataExchange* dx) override;

  CString name = _T("Ada");
  int subscribe = BST_CHECKED;
};

// Delivery: its street and a postcode of four digits.
class DeliveryPage : public JournalPage {
 public:
  DeliveryPage(IUnknown* dataObject, const PageScript& script);
  void DoDataExchange(CDataExchange* dx) override;

  CString street = _T("Main Street 1");
  int postcode = 1234;
};

using Driver = win32::HeadlessSheetDriver;

class ShellPageFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A data object of the console for an item of the system (the text as the console holds it).
  ConsoleDataObject* DataObject(const char16_t* systemText);

  // The page objects, made as the console makes them; each deletes itself when its page goes.
  ContactPage* NewContact(IUnknown* dataObject) { return new ContactPage(dataObject, contact); }
  DeliveryPage* NewDelivery(IUnknown* dataObject) { return new DeliveryPage(dataObject, delivery); }

  // Hands the page to the sheet to come through CreatePage; false when that failed.
  bool Add(CXShellPropertyPage* page);

  // Runs the modal sheet "Properties" of the pages added, owned by the console's main window.
  INT_PTR Run();

  // Queues what the person does the next time the sheet waits for input.
  void Then(std::function<void(HWND sheet)> action) { presenter().ScriptInput(std::move(action)); }

  win32::HeadlessPresenter& presenter() { return hosted_.presenter(); }
  simhost::SimulatedHost& host() { return hosted_.host(); }
  // The application lock the pages hold on the module.
  static LONG ModuleLocks();
  // The module's application object names this help file (null: none).
  void SetHelpFile(const char16_t* path);

  PageScript contact;
  PageScript delivery;
  HMODULE library = nullptr;

 private:
  testsupport::HostedModule hosted_{testsupport::HostedModule::Options{false, true}};
  std::vector<HPROPSHEETPAGE> pages_;
  std::vector<ConsoleDataObject*> dataObjects_;
  std::u16string helpFile_;
  CWinApp* savedApp_ = nullptr;
  HINSTANCE savedResources_ = nullptr;
};

}  // namespace pagetest
