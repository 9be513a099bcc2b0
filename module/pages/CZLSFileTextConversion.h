// CZLSFileTextConversion: the page of a file share's text conversion on the host's file server:
// whether it is on and with which of its two options, the CCSID to convert with and the file
// extensions it applies to. It shows the current share's ZLSL0101 entry (none when the share
// is being made) and, each time the user leaves it, writes its state into the shared
// text-conversion settings, which the file share page sends when the sheet is applied. Its
// only host traffic is the CCSID description look-up.
//
// Hosts below release 050100 take the CCSID typed into a combo box whose one preset entry
// stands for CCSID 0; later hosts show it as number, separator and description and let the
// user choose it in the console's CCSID selection dialog, with the two options beside it.
//
// The console allocates the object and calls the constructor, exported by number; the object
// deletes itself when the sheet releases its page.
#pragma once

#include "module/pages/CXShellPropertyPage.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CString.h"
#include "platform/extras/ModuleExports.h"
#include "platform/win32/Help.h"

class CZLSFileTextConversion : public CXShellPropertyPage {
  DECLARE_DYNAMIC(CZLSFileTextConversion)

 public:
  // pageArg is the console's data object; pageMode 1 or 3 makes a new share's page, which reads
  // nothing from the host.
  SENDREL_EXPORT CZLSFileTextConversion(IUnknown* pageArg, CString systemName, CString extraText,
                                        int pageMode);
  ~CZLSFileTextConversion() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitPage() override;
  // Saves the CCSID, then refuses while conversion is on without an extension; otherwise writes
  // the setting, the count and the list into the shared settings.
  BOOL OnKillActive() override;

 protected:
  void OnConversionClicked();
  void OnExtensionChanged();
  void OnExtensionSelectionChanged(NMHDR* header, LRESULT* result);
  void OnAdd();
  void OnRemove();
  void OnChooseCcsid();
  BOOL OnHelpInfo(HELPINFO* info);

  DECLARE_MESSAGE_MAP()

 private:
  // The page's host takes the CCSID as number and description (release 050100 or later).
  bool ShowsCcsidDescription() const;
  bool IsNewShare() const;
  void PrepareCcsidControls(bool describedCcsid);
  void PrepareExtensionView();
  // Reads the current share's entry; false when the CCSID could not be described.
  bool ReadCurrentShare(bool describedCcsid);
  bool ShowCcsid(bool describedCcsid, LONG ccsid);
  void UpdateSelectionButtons(bool enableAddWithoutSelection);
  int SavedCcsid(bool describedCcsid) const;
  void SaveExtensions();

  CListCtrl extensionView;  // 10193, the extensions, one column
  int conversionOn = 0;     // 10186
  CString newExtension;     // 10190, at most 46 characters
  CString ccsidEntry;       // 10196, hosts below 050100
  int conversionOption = 0; // 10202 (0) and 10203 (1)
  CString ccsidText;        // 10188: number, separator, description; hosts from 050100
  // The constructor's system, which the page works with; it hides the base's item system.
  CString systemName;
  CString extraText;        // kept, never read
  int pageMode = 0;         // 1 or 3: a share being made
};
