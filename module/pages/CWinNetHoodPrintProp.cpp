/*
 * Lets the user define a new print share or edit an existing one, with its output queue, printer
 * file, print type and texts, and sends it to the host on apply. The host release is fetched while
 * the page opens and decides which controls and print types are offered and which entry format is
 * read. Loaded values are kept beside the edited ones so that an unchanged share is not sent
 * again. Two browse handlers fill in the queue and the printer file. On apply, the fields are read
 * and checked first, and names are then padded and joined into the fixed-width form the calls
 * take.
 */
#include "module/pages/CWinNetHoodPrintProp.h"

#include <memory>

#include "client/pcdialogs/PcObjectPick.h"
#include "client/programcall/PcObjectBrowse.h"
#include "client/programcall/PcProgramCall.h"
#include "module/dialogs/CZLSBrwsPrintFileDlg.h"
#include "module/host/HostFormats.h"
#include "module/host/HostRelease.h"
#include "module/host/PcObjects.h"
#include "module/host/qzlsnssapis.h"
#include "module/pages/CurrentShare.h"
#include "module/pages/PageControls.h"
#include "module/pages/PageHelp.h"
#include "module/pages/PageTexts.h"
#include "module/pages/ShareEntryFields.h"
#include "module/pages/ShareNameCheck.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateGuard.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(CWinNetHoodPrintProp, CXShellPropertyPage)

BEGIN_MESSAGE_MAP(CWinNetHoodPrintProp, CXShellPropertyPage)
  ON_WM_HELPINFO()
  ON_BN_CLICKED(10159, OnBrowseOutputQueue)
  ON_BN_CLICKED(10166, OnBrowsePrinterFile)
END_MESSAGE_MAP()

namespace {

using BasicEntry = hostformats::ZLSL0100Field;
using ExtendedEntry = hostformats::ZLSL0101Field;

constexpr WORD kTemplate = 10141;

// Controls of template 10141.
constexpr int kQueueName = 10156;
constexpr int kQueueLibrary = 10158;
constexpr int kQueueBrowse = 10159;
constexpr int kPrinterText = 10161;
constexpr int kPrintType = 10163;
constexpr int kDescription = 10165;
constexpr int kFileBrowse = 10166;
constexpr int kFileLibrary = 10167;
constexpr int kFileLibraryLabel = 10168;
constexpr int kShareName = 10173;
constexpr int kInformation = 10176;
constexpr int kFileNameLabel = 10178;
constexpr int kFileName = 10179;
constexpr int kOption = 10218;

// Strings of the module's resource library.
constexpr UINT kPropertiesTitleString = 29;
constexpr UINT kNewShareTitleString = 31;
// The position in this array plus one is the print type, which PrintTypeText relies on.
constexpr UINT kPrintTypeStrings[] = {35, 36, 37, 38};  // print types 1 to 4; 4 from 040400
constexpr UINT kQueueNameMissingString = 93;
constexpr UINT kQueueLibraryMissingString = 94;

// Hosts below 040400 are offered only the first three entries of kPrintTypeStrings.
constexpr int kOldHostPrintTypes = 3;
constexpr const WCHAR* kHelpFile = _T("hkrunzls.hlp");

// The text blank-padded to the characters of a host object name; the field keeps the form.
CString& PadObjectName(CString& text, int chars) {
  while (text.GetLength() < chars) text += _T(' ');
  // Returns the caller's own string, now padded, and not a copy. With a width of 10, "QGPL" gains
  // six blanks; an empty text becomes ten blanks, and a text already that long stays as it is.
  return text;
}

// Lets a unique_ptr release the request on every return path. The request is cleared before it is
// deleted, as its contents can no longer be reached afterwards.
struct BrowseRequestDeleter {
  void operator()(PcObjectBrowseRequest* request) const {
    PcClearObjectBrowseRequest(request);
    PcDeleteObjectBrowseRequest(request);
  }
};
using BrowseRequestPtr = std::unique_ptr<PcObjectBrowseRequest, BrowseRequestDeleter>;

}  // namespace

// Keeps the given queue apart from the edited fields; PrepareControls copies it over when the page
// mode calls for it.
CWinNetHoodPrintProp::CWinNetHoodPrintProp(IUnknown* dataObject, CString system, CString text,
                                           UINT mode, CString queueName, CString queueLibrary)
    : CXShellPropertyPage(kTemplate, dataObject),
      systemName(std::move(system)),
      extraText(std::move(text)),
      givenQueueName(std::move(queueName)),
      givenQueueLibrary(std::move(queueLibrary)),
      pageMode(static_cast<int>(mode)) {
  // Makes this module's MFC state current until the constructor returns, since the caller may be
  // running under the state of another module.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  for (CString* bound : {&outputQueueLibrary, &outputQueueName, &printerText, &shareName,
                         &description, &printerFileName, &printerFileLibrary}) {
    bound->Empty();
  }
  printTypeIndex = 0;
  optionFlag = FALSE;
}

