// The console common library's CCSID selection dialog (template IDD_CCSID_SELECTION of the
// resource library that is the current module's resource source when it is shown): the CCSIDs
// a host system knows, each with its description, one of them preselected.
#pragma once

#include "platform/afx/CDialog.h"
#include "platform/afx/CString.h"

class ConsoleCcsidSelectionDialog : public CDialog {
 public:
  // label: the name shown for CCSID 0 (the host system's default).
  ConsoleCcsidSelectionDialog(CString system, int preselectedCcsid, int option1, int option2,
                              CString label, int option3, CWnd* parent = nullptr);

  // After DoModal answered IDOK: the entry chosen as text, the CCSID's number first, then a
  // blank and the rest of the entry.
  CString GetSelectedEntryText() const;
};
