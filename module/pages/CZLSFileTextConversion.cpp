/*
 * Lets the user switch text conversion on or off for a share, choose the CCSID and list the file
 * extensions concerned. OnInitPage picks one of two control sets by the host's release and fills
 * the members from an existing share's entry; the base's OnSetActive moves them into the controls.
 * The click and change handlers keep Add, Remove and the focus in step with the typed text and the
 * selected rows. OnKillActive checks the input and writes it to the settings behind
 * SharedTextConversion, from which OnChooseCcsid takes its preselection.
 */
#include "module/pages/CZLSFileTextConversion.h"

#include <climits>
#include <memory>

#include "client/console/ConsoleCcsidSelectionDialog.h"
#include "client/console/ConsoleCommandGuard.h"
#include "client/core/CoreRightToLeft.h"
#include "module/host/HostFormats.h"
#include "module/host/HostRelease.h"
#include "module/pages/CcsidDescriptionService.h"
#include "module/pages/CurrentShare.h"
#include "module/pages/MriLibrary.h"
#include "module/pages/PageControls.h"
#include "module/pages/TextConversionSettings.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/win32/Controls.h"

IMPLEMENT_DYNAMIC(CZLSFileTextConversion, CXShellPropertyPage)

BEGIN_MESSAGE_MAP(CZLSFileTextConversion, CXShellPropertyPage)
  ON_BN_CLICKED(10186, OnConversionClicked)
  ON_EN_CHANGE(10190, OnExtensionChanged)
  ON_NOTIFY(LVN_ITEMCHANGED, 10193, OnExtensionSelectionChanged)
  ON_BN_CLICKED(10191, OnAdd)
  ON_BN_CLICKED(10192, OnRemove)
  ON_BN_CLICKED(10194, OnChooseCcsid)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

using Entry = hostformats::ZLSL0101Field;

constexpr WORD kTemplate = 10144;

// Controls of template 10144.
constexpr int kConversionOn = 10186;
constexpr int kCcsidLabel = 10187;
constexpr int kCcsidText = 10188;
constexpr int kExtensionEdit = 10190;
// Also the help topic used for the edit field itself, see OnHelpInfo.
constexpr int kExtensionEditLabel = 10189;
constexpr int kAdd = 10191;
constexpr int kRemove = 10192;
constexpr int kExtensionList = 10193;
constexpr int kChooseCcsid = 10194;
constexpr int kCcsidEntryLabel = 10195;
constexpr int kCcsidEntry = 10196;
constexpr int kOption1 = 10202;
constexpr int kOption2 = 10203;

// Strings of the module's resource library and of HKRUNMRI.DLL.
constexpr UINT kDefaultCcsidEntryString = 40;
constexpr UINT kExtensionListedString = 42;
constexpr UINT kExtensionMissingString = 44;
constexpr UINT kDefaultCcsidNameString = 45;
constexpr UINT kNoDescriptionString = 4942;

constexpr int kMaximumExtensionChars = 46;
constexpr int kCcsidEntryChars = 5;
// In bytes, as getText is given it: two WCHARs, one for the code character and one for the
// terminating zero.
constexpr DWORD kSettingBufferBytes = 4;

// Between a CCSID's number and its description; right-to-left display keeps the number and
// the dash in reading order with directional marks.
CString ConversionSeparator() {
  return CoreIsRightToLeft() != 0 ? CString(_T("\u200E\u200F - \u200F\u200E")) : CString(_T(" - "));
}