CWinNetHoodPrintProp::~CWinNetHoodPrintProp() = default;

// Moves all fields in either direction. Each DDV call belongs to the DDX call just above it, and
// on the way to the controls it also limits how much the edit accepts.
void CWinNetHoodPrintProp::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kQueueLibrary, outputQueueLibrary);
  DDV_MaxChars(dx, outputQueueLibrary, kObjectNameChars);
  DDX_Text(dx, kQueueName, outputQueueName);
  DDV_MaxChars(dx, outputQueueName, kObjectNameChars);
  DDX_Text(dx, kPrinterText, printerText);
  DDV_MaxChars(dx, printerText, kTextChars);
  DDX_Text(dx, kShareName, shareName);
  DDV_MaxChars(dx, shareName, kShareNameChars);
  DDX_CBIndex(dx, kPrintType, printTypeIndex);
  DDX_Text(dx, kDescription, description);
  DDV_MaxChars(dx, description, kTextChars);
  DDX_Text(dx, kFileName, printerFileName);
  DDV_MaxChars(dx, printerFileName, kObjectNameChars);
  DDX_Text(dx, kFileLibrary, printerFileLibrary);
  DDV_MaxChars(dx, printerFileLibrary, kObjectNameChars);
  DDX_Check(dx, kOption, optionFlag);
}

BOOL CWinNetHoodPrintProp::OnInitPage() {
  CXShellPropertyPage::OnInitPage();
  ShowPageInformation(*this, kInformation);
  systemName.MakeUpper();
  // Has to come before the calls below: the print types, the visible controls and the entry format
  // all depend on the release.
  hostRelease = GetHostRelease(systemName);
  SetSheetTitle(*this, IsNewShare() ? kNewShareTitleString : kPropertiesTitleString, systemName);
  const int defaultPrintType = FillPrintTypes();
  // Runs before the entry is loaded, so the queue stored in the entry replaces the given one; if
  // there is no entry, the given queue stays.
  PrepareControls();
  if (IsNewShare()) {
    printTypeIndex = defaultPrintType;
  } else {
    LoadCurrentShareEntry();
  }
  return TRUE;
}

// Fills the list for the host's release and returns the position of the default entry. Hosts from
// 040400 get four types with the fourth as default, older ones three with the first as default.
// The check box is offered only from 050100.
int CWinNetHoodPrintProp::FillPrintTypes() {
  const bool fourTypes = ReleaseAtLeast(hostRelease, kRelease040400);
  if (ReleaseAtLeast(hostRelease, kRelease050100)) {
    EnableControl(*this, kOption, TRUE);
  } else {
    ShowControl(*this, kOption, FALSE);
  }
  CWnd* list = GetDlgItem(kPrintType);
  if (list == nullptr) return 0;
  const int count = fourTypes ? kOldHostPrintTypes + 1 : kOldHostPrintTypes;
  for (int type = 0; type < count; ++type) {
    list->SendMessage(CB_ADDSTRING, 0,
                      reinterpret_cast<LPARAM>(LoadPageString(kPrintTypeStrings[type]).GetString()));
  }
  // The default entry, print type 4 where the host has it, is looked up by its text, from the
  // start of the list.
  const CString defaultEntry = LoadPageString(kPrintTypeStrings[fourTypes ? 3 : 0]);
  // Matches on the beginning of an entry and ignores case; -1 makes the search start at the top.
  const LRESULT found = list->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(defaultEntry.GetString()));
  // If the text is not found, the first entry becomes the default.
  return found == CB_ERR ? 0 : static_cast<int>(found);
}

// In modes 2 and 3 the queue comes from the constructor and cannot be edited or browsed for. Below
// 040400 the printer file fields are hidden together with their labels and button.
void CWinNetHoodPrintProp::PrepareControls() {
  if (pageMode == 2 || pageMode == 3) {
    outputQueueName = givenQueueName;
    outputQueueLibrary = givenQueueLibrary;
    EnableControls(*this, {kQueueLibrary, kQueueName}, FALSE);
    ShowControl(*this, kQueueBrowse, FALSE);
  }
  if (ReleaseBelow(hostRelease, kRelease040400)) {
    ShowControls(*this, {kFileName, kFileLibrary, kFileBrowse, kFileNameLabel, kFileLibraryLabel},
                 FALSE);
  }
}

