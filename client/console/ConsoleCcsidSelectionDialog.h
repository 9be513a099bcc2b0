// The console common library's CCSID selection dialog (template IDD_CCSID_SELECTION of the
// resource library that is the current module's resource source when it is shown): the CCSIDs
// a host system knows, each with its description, one of them preselected.
//
// DoModal first opens the CCSID description service for the system (one host call). When it
// cannot, a warning box says so and why, and DoModal answers IDCANCEL without showing the
// dialog; a resource source without the template answers -1, as CDialog does. The list shows
// CCSID 0 with the label first, then every CCSID of the system, ascending; the preselected one
// is selected and scrolled into view (nothing is, when the system does not know it). OK stays
// disabled while no row is selected; OK, Enter and a double-click on a row confirm the row.
// Help shows the console help topic 131072 plus the template number.
#pragma once

#include <memory>

#include "platform/afx/CDialog.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CString.h"

struct PcCcsidDescriptions;

class ConsoleCcsidSelectionDialog : public CDialog {
 public:
  // label: the name shown for CCSID 0 (the host system's default). The three options are
  // reserved: the console passes 0 and the dialog does not read them.
  ConsoleCcsidSelectionDialog(CString system, int preselectedCcsid, int option1, int option2,
                              CString label, int option3, CWnd* parent = nullptr);
  ~ConsoleCcsidSelectionDialog() override;

  // After DoModal answered IDOK: the entry chosen as text, the CCSID's number first, then a
  // blank and the rest of the entry ("850 - PC Latin-1 multilingual"); empty otherwise.
  CString GetSelectedEntryText() const;

  INT_PTR DoModal() override;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* dx) override;

  DECLARE_MESSAGE_MAP()

 private:
  struct ServiceCloser {
    void operator()(PcCcsidDescriptions* service) const;
  };

  // Opens the service, or says in a box why it cannot; true when it is open.
  bool OpenDescriptions();
  void AddColumns();
  void AddRow(DWORD ccsid, const CString& description);
  void FillList();
  void Preselect();
  void UpdateOkButton();
  int SelectedRow() const;

  void OnListDoubleClick(NMHDR* notice, LRESULT* result);
  void OnListItemChanged(NMHDR* notice, LRESULT* result);
  void OnHelp();

  CString system_;
  int preselectedCcsid_;
  CString label_;
  CListCtrl list_;
  std::unique_ptr<PcCcsidDescriptions, ServiceCloser> descriptions_;
  CString selectedEntry_;
};
