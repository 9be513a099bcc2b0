// What the property sheet tests share: the two test pages (TestPages.h), a headless presenter
// whose script drives the modal sheet through the sheet driver, and running a sheet of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "platform/extras/PresenterScope.h"
#include "tests/platform/sheets/TestPages.h"

namespace sheettest {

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
