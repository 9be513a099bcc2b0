// The console common library's path browse dialog (template IDD_PATH_BROWSE of the resource
// library that is the current module's resource source when it is shown): the directory tree
// of a host system, listed through a host program, from which the user picks a directory.
#pragma once

#include "platform/afx/CDialog.h"
#include "platform/afx/CString.h"

class ConsolePathBrowseDialog : public CDialog {
 public:
  ConsolePathBrowseDialog(CString system, CString initialPath, CString title, CString separator,
                          int option1, int option2, int option3, int option4, int option5,
                          CString filter, CWnd* parent = nullptr);

  // After DoModal answered IDOK: the chosen path, its steps joined by the separator given.
  CString GetPath() const;
};
