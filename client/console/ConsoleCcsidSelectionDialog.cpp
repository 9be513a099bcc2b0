/*
 * Shows the CCSIDs a system can describe in a two-column list and keeps the chosen row as text.
 * DoModal opens the description service before the window exists, because OnInitDialog fills the
 * list from it, and closes it once the dialog has ended. Each row carries its CCSID as item data,
 * which is how the preselected row is found. The OK button follows the list's selection, and the
 * caller fetches the text after DoModal returns.
 */
#include "client/console/ConsoleCcsidSelectionDialog.h"

#include <utility>
#include <vector>

#include "client/console/ConsoleHelp.h"
#include "client/core/CoreMessageBoxStyle.h"
#include "client/programcall/PcCcsidDescriptions.h"
#include "client/programcall/PcLastFailure.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/ModuleState.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Resources.h"

namespace {

// The template and its list in the resource library, fixed by number.
constexpr UINT kTemplate = 4960;
constexpr int kList = 4961;
// Help topics of dialogs are numbered from this base plus the template number.
constexpr DWORD kDialogHelpBase = 131072;
constexpr const WCHAR* kEntrySeparator = _T(" - ");
constexpr const WCHAR* kCaption = _T("Select CCSID");
// Room for any description the host gives; a longer one is read again at its own size.
constexpr DWORD kDescriptionChars = 256;

CString DecimalText(DWORD value) {
  CString text;
  text.Format(_T("%u"), static_cast<unsigned>(value));
  return text;
}

// Gives an empty text when the service fails, so the row still appears with its number.
CString DescriptionOf(PcCcsidDescriptions* service, DWORD ccsid) {
  std::vector<WCHAR> buffer(kDescriptionChars);
  DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(WCHAR));
  int returnCode = 0;
  PcDescribeCcsid(service, ccsid, buffer.data(), &bytes, &returnCode);
  if (returnCode == PC_CCSID_BUFFER_TOO_SMALL) {
    // The first call has put the needed size in bytes: 600 bytes make 300 characters, plus one.
    // The extra zero is not part of the size passed on, so the text stays terminated.
    buffer.assign(bytes / sizeof(WCHAR) + 1, 0);
    PcDescribeCcsid(service, ccsid, buffer.data(), &bytes, &returnCode);
  }
  return returnCode == PC_CCSID_OK ? CString(buffer.data()) : CString();
}

// The dialog template in the resource library, or null when it has none.
LPCDLGTEMPLATEW TemplateIn(HINSTANCE library) {
  // The memory belongs to the loaded library and is not freed here; it is valid while that library
  // stays loaded.
  HRSRC resource = ::FindResourceW(library, MAKEINTRESOURCEW(kTemplate), RT_DIALOG);
  if (resource == nullptr) return nullptr;
  HGLOBAL data = ::LoadResource(library, resource);
  return data == nullptr ? nullptr : static_cast<LPCDLGTEMPLATEW>(::LockResource(data));
}

}  // namespace

BEGIN_MESSAGE_MAP(ConsoleCcsidSelectionDialog, CDialog)
  ON_NOTIFY(NM_DBLCLK, kList, OnListDoubleClick)
  ON_NOTIFY(LVN_ITEMCHANGED, kList, OnListItemChanged)
  ON_COMMAND(IDHELP, OnHelp)
END_MESSAGE_MAP()

void ConsoleCcsidSelectionDialog::ServiceCloser::operator()(PcCcsidDescriptions* service) const {
  // Runs when descriptions_ lets go of a service, so a plain reset() is enough to close it.
  PcCloseCcsidDescriptions(service);
}

// The three option arguments are accepted and ignored.
ConsoleCcsidSelectionDialog::ConsoleCcsidSelectionDialog(CString system, int preselectedCcsid,
                                                         int /*option1*/, int /*option2*/,
                                                         CString label, int /*option3*/,
                                                         CWnd* parent)
    : CDialog(kTemplate, parent),
      system_(std::move(system)),
      preselectedCcsid_(preselectedCcsid),
      label_(std::move(label)) {}

ConsoleCcsidSelectionDialog::~ConsoleCcsidSelectionDialog() = default;

// Empty unless the last DoModal ended through OnOK.
CString ConsoleCcsidSelectionDialog::GetSelectedEntryText() const { return selectedEntry_; }

