// The printer file browse dialog: lists the printer files of a host system, filtered by library
// (a name, or one of the presets for the library list, all libraries and the current library)
// and by file name (a name, or the preset for any name), and returns the library and name of
// the printer file the user confirms. The print share page opens it from its browse button,
// with the module's context current, and copies the result into its printer file fields.
// The list comes from the host object-list library; template 10143 and every text come from
// the module's resource library.
#pragma once

#include "platform/afx/CDialog.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CString.h"

class CoreErrorState;
struct OlObjectList;

class CZLSBrwsPrintFileDlg : public CDialog {
 public:
  // The dialog for the system; parent is the owner window (none from the print share page).
  explicit CZLSBrwsPrintFileDlg(CString systemName, CWnd* parent = nullptr);
  ~CZLSBrwsPrintFileDlg() override;

  // DoModal answers IDOK when the user confirmed a row, IDCANCEL otherwise. After IDOK,
  // fileName and libraryName hold the chosen printer file (at most 10 characters each, no
  // trailing blanks) and selectedEntry the row's text.
  CListCtrl fileView;
  CString libraryEntry;
  CString fileEntry;
  CString selectedEntry;
  CString fileName;
  CString libraryName;
  CString systemName;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // Fills the table from the host for the library and file name entered (button 10185).
  void listPrinterFiles();
  // Keeps the buttons in step with the selection (item state changed in 10183).
  void OnFileViewItemChanged(NMHDR* header, LRESULT* result);
  void OnHelpButton();
  BOOL OnHelpInfo(HELPINFO* info);

  DECLARE_MESSAGE_MAP()

 private:
  // The presets of both entries, selected, and the limit of what can be typed into them.
  void PrepareEntries();
  void PrepareFileView();
  void ShowTitle();
  // Lists into the table through the library; the handles are given back on every exit.
  void FillFileView(const CString& library, const CString& file, CoreErrorState* error);
  // Reads the object at the index and adds its row; false when a call failed.
  bool AddRow(OlObjectList* list, int index, CoreErrorState* error);
  void ShowWarning(const CString& text) const;
  int ControlIdOf(const HELPINFO* info) const;
  void MakeDefault(int defaultId, int otherId);
};