// Fills each field and its loaded copy from the current entry. Fields that the host's format lacks
// are skipped, so they keep the values set in the constructor.
void CWinNetHoodPrintProp::LoadCurrentShareEntry() {
  const bool extended = CurrentShareIsExtended(hostRelease);
  PcRecordBase* entry = CurrentShareEntry(hostRelease);
  if (entry == nullptr) return;

  ReadEntryText(entry, BasicEntry::kShareName, loadedShareName);
  shareName = loadedShareName;
  // The name of an existing share stays fixed, which is why ChangeShare sends it without the name
  // checks that AddShare makes.
  EnableControl(*this, kShareName, FALSE);
  ReadEntryText(entry, BasicEntry::kDescription, loadedDescription);
  description = loadedDescription;
  const QualifiedName queue = ReadEntryQualifiedName(entry, BasicEntry::kOutputQueue);
  // Field and loaded copy take the same value in one step, so Unchanged finds them equal until the
  // user edits the field.
  loadedQueueName = outputQueueName = queue.object;
  loadedQueueLibrary = outputQueueLibrary = queue.library;
  ReadEntryText(entry, BasicEntry::kPrinterText, loadedPrinterText);
  printerText = loadedPrinterText;
  if (extended) {
    const QualifiedName file = ReadEntryQualifiedName(entry, ExtendedEntry::kPrinterFile);
    loadedPrinterFileName = printerFileName = file.object;
    loadedPrinterFileLibrary = printerFileLibrary = file.library;
  }
  const LONG printType = ReadEntryBinary(entry, BasicEntry::kPrintType, 0);
  // Types count from 1 and list positions from 0, so type 3 selects position 2. A value outside 1
  // to 4 leaves the position as it was.
  if (printType >= 1 && printType <= 4) printTypeIndex = static_cast<int>(printType) - 1;
  if (extended && ReleaseAtLeast(hostRelease, kRelease050100)) LoadOptionFlag(entry);
  // Taken after the range check, so the copy matches what the page shows even when the entry's
  // type was not usable.
  loadedPrintTypeIndex = printTypeIndex;
}

// The buffer holds one character and its terminator. Only "1" sets the flag; an empty field or
// another character clears it.
void CWinNetHoodPrintProp::LoadOptionFlag(PcRecordBase* entry) {
  WCHAR published[2] = {};
  ReadEntryText(entry, ExtendedEntry::kPublished, published);
  optionFlag = loadedOptionFlag = CString(published) == _T("1") ? TRUE : FALSE;
}

// Lets the user pick a queue on the host and splits the picked text into name and library. The
// fields change only after a completed pick; an error is shown and ends the handler.
void CWinNetHoodPrintProp::OnBrowseOutputQueue() {
  UpdateData(TRUE);
  PcErrorRecord* error = nullptr;
  ProgramCallPtr call(PcCreateProgramCall(_T("TOVIN"), systemName, &error, 1));
  if (error != nullptr) {
    ShowAndDeleteError(error, nullptr);
    return;
  }
  // Declared after the program call, so it is released before it. The block below only borrows
  // both pointers, which must stay valid while the dialog runs.
  BrowseRequestPtr request(PcCreateObjectBrowseRequest());
  PcObjectBrowseBlock block;
  block.objectKind = PC_BROWSE_OUTPUT_QUEUES;
  block.request = request.get();
  block.programCall = call.get();
  const int picked = PcObjectPickDialog(nullptr, AfxGetInstanceHandle(), &block, kHelpFile, &error);
  if (error != nullptr) {
    ShowAndDeleteError(error, nullptr);
    return;
  }
  // Zero means that an entry was picked; with another result the fields stay as they are.
  if (picked != 0) return;
  WCHAR text[2 * kObjectNameChars + 2] = {};
  PcGetObjectBrowseText(request.get(), text, sizeof(text));
  const CString pick(text);
  // The text has fixed columns: the name at the start, the library from its own offset. Blanks
  // that pad the name are cut off by OutputQueueGiven on apply.
  outputQueueName = pick.Left(static_cast<int>(PC_BROWSE_NAME_CHARS));
  outputQueueLibrary = pick.Mid(static_cast<int>(PC_BROWSE_LIBRARY_OFFSET));
  UpdateData(FALSE);
}

void CWinNetHoodPrintProp::OnBrowsePrinterFile() {
  UpdateData(TRUE);
  CZLSBrwsPrintFileDlg dialog(systemName, nullptr);
  // Only a confirmed row is taken: a dialog that could not be made leaves the fields alone.
  if (dialog.DoModal() != IDOK) return;
  printerFileName = dialog.fileName;
  printerFileLibrary = dialog.libraryName;
  UpdateData(FALSE);
}