// Returns -1 when the template or the list class is not to be had, and IDCANCEL when the service
// does not open, after the user has been told.
INT_PTR ConsoleCcsidSelectionDialog::DoModal() {
  // Otherwise a cancelled second run would still show the choice of the first.
  selectedEntry_.Empty();
  // The page made its resource library current for this dialog; the template comes from it.
  LPCDLGTEMPLATEW dialogTemplate = TemplateIn(AfxGetResourceHandle());
  if (dialogTemplate == nullptr) return -1;
  // The list view's class may not be registered yet in a console that has shown none.
  const INITCOMMONCONTROLSEX listClasses{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
  if (!::InitCommonControlsEx(&listClasses)) return -1;
  if (!OpenDescriptions()) return IDCANCEL;
  // Switches the dialog from the template number given to the constructor to the template in
  // memory, which the base DoModal then uses.
  InitModalIndirect(dialogTemplate, m_pParentWnd);
  INT_PTR result = CDialog::DoModal();
  descriptions_.reset();
  return result;
}

bool ConsoleCcsidSelectionDialog::OpenDescriptions() {
  int returnCode = 0;
  descriptions_.reset(PcOpenCcsidDescriptions(system_, &returnCode));
  // A service that came with a nonzero code counts as failed and is closed by the reset below.
  if (descriptions_ != nullptr && returnCode == 0) return true;
  descriptions_.reset();
  CString text;
  text.Format(_T("The CCSIDs of the system %s cannot be listed."), static_cast<LPCWSTR>(system_));
  const PcFailure failure = PcGetLastFailure();
  if (!failure.text.empty()) {
    text += _T("\n\n");
    text += failure.text.c_str();
  }
  HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : ::GetActiveWindow();
  ::MessageBoxW(owner, text, kCaption, CoreAdjustMessageBoxStyle(MB_OK | MB_ICONWARNING));
  return false;
}

void ConsoleCcsidSelectionDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kList, list_);
}

BOOL ConsoleCcsidSelectionDialog::OnInitDialog() {
  // Has to come first: the base runs DoDataExchange, which attaches list_ to its control, and the
  // steps below all use list_.
  CDialog::OnInitDialog();
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  AddColumns();
  FillList();
  Preselect();
  // Needed even after Preselect, which may select nothing and so cause no change notice.
  UpdateOkButton();
  GotoDlgCtrl(&list_);
  return FALSE;  // the focus is on the list
}

void ConsoleCcsidSelectionDialog::AddColumns() {
  RECT client{};
  list_.GetClientRect(&client);
  const int width = static_cast<int>(client.right - client.left);
  list_.InsertColumn(0, _T("CCSID"), LVCFMT_LEFT, width / 4);
  // Takes the remainder, so rounding loses no pixel: a width of 402 gives 100 and 302.
  list_.InsertColumn(1, _T("Description"), LVCFMT_LEFT, width - width / 4);
}

void ConsoleCcsidSelectionDialog::AddRow(DWORD ccsid, const CString& description) {
  // The row the control reports is used from here on, not the one asked for; a negative one means
  // the insert failed.
  const int row = list_.InsertItem(list_.GetItemCount(), DecimalText(ccsid));
  if (row < 0) return;
  list_.SetItemText(row, 1, description);
  list_.SetItemData(row, ccsid);
}

void ConsoleCcsidSelectionDialog::FillList() {
  // The label stands first under CCSID 0, so a preselected 0 lands on it even if the service lists
  // a 0 too.
  AddRow(0, label_);
  const int count = PcCcsidCount(descriptions_.get());
  for (int index = 0; index < count; ++index) {
    const DWORD ccsid = PcCcsidAt(descriptions_.get(), index);
    AddRow(ccsid, DescriptionOf(descriptions_.get(), ccsid));
  }
}

void ConsoleCcsidSelectionDialog::Preselect() {
  // A negative number asks for no preselection. A CCSID missing from the list also leaves all rows
  // unselected and OK disabled.
  if (preselectedCcsid_ < 0) return;
  for (int row = 0; row < list_.GetItemCount(); ++row) {
    if (list_.GetItemData(row) != static_cast<DWORD_PTR>(preselectedCcsid_)) continue;
    list_.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list_.SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    return;
  }
}

int ConsoleCcsidSelectionDialog::SelectedRow() const {
  // Gives -1 while list_ has no window, as well as when no row is selected.
  return list_.GetSafeHwnd() != nullptr ? list_.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void ConsoleCcsidSelectionDialog::UpdateOkButton() {
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(SelectedRow() >= 0);
}

void ConsoleCcsidSelectionDialog::OnOK() {
  const int row = SelectedRow();
  // Without a selection the dialog stays open.
  if (row < 0) return;
  // A row 37 described as "Sample" gives "37 - Sample"; callers that take the text apart depend on
  // this form.
  selectedEntry_ = list_.GetItemText(row, 0) + kEntrySeparator + list_.GetItemText(row, 1);
  EndDialog(IDOK);
}

void ConsoleCcsidSelectionDialog::OnListDoubleClick(NMHDR* notice, LRESULT* result) {
  *result = 0;
  const auto* activation = reinterpret_cast<const NMITEMACTIVATE*>(notice);
  // A double-click beside the rows carries -1 and must not accept the row selected earlier.
  if (activation->iItem >= 0) OnOK();
}

void ConsoleCcsidSelectionDialog::OnListItemChanged(NMHDR* /*notice*/, LRESULT* result) {
  *result = 0;
  UpdateOkButton();
}

// The topic is 131072 + 4960 = 136032.
void ConsoleCcsidSelectionDialog::OnHelp() { ConsoleShowHelp(m_hWnd, kDialogHelpBase + kTemplate); }
