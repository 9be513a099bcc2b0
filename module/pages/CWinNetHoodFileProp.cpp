/*
 * Lets the user define a new file share or edit an existing one, and sends the result to the host
 * when the page is applied. Opening the page fills the members with defaults or from the current
 * share entry, and a loaded entry also leaves a second copy of its values. The data exchange moves
 * values between members and controls, OnKillActive checks them, and OnApply compares them with
 * that copy before it sends a change. The text conversion settings live outside the page and are
 * shared, so loading, sending and cancelling all touch them.
 */
#include "module/pages/CWinNetHoodFileProp.h"

#include <memory>

#include "client/console/ConsoleCommandGuard.h"
#include "client/console/ConsolePathBrowseDialog.h"
#include "client/programcall/PcProgramCall.h"
#include "module/host/HostFormats.h"
#include "module/host/HostRelease.h"
#include "module/host/PcObjects.h"
#include "module/host/qzlsnssapis.h"
#include "module/pages/CurrentShare.h"
#include "module/pages/MriLibrary.h"
#include "module/pages/PageControls.h"
#include "module/pages/PageHelp.h"
#include "module/pages/PageTexts.h"
#include "module/pages/ShareEntryFields.h"
#include "module/pages/ShareNameCheck.h"
#include "module/pages/TextConversionSettings.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(CWinNetHoodFileProp, CXShellPropertyPage)

BEGIN_MESSAGE_MAP(CWinNetHoodFileProp, CXShellPropertyPage)
  ON_WM_HELPINFO()
  ON_BN_CLICKED(10152, OnBrowsePath)
  ON_BN_CLICKED(10170, OnMaxUsersChoice)
  ON_BN_CLICKED(10171, OnMaxUsersChoice)
END_MESSAGE_MAP()

namespace {

using BasicEntry = hostformats::ZLSL0100Field;
using ExtendedEntry = hostformats::ZLSL0101Field;

constexpr WORD kTemplate = 10140;

// Controls of template 10140.
constexpr int kShareName = 10149;
constexpr int kPermission = 10150;
constexpr int kPath = 10151;
constexpr int kBrowse = 10152;
constexpr int kDescription = 10153;
constexpr int kNoMaximum = 10170;
constexpr int kMaxUsers = 10172;
constexpr int kInformation = 10175;

// Strings of the module's resource library.
constexpr UINT kPropertiesTitleString = 28;
constexpr UINT kNewShareTitleString = 30;
constexpr UINT kReadOnlyString = 33;
constexpr UINT kReadWriteString = 34;
constexpr UINT kPathMissingString = 54;
constexpr UINT kPathNotAbsoluteString = 57;
constexpr UINT kMaxUsersNegativeString = 105;

// Room for 2147483647, the largest 32-bit int, which has ten digits.
constexpr int kMaxUsersChars = 10;
// Stands for "no limit" in the loaded entry; MaxUsersToSend returns the same -1, so the two can be
// compared directly.
constexpr LONG kNoMaximumUsers = -1;

// Works on its own copy, so the caller's text keeps its separators: "\home\a" comes back as
// "/home/a".
CString ForwardSlashes(CString text) {
  text.Replace(_T('\\'), _T('/'));
  return text;
}

}  // namespace

CWinNetHoodFileProp::CWinNetHoodFileProp(IUnknown* dataObject, CString system, CString text1,
                                         UINT mode, CString text2)
    : CXShellPropertyPage(kTemplate, dataObject),
      systemName(std::move(system)),
      extraText1(std::move(text1)),
      extraText2(std::move(text2)),
      pageMode(static_cast<int>(mode)) {}

CWinNetHoodFileProp::~CWinNetHoodFileProp() = default;