// The decimal number at the start of the text: leading blanks and a sign allowed, reading stops
// at the first other character; 0 without digits. A number past the range of int is held at
// its end.
int LeadingDecimal(const CString& text) {
  int index = 0;
  while (index < text.GetLength() && (text[index] == _T(' ') || text[index] == _T('\t'))) ++index;
  bool negative = false;
  if (index < text.GetLength() && (text[index] == _T('+') || text[index] == _T('-'))) {
    negative = text[index] == _T('-');
    ++index;
  }
  // The value is held at 2147483648, one past INT_MAX, so that a negative number can still reach
  // INT_MIN; a positive one is cut to INT_MAX at the end. Holding it on each digit also keeps the
  // multiplication within long long. "-12abc" gives -12, and "99999999999" gives 2147483647.
  long long value = 0;
  for (; index < text.GetLength() && text[index] >= _T('0') && text[index] <= _T('9'); ++index) {
    value = value * 10 + (text[index] - _T('0'));
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

CString DecimalText(LONG value) {
  CString text;
  text.Format(_T("%d"), static_cast<int>(value));
  return text;
}

}  // namespace

// This systemName is a member of this class and hides the base's, which the base reads from the
// data object. The release checks and the CCSID lookups here use the constructor's system.
CZLSFileTextConversion::CZLSFileTextConversion(IUnknown* pageArg, CString system, CString extra,
                                               int mode)
    : CXShellPropertyPage(kTemplate, pageArg),
      systemName(std::move(system)),
      extraText(std::move(extra)),
      pageMode(mode) {}

CZLSFileTextConversion::~CZLSFileTextConversion() = default;

// The first exchange attaches extensionView, so the list cannot be used before the base's
// OnInitPage has run. DDV_MaxChars has to follow the DDX_Text of the extension field directly,
// because it applies to the control exchanged last. conversionOption counts from kOption1: 0 is
// the first button, 1 the second.
void CZLSFileTextConversion::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, kExtensionList, extensionView);
  DDX_Check(dx, kConversionOn, conversionOn);
  DDX_Text(dx, kExtensionEdit, newExtension);
  DDV_MaxChars(dx, newExtension, kMaximumExtensionChars);
  DDX_CBString(dx, kCcsidEntry, ccsidEntry);
  DDX_Radio(dx, kOption1, conversionOption);
  DDX_Text(dx, kCcsidText, ccsidText);
}

bool CZLSFileTextConversion::ShowsCcsidDescription() const {
  return ReleaseAtLeast(GetHostRelease(systemName), kRelease050100);
}

bool CZLSFileTextConversion::IsNewShare() const { return pageMode == 1 || pageMode == 3; }

// The base call comes first because it binds the list that PrepareExtensionView changes. The input
// controls then start disabled, and only an existing share with conversion on gets some of them
// enabled here; for a new share the user's click on the check box does it.
BOOL CZLSFileTextConversion::OnInitPage() {
  CXShellPropertyPage::OnInitPage();
  const CString release = GetHostRelease(systemName);
  const bool describedCcsid = ReleaseAtLeast(release, kRelease050100);
  PrepareCcsidControls(describedCcsid);
  PrepareExtensionView();
  EnableControls(*this, {kCcsidEntry, kExtensionEdit, kExtensionList, kAdd, kRemove, kCcsidText,
                         kOption1, kOption2},
                 FALSE);
  // A share being made has no entry yet; a host below 040400 keeps no text conversion, and the
  // ZLSL0101 array may then hold a share of another host.
  if (IsNewShare() || !CurrentShareIsExtended(release)) return TRUE;
  if (!ReadCurrentShare(describedCcsid)) return FALSE;
  if (conversionOn == 1) EnableControls(*this, {kExtensionEdit, kExtensionList}, TRUE);
  return TRUE;
}

// Hosts below 050100 get a combo box for typing a CCSID of up to five characters, with the default
// entry offered. Later hosts get a text of number and description, the two options and the
// selection button. Each branch hides the other's controls.
void CZLSFileTextConversion::PrepareCcsidControls(bool describedCcsid) {
  if (!describedCcsid) {
    CWnd* combo = GetDlgItem(kCcsidEntry);
    if (combo != nullptr) {
      combo->SendMessage(CB_RESETCONTENT);
      combo->SendMessage(CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(LoadPageString(kDefaultCcsidEntryString).GetString()));
      combo->SendMessage(CB_SETCURSEL, 0);
      combo->SendMessage(CB_LIMITTEXT, kCcsidEntryChars);
    }
    ShowControls(*this, {kCcsidText, kCcsidLabel, kOption1, kOption2, kChooseCcsid}, FALSE);
    return;
  }
  ShowControls(*this, {kCcsidEntry, kCcsidEntryLabel}, FALSE);
  if (IsNewShare()) {
    // Only a new share gets its text here. For an existing one ccsidText must stay empty, because
    // ShowCcsid appends to it.
    ccsidText = CString(_T("0")) + ConversionSeparator() + LoadPageString(kDefaultCcsidNameString);
  }
}

