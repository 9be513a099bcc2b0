// CWinNetHoodFileProp: the page on which the user makes a file share of the host's file server
// or changes one: share name, description, path, access and the most users at a time. In page
// mode 2 it shows the current share the share lookup left (LoadCurrentShare) and loads the
// shared text-conversion settings from it; modes 1 and 3 make a new share, mode 3 with a path
// the console fixes. Leaving the page checks the fields; applying sends the add or change call
// with the page's values and the shared text-conversion settings.
//
// Mode 3's path: the module never sets it. The console puts the fixed path into the read-only
// path edit (SetWindowTextW) once the sheet made the page, and the data exchange reads it from
// there like a typed one; leaving the page refuses an empty path.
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

class CWinNetHoodFileProp : public CXShellPropertyPage {
  DECLARE_DYNAMIC(CWinNetHoodFileProp)

 public:
  // pageMode: 1 new share, 2 an existing share's properties, 3 new share with a fixed path.
  SENDREL_EXPORT CWinNetHoodFileProp(IUnknown* dataObject, CString systemName, CString extraText1,
                                     UINT pageMode, CString extraText2);
  ~CWinNetHoodFileProp() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitPage() override;
  BOOL OnApply() override;
  BOOL OnKillActive() override;
  // Nothing: a failed call has been shown already, so the base's pending-error report is not
  // wanted.
  void OnOK() override;
  // Forgets that the extension list was edited.
  void OnCancel() override;

 protected:
  void OnBrowsePath();
  void OnMaxUsersChoice();
  BOOL OnHelpInfo(HELPINFO* info);

  DECLARE_MESSAGE_MAP()

 private:
  // Limits of the text fields, in characters.
  static constexpr int kShareNameChars = 12;
  static constexpr int kDescriptionChars = 50;
  static constexpr int kPathChars = 1024;

  bool IsNewShare() const { return pageMode == 1 || pageMode == 3; }
  void FillControls();
  void SetSheetTitle();
  void PrepareNewShare();
  void LoadCurrentShareEntry();
  void LoadMaximumUsers(LONG value);
  void LoadTextConversion(PcRecordBase* entry);
  void AllowMaxUsers();
  // True when the host accepts the share name; false once the refusal has been shown (or, when
  // the host cannot be reached, without a message).
  bool HostAcceptsShareName();
  int MaxUsersToSend() const { return maxUsersChoice == 0 ? -1 : maxUsers; }
  bool Unchanged() const;
  int Send(PcErrorRecord** error);

  CString description;      // 10153, at most 50 characters
  CString shareName;        // 10149, at most 12 characters
  int maxUsersChoice = -1;  // 10170 (0: no maximum) and 10171 (1: at most maxUsers)
  CString path;             // 10151, with "/" for every "\"
  int permissionIndex = 0;  // 10150: 0 = permission 1, 1 = permission 2
  int maxUsers = 0;         // 10172
  // The constructor's system, which the page works with; it hides the base's item system.
  CString systemName;
  CString extraText1;  // kept, not used
  CString extraText2;  // kept, not used
  int pageMode = 0;
  int loadedPermissionIndex = 0;
  int loadedMaxUsers = -1;
  WCHAR loadedShareName[kShareNameChars + 1] = {};
  WCHAR loadedDescription[kDescriptionChars + 1] = {};
  WCHAR loadedConversionCode[2] = {};
  int loadedExtensionCount = 0;
  int loadedConversionCcsid = 0;
  WCHAR loadedPath[kPathChars + 1] = {};  // before the separator replacement
};