// The queue check comes before the comparison because it also trims the queue fields, so trailing
// blanks alone do not count as a change. An unchanged share in mode 2 is accepted without a change
// call.
BOOL CWinNetHoodPrintProp::OnApply() {
  if (!UpdateData(TRUE)) return FALSE;
  if (!OutputQueueGiven()) return FALSE;
  if (pageMode == 2 && Unchanged()) return TRUE;
  PcErrorRecord* error = nullptr;
  CWaitCursor wait;
  if (IsNewShare()) {
    if (AddShare(&error) == 0) return TRUE;
    // The pointer can be null here: a refused share name creates no record, and a failed host call
    // has already been shown.
    ShowAndDeleteError(error, nullptr);
    return FALSE;
  }
  if (ChangeShare(&error) == 0) return TRUE;
  ShowAndDeleteError(error, ::GetActiveWindow());
  return FALSE;
}

// Trims the two queue fields as well as checking them, so a field of nothing but blanks counts as
// missing. The first missing part gets the message and the focus.
bool CWinNetHoodPrintProp::OutputQueueGiven() {
  outputQueueName.TrimRight(_T(' '));
  outputQueueLibrary.TrimRight(_T(' '));
  if (outputQueueName.IsEmpty()) {
    WarnAndFocus(*this, kQueueNameMissingString, kQueueName);
    return false;
  }
  if (outputQueueLibrary.IsEmpty()) {
    WarnAndFocus(*this, kQueueLibraryMissingString, kQueueLibrary);
    return false;
  }
  return true;
}

// Compares every editable field with its loaded copy. The queue fields must have been trimmed by
// OutputQueueGiven before this is called.
bool CWinNetHoodPrintProp::Unchanged() const {
  return shareName == loadedShareName && description == loadedDescription &&
         outputQueueName == loadedQueueName && outputQueueLibrary == loadedQueueLibrary &&
         printerText == loadedPrinterText && printerFileLibrary == loadedPrinterFileLibrary &&
         printerFileName == loadedPrinterFileName && printTypeIndex == loadedPrintTypeIndex &&
         optionFlag == loadedOptionFlag;
}

// Checks the share name before anything is sent. A refusal returns -1 and leaves the error pointer
// as the caller set it, so OnApply stays open just as after a failed call.
int CWinNetHoodPrintProp::AddShare(PcErrorRecord** error) {
  const CString queue = QualifiedOutputQueue();
  const CString file = QualifiedPrinterFile();
  if (!ShareNameGiven(*this, shareName, kShareName) ||
      !HostAcceptsShareName(*this, systemName, shareName, kShareName)) {
    return -1;
  }
  return AddPrintShare(shareName, queue, description, PrintTypeText(), printerText, file,
                       systemName, optionFlag, error);
}

int CWinNetHoodPrintProp::ChangeShare(PcErrorRecord** error) {
  const CString queue = QualifiedOutputQueue();
  const CString file = QualifiedPrinterFile();
  return ChangePrintShare(shareName, queue, description, PrintTypeText(), printerText, file,
                          systemName, optionFlag, error);
}

// Joins name and library without a separator; the receiver finds the library by position, so both
// parts need their full width. The padding stays in the two members until the next data exchange
// reads the controls again.
CString CWinNetHoodPrintProp::QualifiedOutputQueue() {
  return PadObjectName(outputQueueName, kObjectNameChars) +
         PadObjectName(outputQueueLibrary, kObjectNameChars);
}

// Built like the output queue. When no printer file is given, the result is blanks over the full
// width of both names and not an empty string.
CString CWinNetHoodPrintProp::QualifiedPrinterFile() {
  return PadObjectName(printerFileName, kObjectNameChars) +
         PadObjectName(printerFileLibrary, kObjectNameChars);
}

// Turns the list position back into the print type: position 0 gives "1", position 3 gives "4".
// Without a selection the position is -1 and the text is empty.
CString CWinNetHoodPrintProp::PrintTypeText() const {
  if (printTypeIndex < 0 || printTypeIndex > 3) return CString();
  CString text;
  text.Format(_T("%d"), printTypeIndex + 1);
  return text;
}

// Deliberately empty: OnApply has already shown a failed call, so the base's pending-error report
// must not run as well.
void CWinNetHoodPrintProp::OnOK() {}

BOOL CWinNetHoodPrintProp::OnHelpInfo(HELPINFO* info) {
  return ShowControlHelpTopic(info, kInformation);
}
