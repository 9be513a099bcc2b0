// CZLSActiveSessionDialog: the modal dialog that shows a session snapshot (a
// CZLSActiveSessionList) as a four-column table under a header line, and ends the sessions of
// the selected rows on the host. Template, menu bar, icon and texts come from the module's
// resource library; the exported entries and every handler run in the module's own context.
//
// Ownership: the dialog owns the list it is given (and with it the items), the error record of
// the last failed end call and its popup menu; the destructor deletes all three. A console
// allocates sizeof(CZLSActiveSessionDialog) itself, calls the exported constructor on it, then
// showDialog, and deletes the object through its virtual destructor with
// DeleteActiveSessionDialog below.
#pragma once

#include <memory>

#include "client/programcall/PcErrorRecord.h"
#include "module/dialogs/CZLSActiveSessionList.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CMenu.h"
#include "platform/afx/CString.h"
#include "platform/extras/ModuleExports.h"
#include "platform/win32/Help.h"

class CZLSActiveSessionDialog : public CDialog {
 public:
  // Prepares template 108 with no parent and takes over `list` (may be null: an empty table).
  // Exported (82).
  SENDREL_EXPORT explicit CZLSActiveSessionDialog(CZLSActiveSessionList* list);
  // Deletes the popup menu, a remaining error record and the list with its items, in the
  // module's context.
  ~CZLSActiveSessionDialog() override;

  // Runs the dialog modally: IDOK when closed through its Close command, IDCANCEL for Escape
  // or the close box, -1 when the dialog cannot be made. Every run rebuilds the table from the
  // list. Exported (87).
  SENDREL_EXPORT int showDialog();

 protected:
  // Binds sessionView to the table and headerText to the header line.
  void DoDataExchange(CDataExchange* dx) override;
  // Icon, header, columns and rows; TRUE.
  BOOL OnInitDialog() override;

  // Ends the session of every selected row through the host and removes the rows of the
  // sessions that ended; failed rows stay selected.
  void endSelectedSessions();
  void closeWithOk();
  void showHelpTopics();
  BOOL OnHelpInfo(HELPINFO* info);
  void showContextMenu(NMHDR* notice, LRESULT* result);
  void updateMenuBarState(NMHDR* notice, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  void insertColumns();
  void insertRows();

  CListCtrl sessionView;
  CString headerText;
  std::unique_ptr<CZLSActiveSessionList> sessionList;
  // The error record the last end call left; empty when it succeeded.
  PcErrorRecordOwner lastEndError;
  std::unique_ptr<CMenu> contextMenu;
};

// Deletes a dialog through its virtual destructor, for a console that made it through the
// exported constructor. The class's type information lives in the module alone, so the dynamic
// type check of checked builds, which would need it here, is left out of this one call.
[[gnu::no_sanitize("vptr")]] inline void DeleteActiveSessionDialog(
    CZLSActiveSessionDialog* dialog) {
  delete dialog;
}