// Runs in both directions: UpdateData(TRUE) fills the members, UpdateData(FALSE) the controls.
// Each DDV call must directly follow the DDX call of its field, because it checks the control
// exchanged last.
void CWinNetHoodFileProp::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kDescription, description);
  DDV_MaxChars(dx, description, kDescriptionChars);
  DDX_Text(dx, kShareName, shareName);
  DDV_MaxChars(dx, shareName, kShareNameChars);
  // Names the first button of the group; the member receives the position of the chosen button, or
  // -1 when none is chosen.
  DDX_Radio(dx, kNoMaximum, maxUsersChoice);
  DDX_Text(dx, kPath, path);
  DDX_CBIndex(dx, kPermission, permissionIndex);
  // Text that is not a number fails the exchange, so UpdateData returns FALSE and the callers stop
  // there.
  DDX_Text(dx, kMaxUsers, maxUsers);
}

BOOL CWinNetHoodFileProp::OnInitPage() {
  CXShellPropertyPage::OnInitPage();
  FillControls();
  SetSheetTitle();
  if (pageMode == 2) {
    FixEdit(*this, kShareName);
    FixEdit(*this, kPath);
    ShowControl(*this, kBrowse, FALSE);
  }
  if (IsNewShare()) {
    PrepareNewShare();
  } else {
    LoadCurrentShareEntry();
  }
  return TRUE;
}

void CWinNetHoodFileProp::FillControls() {
  if (CWnd* permissions = GetDlgItem(kPermission)) {
    // The order matters: permissionIndex is a position in this list, and Send turns position 0
    // (read only) into "1" and position 1 (read and write) into "2".
    for (UINT id : {kReadOnlyString, kReadWriteString}) {
      permissions->SendMessage(CB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(LoadPageString(id).GetString()));
    }
  }
  ShowPageInformation(*this, kInformation);
}

// The leading :: below selects the free function; the bare name would find this member instead.
void CWinNetHoodFileProp::SetSheetTitle() {
  ::SetSheetTitle(*this, IsNewShare() ? kNewShareTitleString : kPropertiesTitleString,
                  systemName);
}

void CWinNetHoodFileProp::PrepareNewShare() {
  permissionIndex = 0;
  EnableControl(*this, kMaxUsers, FALSE);
  maxUsersChoice = 0;
  if (pageMode == 3) {
    FixEdit(*this, kPath);
    ShowControl(*this, kBrowse, FALSE);
  }
  // The settings are shared beyond this page, so without the reset a new share could start with
  // the conversion values of a share loaded earlier.
  ResetSharedTextConversion();
}

// Fills the fields from the entry and keeps the loaded values for Unchanged. The basic field
// descriptions serve both entry formats, except for the path, which has its own description in the
// extended format.
void CWinNetHoodFileProp::LoadCurrentShareEntry() {
  const CString release = GetHostRelease(systemName);
  const bool extended = CurrentShareIsExtended(release);
  PcRecordBase* entry = CurrentShareEntry(release);
  // Without an entry the fields keep their initial values.
  if (entry == nullptr) return;

  ReadEntryText(entry, BasicEntry::kShareName, loadedShareName);
  shareName = loadedShareName;
  FixEdit(*this, kShareName);
  ReadEntryText(entry, BasicEntry::kDescription, loadedDescription);
  description = loadedDescription;
  // Permission 1 selects the first entry; every other value selects the second.
  permissionIndex = ReadEntryBinary(entry, BasicEntry::kPermission, 1) == 1 ? 0 : 1;
  loadedPermissionIndex = permissionIndex;
  ReadEntryText(entry, extended ? ExtendedEntry::kPathName : BasicEntry::kPathName, loadedPath);
  path = ForwardSlashes(loadedPath);
  LoadMaximumUsers(ReadEntryBinary(entry, BasicEntry::kMaximumUsers, kNoMaximumUsers));
  // Hosts below 040400 keep no text conversion: the shared settings are left as they are.
  if (extended) LoadTextConversion(entry);
}

