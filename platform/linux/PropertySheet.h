// A running modal property sheet: the pages it was given (it owns and destroys them, in order,
// with its window), the page shown, which pages have changes not applied, and what the sheet
// will return. What the sheet does when a person presses its buttons or picks a tab, and what
// the PSM_* messages ask of it, is here; the dialog procedure that hands the messages over is
// in PropertySheetMessages.cpp.
#pragma once

#include <string>
#include <vector>

#include "platform/linux/PropertySheetPage.h"
#include "platform/win32/Prsht.h"

namespace win32 {

class PropertySheet {
 public:
  // REQUIRES: the header has been checked (PropertySheetW does so).
  PropertySheet(const PROPSHEETHEADERW& header, std::vector<OwnedPropertySheetPage> pages);
  ~PropertySheet();
  PropertySheet(const PropertySheet&) = delete;
  PropertySheet& operator=(const PropertySheet&) = delete;

  // Makes the sheet, runs it modally and destroys it with its pages; returns what
  // PropertySheetW returns.
  INT_PTR Run();

  // The sheet whose window this is, or null.
  static PropertySheet* Of(HWND sheet);

  // The parts of the dialog procedure: WM_INITDIALOG, and every other message, which is
  // handled (true, with the result for DWLP_MSGRESULT) or left to the dialog manager.
  void Initialize(HWND sheet);
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // Ctrl-Tab and Ctrl-PgDn move to the next page, Ctrl-Shift-Tab and Ctrl-PgUp to the one
  // before, round the end, as the sheet's own message loop does before the dialog manager
  // sees a key; true when the message was such a key.
  bool SwitchPageByKey(const MSG& message);

 private:
  struct Page {
    OwnedPropertySheetPage handle;
    bool changed = false;
  };

  // Setting up.
  void HideUnusedButtons();
  SIZE AddTabs();
  void CallSheetCallback(HWND sheet, UINT message, LPARAM lParam) const;

  // Pages and their dialogs.
  int Count() const { return static_cast<int>(pages_.size()); }
  // Whether the index names a page, and the pages are not being destroyed.
  bool HasPage(int index) const;
  // REQUIRES: HasPage(index), or the sheet being set up.
  _PSP& PageAt(int index) const { return *pages_[static_cast<std::size_t>(index)].handle; }
  HWND DialogOf(int index) const;
  HWND CurrentDialog() const { return DialogOf(current_); }
  int IndexOfDialog(HWND dialog) const;
  int IndexOfPage(HPROPSHEETPAGE page) const;
  int StartPage() const;
  HWND CreatePage(int index);
  LRESULT Notify(HWND dialog, UINT code, LPARAM lParam) const;

  // Moving between pages.
  bool CanLeaveCurrent();
  bool Activate(int index);
  bool SelectPage(int index);
  void ShowPage(int index);
  void FocusPage(HWND dialog);
  void ActivateFirstAccepting();
  void TabChanged();

  // The buttons.
  void Command(int id);
  bool Apply(bool closing);
  void PressOk();
  void PressCancel();
  void PressHelp();
  LRESULT PressButton(WPARAM button);
  void End();

  // What pages ask of the sheet.
  void SetChanged(HWND dialog, bool changed);
  void CancelToClose();
  void SetTitle(DWORD style, LPCWSTR title);
  LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
  bool HandleSheetMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  bool HandleNotify(const NMHDR& header, LRESULT& result);

  void DestroyPages();
  void Detach();

  PROPSHEETHEADERW header_;
  std::vector<Page> pages_;
  HWND sheet_ = nullptr;
  HWND tab_ = nullptr;
  RECT display_{};
  int current_ = -1;
  bool failed_ = false;    // the sheet could not show its first page
  bool destroying_ = false;  // the pages are going
  bool focused_ = false;   // the sheet has had the focus: the dialog manager keeps it since
  bool saved_ = false;     // an OK or Apply went through
  INT_PTR restart_ = 0;    // ID_PSRESTARTWINDOWS or ID_PSREBOOTSYSTEM, asked by a page
};

// The sheet's dialog procedure; WM_INITDIALOG's lParam is the PropertySheet.
INT_PTR CALLBACK PropertySheetProcedure(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32
