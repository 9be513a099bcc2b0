// The console common library's path browse dialog (template IDD_PATH_BROWSE of the resource
// library that is the current module's resource source when it is shown): the directory tree
// of a host system, listed one directory at a time through the simulated host's
// "QSYS/QZLSLDIR", from which the user picks a directory.
//
// The list shows the subdirectories of the current directory, with a ".." row first below the
// root. Double-clicking a row, or Enter on a selected row, walks into it (".." goes up). The
// path edit shows the current directory, or the row selected; Enter in it walks to the path
// typed. OK answers IDOK with the path in the edit; Cancel answers IDCANCEL.
//
// The texts and options, in the order the constructor takes them:
//   initialPath  where the walk starts, with "/" or "\" between the steps; empty: the root.
//                A directory the host does not have starts the walk at its nearest ancestor.
//   title        the dialog's caption; empty keeps the template's.
//   separator    what joins the steps of the path shown and returned; empty: "/".
//   option1      1: OK takes only a directory the host has (a typed path is looked up first);
//                0: any path that begins with a separator.
//   option2      1: the rows show each subdirectory's whole path; 0: its name.
//   option3      1: the path edit takes typing; 0: it only shows the path.
//   option4      1: subdirectories whose names begin with "." are listed; 0: they are left out.
//   option5      1: the path returned ends with the separator too; 0: it does not (the root
//                is the separator alone either way).
//   filter       only subdirectories whose names match are listed (ConsoleNameFilter.h);
//                empty: all.
// A host that cannot be reached, when the dialog starts or later, is reported in a message box
// with the warning icon, and the dialog answers IDCANCEL.
#pragma once

#include <optional>
#include <vector>

#include "client/console/ConsoleDirectoryList.h"
#include "client/console/ConsoleHostPath.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CString.h"

class ConsolePathBrowseDialog : public CDialog {
 public:
  ConsolePathBrowseDialog(CString system, CString initialPath, CString title, CString separator,
                          int option1, int option2, int option3, int option4, int option5,
                          CString filter, CWnd* parent = nullptr);

  // After DoModal answered IDOK: the chosen path, its steps joined by the separator given.
  CString GetPath() const;

  // Lists the starting directory first, so an unreachable host is reported before any window
  // opens; then runs the dialog.
  INT_PTR DoModal() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Enter walks (into the selected row, or to the typed path); the OK button accepts.
  void OnOK() override;
  void OnRowDoubleClicked(NMHDR* header, LRESULT* result);
  void OnRowChanged(NMHDR* header, LRESULT* result);
  void OnHelp();

  DECLARE_MESSAGE_MAP()

 private:
  // Lists the directory; once listed it becomes the current one.
  ConsoleDirectoryListing ListDirectory(const ConsoleHostPath& directory);
  // True for a directory that was listed; otherwise reports why, and ends the dialog when the
  // host could not be asked.
  bool Listed(ConsoleDirectoryListing listing, const ConsoleHostPath& directory);
  // Walks to the directory and shows it.
  void WalkTo(const ConsoleHostPath& directory);
  void ShowDirectory();
  // The path of a row: the parent for "..", else the subdirectory.
  ConsoleHostPath PathOfRow(int row) const;
  // The edit's text as a path; reports one that is none.
  std::optional<ConsoleHostPath> TypedPath();
  void Accept();
  CString Shown(const ConsoleHostPath& path) const;

  void ReportUnreachable();
  void ReportNotFound(const ConsoleHostPath& path);
  void Warn(const CString& text);

  CString system_;
  CString initialPath_;
  CString title_;
  CString separator_;
  bool mustExist_;
  bool wholePathRows_;
  bool editablePath_;
  bool dotDirectories_;
  bool trailingSeparator_;
  CString filter_;

  ConsoleHostPath current_;
  std::vector<ConsoleDirectoryEntry> entries_;  // of the current directory, as the host gave them
  win32::WideString failure_;                   // why the last listing failed
  bool filling_ = false;  // rows are being replaced: their selections are not the user's
  CString path_;
  CListCtrl list_;
  CEdit pathEdit_;
};