void CZLSFileTextConversion::PrepareExtensionView() {
  // Keeps the selected rows marked while the focus is on a button such as Remove.
  extensionView.ModifyStyle(0, LVS_SHOWSELALWAYS);
  RECT client{};
  extensionView.GetClientRect(&client);
  // Dividing before multiplying rounds down: a client width of 203 gives 7 * 25 = 175. At least an
  // eighth of the list stays free beside the column.
  const int width = 7 * ((client.right - client.left) / 8);
  extensionView.InsertColumn(0, _T(""), LVCFMT_LEFT, width);
}

// A missing entry is no failure and leaves the page at its defaults. The extensions are listed
// whatever the conversion setting says, so they are there again when the user switches conversion
// on.
bool CZLSFileTextConversion::ReadCurrentShare(bool describedCcsid) {
  PcRecordBase* entry = CurrentShareEntry(kRelease040400);
  if (entry == nullptr) return true;

  LONG count = 0;
  entry->getBinary(Entry::kExtensionCount, &count);
  const std::vector<CString> extensions = ReadListedExtensions(entry, count);
  for (std::size_t i = 0; i < extensions.size(); ++i) {
    extensionView.InsertItem(static_cast<int>(i), extensions[i]);
  }

  WCHAR setting[kSettingBufferBytes / sizeof(WCHAR)] = {};
  entry->getText(Entry::kConversionSetting, setting, sizeof(setting));
  const CString code(setting);
  // Code "1" selects the first option and "2" the second; anything else, an empty text included,
  // means conversion is off. OnKillActive writes the same codes back.
  if (code == _T("1") || code == _T("2")) {
    conversionOn = 1;
    conversionOption = code == _T("2") ? 1 : 0;
    EnableControls(*this, {kOption1, kOption2, kCcsidText}, TRUE);
  } else {
    conversionOn = 0;
    EnableControls(*this, {kOption1, kOption2}, FALSE);
  }

  LONG ccsid = 0;
  entry->getBinary(Entry::kConversionCcsid, &ccsid);
  return ShowCcsid(describedCcsid, ccsid);
}

// Answers false only when the description service cannot be had, and ccsidText is then unchanged.
// CCSID 0 stands for the default and needs no service.
bool CZLSFileTextConversion::ShowCcsid(bool describedCcsid, LONG ccsid) {
  if (!describedCcsid) {
    ccsidEntry = ccsid == 0 ? LoadPageString(kDefaultCcsidEntryString) : DecimalText(ccsid);
    return true;
  }
  if (ccsid == 0) {
    ccsidText += CString(_T("0")) + ConversionSeparator() + LoadPageString(kDefaultCcsidNameString);
    return true;
  }
  int returnCode = 0;
  PcCcsidDescriptions* service = CcsidDescriptionsFor(systemName, &returnCode);
  if (returnCode != 0 || service == nullptr) return false;
  const CString description = DescribeCcsid(service, static_cast<DWORD>(ccsid));
  // CCSID 37 becomes "37 - " followed by its description, or by a stock text when the service has
  // none. SavedCcsid relies on the number standing first.
  ccsidText += DecimalText(ccsid) + ConversionSeparator();
  ccsidText += description.IsEmpty() ? LoadMriString(kNoDescriptionString) : description;
  return true;
}

void CZLSFileTextConversion::OnConversionClicked() {
  // The old value is kept because UpdateData overwrites the member; a click that leaves the state
  // as it was, or a failed exchange, changes no control.
  const int before = conversionOn;
  if (!UpdateData(TRUE) || conversionOn == before) return;
  const bool describedCcsid = ShowsCcsidDescription();
  if (conversionOn == 1) {
    const int aimed = describedCcsid ? kCcsidText : kCcsidEntry;
    EnableControl(*this, aimed, TRUE);
    if (describedCcsid) EnableControls(*this, {kOption1, kOption2}, TRUE);
    EnableControls(*this, {kExtensionEdit, kExtensionList}, TRUE);
    // With false, Add is left as it is, so it stays disabled until OnExtensionChanged sees typed
    // text.
    UpdateSelectionButtons(false);
    FocusControl(*this, aimed);
    return;
  }
  if (describedCcsid) {
    EnableControls(*this, {kCcsidText, kOption1, kOption2}, FALSE);
  } else {
    EnableControl(*this, kCcsidEntry, FALSE);
  }
  // The rows are kept, only disabled, and SaveExtensions still stores them. The focus then goes to
  // the check box, which stays usable while the fields around it do not.
  EnableControls(*this, {kExtensionEdit, kExtensionList, kAdd, kRemove}, FALSE);
  FocusControl(*this, kConversionOn);
}

