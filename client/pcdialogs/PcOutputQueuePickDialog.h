// The output queue pick of the program-call helpers: a modal dialog (template 10300 of the
// resource library that is the current module's resource source when it is shown) that lists
// a host system's output queues by library and name and lets the user pick one. It lists
// with the library list and every name as soon as it opens; the fill button lists again for
// what was typed. OK, or a double click on a row, stores the queue picked in the request.
#pragma once

#include "client/pcdialogs/OutputQueueListing.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CString.h"

class PcObjectBrowseRequest;

class PcOutputQueuePickDialog : public CDialog {
 public:
  // REQUIRES: request outlives the dialog. helpFile may be empty (no help then).
  PcOutputQueuePickDialog(CString system, PcObjectBrowseRequest* request, CString helpFile,
                          CWnd* parent = nullptr);

  // Runs the dialog from the template given (the caller found it): IDOK once a queue was
  // stored in the request, IDCANCEL when the user cancelled, -1 when it could not be made.
  INT_PTR RunWith(LPCDLGTEMPLATEW dialogTemplate);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnFill();
  void OnRowChanged(NMHDR* header, LRESULT* result);
  void OnRowDoubleClicked(NMHDR* header, LRESULT* result);
  void OnHelpButton();
  BOOL OnHelpInfo(HELPINFO* info);

  DECLARE_MESSAGE_MAP()

 private:
  void FillLibraryPresets();
  void AddColumns();
  void ShowTitle();
  void ListQueues();
  void ShowListing(const OutputQueueListing& listing);
  void Warn(const CString& text) const;
  // Stores the selected row's queue; false when no row is selected.
  bool PickSelected();

  CString system_;
  PcObjectBrowseRequest* request_;
  CString helpFile_;
  CString library_;
  CString name_;
  CListCtrl queues_;
};