// Sets radio button, number and edit state together. For -1 the first button is chosen and the
// edit disabled; for 25 the second is chosen and the edit shows 25.
void CWinNetHoodFileProp::LoadMaximumUsers(LONG value) {
  if (value == kNoMaximumUsers) {
    EnableControl(*this, kMaxUsers, FALSE);
    maxUsersChoice = 0;
    maxUsers = 0;
  } else {
    AllowMaxUsers();
    maxUsersChoice = 1;
    maxUsers = value;
  }
  // Keeps the raw value, -1 included, because Unchanged compares it with MaxUsersToSend rather
  // than with the number in the edit.
  loadedMaxUsers = value;
}

// Copies the entry's conversion values into the shared settings and into the loaded members, so
// that later edits of the shared settings can be recognised.
void CWinNetHoodFileProp::LoadTextConversion(PcRecordBase* entry) {
  TextConversionSettings& settings = SharedTextConversion();
  ReadEntryText(entry, ExtendedEntry::kConversionSetting, loadedConversionCode);
  settings.textConversionCode = loadedConversionCode;
  loadedExtensionCount = ReadEntryBinary(entry, ExtendedEntry::kExtensionCount, 0);
  settings.extensionCount = loadedExtensionCount;
  std::unique_ptr<CStringArray> list;
  if (loadedExtensionCount > 0) {
    list = std::make_unique<CStringArray>();
    for (CString text : ReadListedExtensions(entry, loadedExtensionCount)) {
      // Cuts each extension at its first blank, so "TXT  " is stored as "TXT"; text without a
      // blank is stored whole.
      const int blank = text.Find(_T(' '));
      list->Add(blank < 0 ? text : text.Left(blank));
    }
  }
  // Hands over ownership of the new list. With no extensions the pointer is null, which still
  // replaces the list of an earlier share.
  ReplaceSharedExtensionList(std::move(list));
  loadedConversionCcsid = ReadEntryBinary(entry, ExtendedEntry::kConversionCcsid, 0);
  settings.textConversionCcsid = loadedConversionCcsid;
}

void CWinNetHoodFileProp::AllowMaxUsers() {
  CWnd* edit = GetDlgItem(kMaxUsers);
  if (edit == nullptr) return;
  edit->EnableWindow(TRUE);
  edit->SendMessage(EM_LIMITTEXT, kMaxUsersChars);
}

// Serves both radio buttons; the data exchange tells which one is chosen. A click on the button
// already chosen changes nothing and leaves the focus alone.
void CWinNetHoodFileProp::OnMaxUsersChoice() {
  const int before = maxUsersChoice;
  if (!UpdateData(TRUE) || maxUsersChoice == before) return;
  if (maxUsersChoice == 0) {
    EnableControl(*this, kMaxUsers, FALSE);
  } else if (maxUsersChoice == 1) {
    AllowMaxUsers();
    FocusControl(*this, kMaxUsers);
  }
}

void CWinNetHoodFileProp::OnBrowsePath() {
  // Typed values are taken in first, because the UpdateData(FALSE) at the end rewrites every
  // exchanged control from the members.
  if (!UpdateData(TRUE)) return;
  ResourceSourceScope resources;
  ConsoleCommandGuard guard;
  HINSTANCE library = MriLibraryForDialog();
  if (library == nullptr) return;
  // The dialog's resources come from this library, so the switch has to happen before the dialog
  // is constructed.
  resources.Switch(library);
  ConsolePathBrowseDialog dialog(systemName, CString(), CString(), CString(_T("\\")), 1, 0, 1, 0,
                                 0, CString());
  guard.StepAside();
  if (dialog.DoModal() == IDOK) path = ForwardSlashes(dialog.GetPath());
  UpdateData(FALSE);
}