// A selected row enables Remove and disables Add; without one Remove is disabled, and Add is
// enabled only when asked.
void CZLSFileTextConversion::UpdateSelectionButtons(bool enableAddWithoutSelection) {
  if (extensionView.GetSelectedCount() > 0) {
    EnableControl(*this, kRemove, TRUE);
    EnableControl(*this, kAdd, FALSE);
    return;
  }
  EnableControl(*this, kRemove, FALSE);
  if (enableAddWithoutSelection) EnableControl(*this, kAdd, TRUE);
}

// Typed text takes precedence over a selected row: Add is enabled and Remove disabled even while
// rows are selected. Clearing the field disables Add and brings Remove back if there is still a
// selection.
void CZLSFileTextConversion::OnExtensionChanged() {
  UpdateData(TRUE);
  if (newExtension.IsEmpty()) {
    EnableControl(*this, kAdd, FALSE);
    if (extensionView.GetSelectedCount() > 0) EnableControl(*this, kRemove, TRUE);
  } else {
    EnableControl(*this, kAdd, TRUE);
    EnableControl(*this, kRemove, FALSE);
  }
  UpdateData(FALSE);
}

// Works from the current count of selected rows, not from the notification's data, so it holds for
// whichever item change the list reports.
void CZLSFileTextConversion::OnExtensionSelectionChanged(NMHDR*, LRESULT* result) {
  UpdateData(TRUE);
  UpdateSelectionButtons(false);
  UpdateData(FALSE);
  if (result != nullptr) *result = 0;
}

void CZLSFileTextConversion::OnAdd() {
  // Set before the checks, so a click on Add that is then refused also marks the list as changed.
  SharedTextConversion().extensionListChanged = true;
  if (!UpdateData(TRUE)) return;
  const int rows = extensionView.GetItemCount();
  // Trailing blanks go before the comparison, so "txt " is found to be the same as a listed "txt".
  // Leading blanks are kept and count as part of the extension.
  newExtension.TrimRight(_T(' '));
  if (newExtension.IsEmpty()) {
    WarnAndFocus(*this, kExtensionMissingString, kExtensionEdit);
    return;
  }
  for (int row = 0; row < rows; ++row) {
    // Case is ignored: "TXT" is refused when "txt" is listed.
    if (extensionView.GetItemText(row, 0).CompareNoCase(newExtension) != 0) continue;
    CString warning;
    AfxFormatString1(warning, LoadPageString(kExtensionListedString), newExtension);
    WarnAndFocus(*this, warning, kExtensionEdit);
    EnableControl(*this, kAdd, FALSE);
    ReturnDefaultToControlOne(*this, kAdd);
    UpdateData(FALSE);
    return;
  }
  // The row count is the index past the last row, so the new extension is appended. Emptying the
  // member lets the closing UpdateData(FALSE) clear the field for the next entry.
  extensionView.InsertItem(rows, newExtension);
  newExtension.Empty();
  EnableControl(*this, kAdd, FALSE);
  FocusControl(*this, kExtensionEdit);
  ReturnDefaultToControlOne(*this, kAdd);
  if (extensionView.GetSelectedCount() > 0) EnableControl(*this, kRemove, TRUE);
  UpdateData(FALSE);
}

void CZLSFileTextConversion::OnRemove() {
  SharedTextConversion().extensionListChanged = true;
  // Deleting a row moves the following ones up, so the search resumes from the index before it.
  // With rows 1 and 2 selected, deleting 1 turns the old row 2 into row 1, which the search after
  // row 0 finds; searching after row 1 would skip it.
  for (int row = extensionView.GetNextItem(-1, LVNI_SELECTED); row != -1;
       row = extensionView.GetNextItem(row - 1, LVNI_SELECTED)) {
    extensionView.DeleteItem(row);
  }
  // Nothing is selected any more, so Remove is disabled and the focus has to move on: to the list
  // while it has rows, otherwise to the extension field, or to the check box when conversion is
  // off.
  EnableControl(*this, kRemove, FALSE);
  if (extensionView.GetItemCount() > 0) {
    ReturnDefaultToControlOne(*this, kRemove);
    FocusControl(*this, kExtensionList);
  } else {
    FocusControl(*this, conversionOn == 1 ? kExtensionEdit : kConversionOn);
  }
  UpdateData(FALSE);
}

