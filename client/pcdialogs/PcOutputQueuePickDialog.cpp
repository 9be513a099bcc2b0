/*
 * Fills a list control with what ListOutputQueues returns for a library and a name filter, and
 * hands the chosen row's texts to the request. The filters go from the controls through UpdateData
 * into library_ and name_; ListQueues trims them, turns copies to upper case and passes the result
 * to ShowListing. OnInitDialog must attach the list control and add its columns before the first
 * listing. OK and a double click both go through PickSelected, and the dialog ends with IDOK only
 * when that succeeds.
 */
#include "client/pcdialogs/PcOutputQueuePickDialog.h"

#include "client/programcall/PcObjectBrowse.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Help.h"

namespace {

// Controls of template 10300.
constexpr int kLibrary = 10301;
constexpr int kName = 10302;
constexpr int kFill = 10303;
constexpr int kList = 10304;
constexpr UINT kTemplate = 10300;

// Texts of the resource library: title (%1 system), the list refused (%1 library, %2 the
// host's reason), nothing found, and the column headings.
constexpr UINT kTitle = 10305;
constexpr UINT kCannotList = 10306;
constexpr UINT kNoneFound = 10307;
constexpr UINT kNameHeading = 10308;
constexpr UINT kLibraryHeading = 10309;
constexpr UINT kDescriptionHeading = 10310;

// The values are both the insertion order of the columns and the subitem indexes. Column 0 is the
// item's own text, so InsertItem sets the name and SetItemText the other two.
enum Column : int { kNameColumn = 0, kLibraryColumn = 1, kDescriptionColumn = 2 };

// The library filters the host knows by name, the library list first (the default).
constexpr const WCHAR* kLibraryPresets[] = {_T("*LIBL"), _T("*ALL"), _T("*CURLIB")};
constexpr const WCHAR* kAnyName = _T("*ALL");
constexpr int kEntryChars = 10;

// Help topics of a dialog are numbered from this base plus its template number.
constexpr DWORD kDialogHelpBase = 131072;

CString Loaded(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Does nothing when the template lacks the control.
void EnableItem(const CWnd& dialog, int id, bool enable) {
  if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

// The system as a title shows it: the first character as it is, the rest in lower case.
CString TitleSystem(const CString& system) {
  // "MYHOST" becomes "Myhost"; an empty name stays empty.
  CString rest = system.Mid(1);
  rest.MakeLower();
  return system.Left(1) + rest;
}

}  // namespace

// IDOK and IDCANCEL need no entry: CDialog already routes them to its virtual OnOK and OnCancel.
BEGIN_MESSAGE_MAP(PcOutputQueuePickDialog, CDialog)
  ON_BN_CLICKED(kFill, OnFill)
  ON_NOTIFY(LVN_ITEMCHANGED, kList, OnRowChanged)
  ON_NOTIFY(NM_DBLCLK, kList, OnRowDoubleClicked)
  ON_BN_CLICKED(IDHELP, OnHelpButton)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

PcOutputQueuePickDialog::PcOutputQueuePickDialog(CString system, PcObjectBrowseRequest* request,
                                                 CString helpFile, CWnd* parent)
    : CDialog(kTemplate, parent),
      system_(std::move(system)),
      request_(request),
      helpFile_(std::move(helpFile)),
      library_(kLibraryPresets[0]),
      name_(kAnyName) {}

INT_PTR PcOutputQueuePickDialog::RunWith(LPCDLGTEMPLATEW dialogTemplate) {
  // InitModalIndirect takes the parent along with the template, so the one given to the
  // constructor is passed on again.
  InitModalIndirect(dialogTemplate, m_pParentWnd);
  return DoModal();
}

void PcOutputQueuePickDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The first exchange, run by CDialog::OnInitDialog, attaches queues_ to the list control; no
  // call on queues_ may come before it.
  DDX_Control(dx, kList, queues_);
  DDX_CBStringExact(dx, kLibrary, library_);
  DDX_Text(dx, kName, name_);
}

BOOL PcOutputQueuePickDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  FillLibraryPresets();
  if (CWnd* name = GetDlgItem(kName)) name->SendMessage(EM_LIMITTEXT, kEntryChars);
  AddColumns();
  ShowTitle();
  EnableItem(*this, IDOK, false);
  if (helpFile_.IsEmpty()) EnableItem(*this, IDHELP, false);
  // No UpdateData is needed here: library_ and name_ still hold the constructor's *LIBL and *ALL.
  ListQueues();
  return TRUE;
}

void PcOutputQueuePickDialog::FillLibraryPresets() {
  auto* library = dynamic_cast<CComboBox*>(GetDlgItem(kLibrary));
  if (library == nullptr) return;
  for (const WCHAR* preset : kLibraryPresets) library->AddString(preset);
  // Index 0 must be *LIBL, the value library_ starts with. In a sorting combo box *ALL would come
  // first, and the box would no longer agree with the first listing.
  library->SetCurSel(0);
  library->LimitText(kEntryChars);
}

