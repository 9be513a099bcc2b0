// CZLSActiveSessionDialog: the modal dialog that shows a session snapshot (a
// CZLSActiveSessionList) as a four-column table under a header line, and ends the sessions of
// the selected rows on the host. Template, menu bar, icon and texts come from the module's
// resource library; the exported entries and every handler run in the module's own context.
//
// Ownership: the dialog owns the list it is given (and with it the items), the error record of
// the last failed end call and its popup menu; the destructor deletes all three. A console
// allocates sizeof(CZLSActiveSessionDialog) itself, calls the exported constructor on it, then
// showDialog, and deletes the object through its virtual destructor.
#pragma once

#include <memory>

#include "module/dialogs/CZLSActiveSessionList.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CMenu.h"
#include "platform/afx/CString.h"
#include "platform/extras/ModuleExports.h"
#include "platform/win32/Help.h"

class PcErrorRecord;

class CZLSActiveSessionDialog : public CDialog {
 public:
  // Deletes an end call's error record (null and the no-record marker are left alone).
  struct ErrorRecordDeleter {
    void operator()(PcErrorRecord* record) const noexcept;
  };

  // Prepares template 108 with no parent and takes over `list` (may be null: an empty table).
  // Exported (82).
  SENDREL_EXPORT explicit CZLSActiveSessionDialog(CZLSActiveSessionList* list);
  // Deletes the list with its items, a remaining error record and the popup menu.
  ~CZLSActiveSessionDialog() override;

  // Runs the dialog modally: IDOK when closed through its Close command, IDCANCEL for Escape
  // or the close box, -1 when the dialog cannot be made. Every run rebuilds the table from the
  // list. Exported (87).
  SENDREL_EXPORT int showDialog();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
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
  // The error record the last end call left; null when it succeeded.
  std::unique_ptr<PcErrorRecord, ErrorRecordDeleter> lastEndError;
  std::unique_ptr<CMenu> contextMenu;
};
