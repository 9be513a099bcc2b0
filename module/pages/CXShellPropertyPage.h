// CXShellPropertyPage: the base of the module's share property pages. A page object carries its
// own page descriptor, which the console or the shell turns into a page of its property sheet;
// when the sheet makes the page dialog, the object attaches itself to it, turns the sheet's
// notifications into the handlers below (each with a default), restricts the controls the
// console asked for, gives every control the console's dialog font and routes help to the
// module's help file or the console's.
//
// A page holds a reference on the console's data object and a lock on the module from
// construction to destruction. Objects live on the heap: with autoDelete set (the default) the
// object deletes itself when the sheet releases its page, dialog made or not. Every entry from
// the window system (the two descriptor callbacks, WindowProc) runs in the module's context.
//
// A derived page passes its dialog template number and the data object to the constructor,
// binds its controls in DoDataExchange, calls the base OnInitPage first in its own, and answers
// FALSE from OnApply to keep the sheet open.
#pragma once

#include <memory>

#include "client/console/ConsoleSystem.h"
#include "platform/afx/CDWordArray.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CPtrArray.h"
#include "platform/afx/CString.h"
#include "platform/afx/CWnd.h"
#include "platform/win32/Prsht.h"
#include "platform/win32/Unknwn.h"

// The class library's help command, sent by a page's Help button and by PSN_HELP.
#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

class CXShellPropertyPage : public CWnd {
  DECLARE_DYNAMIC(CXShellPropertyPage)

 public:
  // The shell's add-page callback (LPFNADDPROPSHEETPAGE): FALSE refuses the page.
  using AddPageFunction = BOOL(CALLBACK*)(HPROPSHEETPAGE page, LPARAM lParam);

  // Holds a reference on dataObject (may be null) and locks the module until destruction.
  CXShellPropertyPage(WORD templateId, IUnknown* dataObject);
  ~CXShellPropertyPage() override;

  // A page handle made from pageDescriptor and handed to addPage with lParam; null when it
  // cannot be made or addPage refuses it (the handle is destroyed then).
  HPROPSHEETPAGE CreatePage(AddPageFunction addPage, LPARAM lParam);

  // Tells the sheet whether the page holds unsaved changes (PSM_CHANGED, PSM_UNCHANGED).
  void SetModified(BOOL changed = TRUE);
  // Tells the sheet that changes cannot be undone any more (PSM_CANCELTOCLOSE).
  void CancelToClose();

  // The descriptor's callbacks. PageCallback allows the page's creation and deletes the object
  // on PSPCB_RELEASE when autoDelete is set; PageDialogProc attaches the object to the dialog on
  // WM_INITDIALOG and answers its OnInitPage.
  static UINT CALLBACK PageCallback(HWND window, UINT message, PROPSHEETPAGEW* descriptor);
  static INT_PTR CALLBACK PageDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Overrides of the window object.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void DoDataExchange(CDataExchange* dx) override;
  void BeginModalState() override;
  void EndModalState() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Disables every collected control whose id is not in enabledControls and hides every one
  // whose id is not in visibleControls; a missing array restricts nothing.
  virtual void ApplyControlRestrictions();
  // Take over the array of ids allowed to stay enabled (visible), replacing one held before;
  // a null array changes nothing.
  virtual void SetEnabledControls(std::unique_ptr<CDWordArray> ids);
  virtual void SetVisibleControls(std::unique_ptr<CDWordArray> ids);
  // Reads the item's system and queries its handles, moves the members into the controls and
  // gives every child the console font; TRUE.
  virtual BOOL OnInitPage();
  // OnOK, then TRUE; FALSE in a derived page keeps the sheet open on it.
  virtual BOOL OnApply();
  // OnCancel.
  virtual void OnReset();
  // Shows the pending error of the item's system, once, and releases the system.
  virtual void OnOK();
  // Nothing.
  virtual void OnCancel();
  // Members into the controls; TRUE (FALSE refuses the activation).
  virtual BOOL OnSetActive();
  // Controls into the members with validation; FALSE keeps the page in front.
  virtual BOOL OnKillActive();
  // TRUE: cancelling is allowed.
  virtual BOOL OnQueryCancel();
  // TRUE when ids is null or holds id.
  virtual BOOL IsControlInList(DWORD id, const CDWordArray* ids);
  // The window objects of the page's children in z-order, static texts left out (temporary
  // objects, valid until the next idle point); null when the page has no child at all.
  virtual std::unique_ptr<CPtrArray> GetChildControls();
  // A further exchange a derived page may add; nothing in the base, and nothing calls it.
  virtual void ExchangeExtraData(CDataExchange* dx);

  // The descriptor handed to the sheet. dwSize is the version-3 size on this platform
  // (PROPSHEETPAGEW_V3_SIZE): the 52 bytes of 32-bit Windows, the same members.
  PROPSHEETPAGEW pageDescriptor{};
  // The object deletes itself when the sheet releases the page.
  BOOL autoDelete = TRUE;

 protected:
  // WM_HELP: the topic of the control asked about; TRUE.
  BOOL OnHelpInfo(HELPINFO* info);
  // ID_HELP: the page's topic, 131072 plus its template number.
  void OnHelp();

  // The template number the page was made with.
  WORD TemplateId() const;

  std::unique_ptr<CDWordArray> visibleControls;  // null: every control may stay visible
  std::unique_ptr<CDWordArray> enabledControls;  // null: every control may stay enabled
  IUnknown* dataObject = nullptr;                // referenced from construction to destruction
  ConsoleSystemHandle consoleSystem = nullptr;   // the console's object for systemName
  PcSystemHandle consoleSystemAux = nullptr;     // its host handle; kept for derived pages
  CString systemName;                            // empty until OnInitPage finds one
  CFont pageFont;                                // the console dialog font of the controls

  DECLARE_MESSAGE_MAP()

 private:
  void QueryItemSystem();
  void ApplyConsoleFont();
  void ShowHelpTopic(DWORD topic);
};