void PcOutputQueuePickDialog::AddColumns() {
  queues_.SetExtendedStyle(queues_.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  RECT client{};
  queues_.GetClientRect(&client);
  const int width = client.right - client.left;
  // The widths never exceed the client area: 400 pixels give 100, 100 and 200.
  queues_.InsertColumn(kNameColumn, Loaded(kNameHeading), LVCFMT_LEFT, width / 4);
  queues_.InsertColumn(kLibraryColumn, Loaded(kLibraryHeading), LVCFMT_LEFT, width / 4);
  queues_.InsertColumn(kDescriptionColumn, Loaded(kDescriptionHeading), LVCFMT_LEFT, width / 2);
}

void PcOutputQueuePickDialog::ShowTitle() {
  CString title;
  AfxFormatString1(title, Loaded(kTitle), TitleSystem(system_));
  // Without a title text the template's own caption stays.
  if (!title.IsEmpty()) SetWindowText(title);
}

void PcOutputQueuePickDialog::OnFill() {
  // A failed exchange has already told the user why, so the rows shown are kept.
  if (!UpdateData(TRUE)) return;
  ListQueues();
}

void PcOutputQueuePickDialog::ListQueues() {
  CWaitCursor wait;
  queues_.DeleteAllItems();
  // Trims the members and not just the copies, because ShowListing puts library_ into its warning
  // as the user typed it.
  library_.TrimRight(_T(' '));
  name_.TrimRight(_T(' '));
  // The host holds its names in upper case; a name typed in lower case means the same queue.
  CString library = library_;
  CString name = name_.IsEmpty() ? CString(kAnyName) : name_;
  library.MakeUpper();
  name.MakeUpper();
  ShowListing(ListOutputQueues(system_, library, name));
  queues_.SetFocus();
}

void PcOutputQueuePickDialog::ShowListing(const OutputQueueListing& listing) {
  if (listing.outcome == OutputQueueListing::Outcome::kNotOpened) {
    CString text;
    AfxFormatString2(text, Loaded(kCannotList), library_, listing.reason);
    Warn(text);
    return;
  }
  int row = 0;
  for (const ListedOutputQueue& queue : listing.queues) {
    queues_.InsertItem(row, queue.name);
    queues_.SetItemText(row, kLibraryColumn, queue.library);
    queues_.SetItemText(row, kDescriptionColumn, queue.description);
    ++row;
  }
  // Only a listing that ran to its end may claim that nothing was found; one cut short before its
  // first row shows no box.
  if (listing.outcome == OutputQueueListing::Outcome::kListed && listing.queues.empty()) {
    Warn(Loaded(kNoneFound));
  }
  // A listing cut short keeps the rows read; the reason is not worth a box of its own.
}

void PcOutputQueuePickDialog::Warn(const CString& text) const {
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

void PcOutputQueuePickDialog::OnRowChanged(NMHDR* /*header*/, LRESULT* result) {
  // The notification comes for any change of a row, focus included, and once for the row left and
  // once for the row entered. The state is therefore taken from the list as a whole and not from
  // the header.
  const bool selected = queues_.GetSelectedCount() > 0;
  EnableItem(*this, IDOK, selected);
  // Enter follows the default button: it picks while a row is selected and fills the list
  // otherwise.
  SetDefID(static_cast<UINT>(selected ? IDOK : kFill));
  *result = 0;
}

void PcOutputQueuePickDialog::OnRowDoubleClicked(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
  if (PickSelected()) EndDialog(IDOK);
}

// CDialog::OnOK is not called, as it would close the dialog even without a pick.
void PcOutputQueuePickDialog::OnOK() {
  // Enter with no row chosen lists again for what was typed.
  if (PickSelected()) {
    EndDialog(IDOK);
  } else {
    OnFill();
  }
}

// Also false when the request refuses the pick; the dialog then stays open. The views point into
// temporary strings that live only until pick returns, so pick cannot keep them.
bool PcOutputQueuePickDialog::PickSelected() {
  const int row = queues_.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return false;
  return request_->pick(win32::WideView(queues_.GetItemText(row, kNameColumn)),
                        win32::WideView(queues_.GetItemText(row, kLibraryColumn)));
}

void PcOutputQueuePickDialog::OnHelpButton() {
  // With help, the topic is 131072 + 10300 = 141372.
  if (helpFile_.IsEmpty()) return;
  ::WinHelpW(m_hWnd, helpFile_, HELP_CONTEXT, kDialogHelpBase + kTemplate);
}

// F1 on a control shows the popup topic numbered like the control. TRUE marks the message as
// handled even when no help was shown, so it goes no further.
BOOL PcOutputQueuePickDialog::OnHelpInfo(HELPINFO* info) {
  if (!helpFile_.IsEmpty() && info != nullptr && info->iContextType == HELPINFO_WINDOW) {
    ::WinHelpW(m_hWnd, helpFile_, HELP_CONTEXTPOPUP, static_cast<ULONG_PTR>(info->iCtrlId));
  }
  return TRUE;
}
