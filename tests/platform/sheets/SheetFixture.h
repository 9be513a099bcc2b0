// What the property sheet tests share: two small test pages (Contact and Delivery, from the test
// pages library) whose dialog procedure and page callback write what they hear into one journal,
// and answer the sheet as their script says; a headless presenter whose script drives the modal
// sheet through the sheet driver; and running a sheet of such pages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "platform/extras/PresenterScope.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Modules.h"
#include "tests/resources/TestPageIds.h"

namespace sheettest {

// How a test page answers, and what it saw.
struct PageScript {
  explicit PageScript(std::string pageName) : name(std::move(pageName)) {}
  std::string name;
  LRESULT setActive = 0;
  LRESULT killActive = FALSE;
  LRESULT apply = PSNRET_NOERROR;
  LRESULT queryCancel = FALSE;
  LRESULT querySiblings = 0;
  UINT createAnswer = TRUE;  // to PSPCB_CREATE
  int initialFocusId = 0;    // the control named to PSN_QUERYINITIALFOCUS, which is journaled only then
  std::function<void(HWND page)> onDestroy;  // what the page does on WM_DESTROY
  HWND dialog = nullptr;
  const PROPSHEETPAGEW* initParam = nullptr;  // WM_INITDIALOG's lParam
};

// Entries read "<page> <event>", such as "Contact SETACTIVE" or "Delivery APPLY 1".
std::vector<std::string>& Journal();

// The test pages' dialog procedure: journals WM_INITDIALOG, every PSHNOTIFY (checking it comes
// from the sheet), button clicks and WM_DESTROY, answers from its script, and tells the sheet of
// a change (PSM_CHANGED) when an edit's text changes.
INT_PTR CALLBACK TestPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The page callback: journals PSPCB_ADDREF, PSPCB_CREATE and PSPCB_RELEASE.
UINT CALLBACK TestPageCallback(HWND window, UINT message, PROPSHEETPAGEW* page);

class SheetFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A descriptor of the test library's page template, with the callback and the script.
  PROPSHEETPAGEW PageFor(PageScript& script, int templateId, DWORD flags = 0) const;
  PROPSHEETPAGEW ContactPage(DWORD flags = 0) { return PageFor(contact, IDD_TEST_CONTACT_PAGE, flags); }
  PROPSHEETPAGEW DeliveryPage(DWORD flags = 0) { return PageFor(delivery, IDD_TEST_DELIVERY_PAGE, flags); }

  // Runs a modal sheet "Order" of the pages (PSH_PROPSHEETPAGE added to the flags).
  INT_PTR Run(std::vector<PROPSHEETPAGEW> pages, DWORD flags = 0, UINT startPage = 0);
  INT_PTR RunBoth(DWORD flags = 0) { return Run({ContactPage(), DeliveryPage()}, flags); }

  // Queues what the person does the next time the sheet waits for input.
  void Then(std::function<void(HWND sheet)> action) { presenter().ScriptInput(std::move(action)); }

  win32::HeadlessPresenter& presenter() { return scope_.presenter(); }

  HMODULE library = nullptr;
  PageScript contact{"Contact"};
  PageScript delivery{"Delivery"};

 private:
  win32::PresenterScope<win32::HeadlessPresenter> scope_;
};

using Driver = win32::HeadlessSheetDriver;

}  // namespace sheettest
