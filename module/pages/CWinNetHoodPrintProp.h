// CWinNetHoodPrintProp: the page on which the user makes a print share of the host's file
// server or changes one: share name, description, output queue, print type, a second
// print-share text, printer file and, on hosts from release 050100, a yes/no option. In page
// mode 2 it shows the current share the share lookup left (LoadCurrentShare); modes 1 and 3
// make a new share, mode 3 with the output queue the console gives. The output queue and the
// printer file can be picked from the host's lists. Unlike the file share page it checks its
// fields only on apply, which then sends the add or change call.
//
// The console allocates the object and calls the constructor, exported by number; the object
// deletes itself when the sheet releases its page.
#pragma once

#include "module/pages/CXShellPropertyPage.h"
#include "platform/afx/CString.h"
#include "platform/extras/ModuleExports.h"
#include "platform/win32/Help.h"

class PcErrorRecord;
class PcRecordBase;

class CWinNetHoodPrintProp : public CXShellPropertyPage {
  DECLARE_DYNAMIC(CWinNetHoodPrintProp)

 public:
  // pageMode: 1 new share, 2 an existing share's properties, 3 new share with the output
  // queue givenQueueName in givenQueueLibrary.
  SENDREL_EXPORT CWinNetHoodPrintProp(IUnknown* dataObject, CString systemName, CString extraText,
                                      UINT pageMode, CString givenQueueName,
                                      CString givenQueueLibrary);
  ~CWinNetHoodPrintProp() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitPage() override;
  BOOL OnApply() override;
  // Nothing: a failed call has been shown already, so the base's pending-error report is not
  // wanted.
  void OnOK() override;

 protected:
  void OnBrowseOutputQueue();
  void OnBrowsePrinterFile();
  BOOL OnHelpInfo(HELPINFO* info);

  DECLARE_MESSAGE_MAP()

 private:
  // Limits of the text fields, in characters.
  static constexpr int kObjectNameChars = 10;
  static constexpr int kShareNameChars = 12;
  static constexpr int kTextChars = 50;

  bool IsNewShare() const { return pageMode == 1 || pageMode == 3; }
  // Fills the print type list for the host's release; answers the index of the default entry.
  int FillPrintTypes();
  void PrepareControls();
  void LoadCurrentShareEntry();
  void LoadOptionFlag(PcRecordBase* entry);
  // The refusals of apply that need no host: each shows its warning and puts the focus.
  bool OutputQueueGiven();
  bool Unchanged() const;
  int AddShare(PcErrorRecord** error);
  int ChangeShare(PcErrorRecord** error);
  // The request texts: blank-padded queue and printer file, print type "1" to "4".
  CString QualifiedOutputQueue();
  CString QualifiedPrinterFile();
  CString PrintTypeText() const;

  CString outputQueueLibrary;  // 10158
  CString outputQueueName;     // 10156
  CString printerText;         // 10161, the second print-share text
  CString shareName;           // 10173
  int printTypeIndex = 0;      // 10163: 0 to 3 = print type 1 to 4
  CString description;         // 10165
  CString printerFileName;     // 10179
  CString printerFileLibrary;  // 10167
  BOOL optionFlag = FALSE;     // 10218
  // The constructor's system, which the page works with; it hides the base's item system.
  CString systemName;
  CString extraText;  // kept, not used
  CString givenQueueName;
  CString givenQueueLibrary;
  CString hostRelease;
  int pageMode = 0;
  int loadedPrintTypeIndex = 0;
  WCHAR loadedShareName[kShareNameChars + 1] = {};
  WCHAR loadedDescription[kTextChars + 1] = {};
  CString loadedQueueName;
  CString loadedQueueLibrary;
  WCHAR loadedPrinterText[kTextChars + 1] = {};
  CString loadedPrinterFileLibrary;
  CString loadedPrinterFileName;
  BOOL loadedOptionFlag = FALSE;
};
