// The two small test pages of the property sheet tests (Contact and Delivery, from the test
// pages library), without any test framework, so that the same pages run in the Linux tests
// and in the Windows test programs: their dialog procedure and page callback write what they
// hear into one journal and answer the sheet as their script says.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/extras/TextEdges.h"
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
// from the sheet), button clicks, a list view's clicks (NM_CLICK, NM_DBLCLK, NM_RCLICK), a combo box's choices (SELCHANGE, SELENDOK, SELENDCANCEL, CLOSEUP)
// and WM_DESTROY, answers from its script, and tells the sheet of
// a change (PSM_CHANGED) when an edit's text changes.
INT_PTR CALLBACK TestPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The page callback: journals PSPCB_ADDREF, PSPCB_CREATE and PSPCB_RELEASE.
UINT CALLBACK TestPageCallback(HWND window, UINT message, PROPSHEETPAGEW* page);

// A descriptor of the library's page template, with the callback and the script.
PROPSHEETPAGEW TestPage(HMODULE library, PageScript& script, int templateId, DWORD flags = 0);

// Runs a modal sheet "Order" of the pages (PSH_PROPSHEETPAGE added to the flags).
INT_PTR RunOrderSheet(HMODULE library, std::vector<PROPSHEETPAGEW> pages, DWORD flags = 0, UINT startPage = 0);

// The text of the sheet's tab `index`, as its tab control answers TCM_GETITEMW.
win32::WideString TabText(HWND sheet, int index);

}  // namespace sheettest