void CZLSFileTextConversion::OnChooseCcsid() {
  // The controls are read first because the closing UpdateData(FALSE) rewrites all of them from
  // the members, even after the dialog is cancelled.
  if (!UpdateData(TRUE)) return;
  const CString label = LoadPageString(kDefaultCcsidNameString);
  ConsoleCommandGuard guard;
  ResourceSourceScope resources;
  HINSTANCE library = MriLibraryForDialog();
  if (library == nullptr) return;
  resources.Switch(library);
  // Preselected is the CCSID saved when the page was last left, not the one shown.
  ConsoleCcsidSelectionDialog dialog(systemName, SharedTextConversion().textConversionCcsid, 0, 0,
                                     label, 0);
  guard.StepAside();
  // Cancelling keeps the text shown before. SavedCcsid later takes the number from in front of the
  // first blank of the text set here.
  if (dialog.DoModal() == IDOK) ccsidText = dialog.GetSelectedEntryText();
  UpdateData(FALSE);
}

// Turns the shown text back into a number. On older hosts the default entry gives 0 and other
// input its leading digits.
int CZLSFileTextConversion::SavedCcsid(bool describedCcsid) const {
  if (!describedCcsid) {
    return ccsidEntry == LoadPageString(kDefaultCcsidEntryString) ? 0 : LeadingDecimal(ccsidEntry);
  }
  // "37 - name" is cut to "37". In right-to-left display directional marks stand between the
  // number and the blank, and LeadingDecimal stops at them, so the result is 37 there too. A text
  // without a blank gives 0.
  const int blank = ccsidText.Find(_T(' '));
  return blank < 0 ? 0 : LeadingDecimal(ccsidText.Left(blank));
}

BOOL CZLSFileTextConversion::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  TextConversionSettings& settings = SharedTextConversion();
  // The CCSID is kept even when the page then refuses to be left.
  settings.textConversionCcsid = SavedCcsid(ShowsCcsidDescription());
  // Conversion needs at least one extension. When the page refuses to be left here, the shared
  // code and extension list keep their earlier values.
  if (conversionOn == 1 && extensionView.GetItemCount() == 0) {
    WarnAndFocus(*this, kExtensionMissingString, kExtensionEdit);
    return FALSE;
  }
  if (conversionOn == 1) {
    settings.textConversionCode = conversionOption == 1 ? _T("2") : _T("1");
  } else {
    settings.textConversionCode = _T("0");
  }
  SaveExtensions();
  return CXShellPropertyPage::OnKillActive();
}

// The count and the list are saved even when conversion is off.
void CZLSFileTextConversion::SaveExtensions() {
  TextConversionSettings& settings = SharedTextConversion();
  settings.extensionCount = extensionView.GetItemCount();
  // The count and the list must agree: no rows means a null list, not an empty one. Otherwise the
  // list gets exactly extensionCount texts in row order, without trailing blanks.
  if (settings.extensionCount == 0) {
    ReplaceSharedExtensionList(nullptr);
    return;
  }
  auto list = std::make_unique<CStringArray>();
  for (int row = 0; row < settings.extensionCount; ++row) {
    CString text = extensionView.GetItemText(row, 0);
    text.TrimRight(_T(' '));
    list->Add(text);
  }
  ReplaceSharedExtensionList(std::move(list));
}

BOOL CZLSFileTextConversion::OnHelpInfo(HELPINFO* info) {
  // Help asked from a menu is taken as handled and opens nothing.
  if (info == nullptr || info->iContextType != HELPINFO_WINDOW) return TRUE;
  const int id = info->iCtrlId;
  // Controls a host of this release does not show have no help.
  if (ShowsCcsidDescription() ? id == kCcsidEntry : (id == kCcsidText || id == kOption1)) {
    return TRUE;
  }
  // The edit field 10190 shares the topic of its label, 10189; other controls use their own number
  // as the topic.
  const DWORD topic = static_cast<DWORD>(id == kExtensionEdit ? kExtensionEditLabel : id);
  AfxGetApp()->HtmlHelp(topic, HH_HELP_CONTEXT);
  return TRUE;
}