// Holds the checks that OnApply does not repeat. The first failure shows its message and keeps the
// page active. The empty path is refused before its first character is looked at.
BOOL CWinNetHoodFileProp::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  if (!ShareNameGiven(*this, shareName, kShareName) || !HostAcceptsShareName()) return FALSE;
  if (path.IsEmpty()) {
    WarnAndFocus(*this, kPathMissingString, kPath);
    return FALSE;
  }
  // Only a leading "/" passes: "/home/a" is accepted, "home/a" and "\home\a" are refused.
  if (path[0] != _T('/')) {
    WarnAndFocus(*this, kPathNotAbsoluteString, kPath);
    return FALSE;
  }
  // The number counts only with the second button chosen; zero is accepted, -5 is not.
  if (maxUsersChoice == 1 && maxUsers < 0) {
    WarnAndFocus(*this, kMaxUsersNegativeString, kMaxUsers);
    return FALSE;
  }
  return UpdateData(TRUE);
}

bool CWinNetHoodFileProp::HostAcceptsShareName() {
  return ::HostAcceptsShareName(*this, systemName, shareName, kShareName);
}

// Compares the values that would be sent with the loaded ones. With "no maximum" chosen, a number
// left in the disabled edit makes no difference, since MaxUsersToSend gives -1 for it.
bool CWinNetHoodFileProp::Unchanged() const {
  const bool basicFieldsUnchanged =
      shareName == loadedShareName && description == loadedDescription && path == loadedPath &&
      permissionIndex == loadedPermissionIndex && MaxUsersToSend() == loadedMaxUsers;
  if (!basicFieldsUnchanged) return false;
  // Hosts below 040400 neither list nor take the text conversion, so it cannot have changed
  // there.
  if (!CurrentShareIsExtended(GetHostRelease(systemName))) return true;
  // The count alone would miss an edit that swaps "TXT" for "DOC", hence the separate changed
  // flag.
  const TextConversionSettings& settings = SharedTextConversion();
  return settings.textConversionCode == loadedConversionCode &&
         settings.textConversionCcsid == loadedConversionCcsid &&
         settings.extensionCount == loadedExtensionCount && !settings.extensionListChanged;
}

BOOL CWinNetHoodFileProp::OnApply() {
  if (!UpdateData(TRUE)) return FALSE;
  // An existing share without changes is accepted without a change call to the host.
  if (pageMode == 2 && Unchanged()) return TRUE;

  PcErrorRecord* error = nullptr;
  const int result = Send(&error);
  if (result == 0) {
    // Cleared only once sent, so an edited list still counts as changed when the call failed.
    SharedTextConversion().extensionListChanged = false;
    return TRUE;
  }
  // The pointer is null here if the host call failed, as that error has already been shown; a
  // record is left when preparing the parameters failed.
  ShowAndDeleteError(error, IsNewShare() ? nullptr : ::GetActiveWindow());
  return FALSE;
}

int CWinNetHoodFileProp::Send(PcErrorRecord** error) {
  const TextConversionSettings& settings = SharedTextConversion();
  const CString permission = permissionIndex == 0 ? _T("1") : _T("2");
  // A negative count becomes 0; cast directly, -1 would turn into 4294967295.
  const DWORD extensionCount = settings.extensionCount > 0 ? static_cast<DWORD>(settings.extensionCount) : 0;
  CWaitCursor wait;
  if (IsNewShare()) {
    ConsoleCommandGuard guard;
    // Changes the member itself, so the page goes on with the same name that was sent.
    NormaliseShareName(shareName);
    return AddFileShare(shareName, description, path, MaxUsersToSend(), permission, systemName,
                        error, settings.textConversionCcsid, settings.textConversionCode,
                        SharedExtensionList(), extensionCount);
  }
  return ChangeFileShare(shareName, description, path, MaxUsersToSend(), permission, systemName,
                         error, settings.textConversionCcsid, settings.textConversionCode,
                         SharedExtensionList(), extensionCount);
}

void CWinNetHoodFileProp::OnOK() {}

void CWinNetHoodFileProp::OnCancel() { SharedTextConversion().extensionListChanged = false; }

BOOL CWinNetHoodFileProp::OnHelpInfo(HELPINFO* info) {
  return ShowControlHelpTopic(info, kInformation);
}
