/*
 * Runs a modal directory picker whose state is the pair current_ and entries_, replaced together
 * by ListDirectory. DoModal fills that pair before the window exists, and OnInitDialog then draws
 * it. Later moves go through WalkTo, which lists, reports a failure through Listed, and redraws
 * with ShowDirectory only on success. OnOK either walks or calls Accept, which takes the path from
 * the edit and stores it in path_ for GetPath.
 */
#include "client/console/ConsolePathBrowseDialog.h"

#include <initializer_list>

#include "client/console/ConsoleHelp.h"
#include "client/console/ConsoleNameFilter.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Window.h"

namespace {

// The dialog's template, controls and texts in the resource library.
constexpr UINT kTemplate = 4950;
constexpr int kDirectoryList = 4951;
constexpr int kPathEdit = 4952;
constexpr UINT kUnreachableText = 4953;  // %1 system, %2 reason
constexpr UINT kNotFoundText = 4954;     // %1 path, %2 system
constexpr UINT kNotAPathText = 4955;     // %1 text typed, %2 separator
constexpr UINT kNameHeading = 4956;
// Help topics of a dialog are numbered by its template plus this.
constexpr DWORD kDialogHelpBase = 131072;

// Entry indexes start at 0, so -1 can't be mistaken for one.
constexpr LPARAM kParentRow = -1;  // item data of the ".." row
constexpr int kColumnWidth = 300;

// The resource string with its inserts; the inserts alone, a line each, when the string is
// missing from the resource source.
CString ResourceText(UINT id, std::initializer_list<LPCWSTR> inserts) {
  // With the string missing, two inserts give the format "%1", a line break and "%2", so the user
  // still sees the system and reason, only without the wording.
  CString format;
  if (!format.LoadString(id)) {
    for (int number = 1; number <= static_cast<int>(inserts.size()); ++number) {
      if (number > 1) format += _T("\n");
      CString placeholder;
      placeholder.Format(_T("%%%d"), number);
      format += placeholder;
    }
  }
  CString text;
  AfxFormatStrings(text, format, inserts.begin(), static_cast<int>(inserts.size()));
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(ConsolePathBrowseDialog, CDialog)
  ON_NOTIFY(NM_DBLCLK, kDirectoryList, OnRowDoubleClicked)
  ON_NOTIFY(LVN_ITEMCHANGED, kDirectoryList, OnRowChanged)
  ON_BN_CLICKED(IDHELP, OnHelp)
END_MESSAGE_MAP()

ConsolePathBrowseDialog::ConsolePathBrowseDialog(CString system, CString initialPath,
                                                 CString title, CString separator, int option1,
                                                 int option2, int option3, int option4,
                                                 int option5, CString filter, CWnd* parent)
    : CDialog(kTemplate, parent),
      system_(std::move(system)),
      initialPath_(std::move(initialPath)),
      title_(std::move(title)),
      separator_(separator.IsEmpty() ? CString(_T("/")) : std::move(separator)),
      mustExist_(option1 != 0),
      wholePathRows_(option2 != 0),
      editablePath_(option3 != 0),
      dotDirectories_(option4 != 0),
      trailingSeparator_(option5 != 0),
      filter_(std::move(filter)) {}

CString ConsolePathBrowseDialog::GetPath() const { return path_; }

INT_PTR ConsolePathBrowseDialog::DoModal() {
  // A cancelled run leaves GetPath empty instead of answering the path of an earlier run.
  path_.Empty();
  ConsoleHostPath start = ConsoleHostPath::Parse(initialPath_.View()).value_or(ConsoleHostPath());
  // Climbs one step per directory not found: for "/a/b/c" with only "/a" on the host, the third
  // listing succeeds. The root test ends the climb, and a failed call ends it at once because
  // asking for a parent would not help.
  for (;;) {
    ConsoleDirectoryListing listing = ListDirectory(start);
    if (listing == ConsoleDirectoryListing::kListed) break;
    if (listing == ConsoleDirectoryListing::kFailed || start.IsRoot()) {
      ReportUnreachable();
      return IDCANCEL;
    }
    start = start.Parent();
  }
  return CDialog::DoModal();
}

void ConsolePathBrowseDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kDirectoryList, list_);
  DDX_Control(dx, kPathEdit, pathEdit_);
}

BOOL ConsolePathBrowseDialog::OnInitDialog() {
  // The base class runs DoDataExchange, which attaches list_ and pathEdit_; they can't be used
  // before this call.
  CDialog::OnInitDialog();
  if (!title_.IsEmpty()) SetWindowText(title_);
  CString heading;
  if (!heading.LoadString(kNameHeading)) heading = _T("Name");
  list_.InsertColumn(0, heading, LVCFMT_LEFT, kColumnWidth);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  pathEdit_.SetReadOnly(editablePath_ ? FALSE : TRUE);
  ShowDirectory();
  return TRUE;
}

ConsoleDirectoryListing ConsolePathBrowseDialog::ListDirectory(const ConsoleHostPath& directory) {
  // The listing goes into a local vector so that a failed one leaves current_ and entries_
  // matching the rows still on screen.
  std::vector<ConsoleDirectoryEntry> entries;
  ConsoleDirectoryListing listing =
      ConsoleListDirectories(system_, directory.HostText(), &entries, &failure_);
  if (listing == ConsoleDirectoryListing::kListed) {
    current_ = directory;
    entries_ = std::move(entries);
  }
  return listing;
}

bool ConsolePathBrowseDialog::Listed(ConsoleDirectoryListing listing,
                                     const ConsoleHostPath& directory) {
  switch (listing) {
    case ConsoleDirectoryListing::kListed:
      return true;
    case ConsoleDirectoryListing::kNotFound:
      ReportNotFound(directory);
      return false;
    case ConsoleDirectoryListing::kFailed:
      ReportUnreachable();
      // Ends the dialog only after the message box has closed. A directory not found, by contrast,
      // leaves the dialog open where it was.
      EndDialog(IDCANCEL);
      return false;
  }
  return false;
}

void ConsolePathBrowseDialog::WalkTo(const ConsoleHostPath& directory) {
  if (Listed(ListDirectory(directory), directory)) ShowDirectory();
}

void ConsolePathBrowseDialog::ShowDirectory() {
  // Deleting and inserting rows can send item-changed notifications while the rows are incomplete;
  // OnRowChanged ignores them until the flag is cleared.
  filling_ = true;
  list_.DeleteAllItems();
  int row = 0;
  if (!current_.IsRoot()) {
    list_.InsertItem(row, _T(".."));
    list_.SetItemData(row++, static_cast<DWORD_PTR>(kParentRow));
  }
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    const win32::WideString& name = entries_[index].name;
    if (!dotDirectories_ && !name.empty() && name.front() == _T('.')) continue;
    if (!ConsoleNameMatchesFilter(filter_.View(), name)) continue;
    CString text = wholePathRows_ ? Shown(current_.Child(name)) : CString(name.c_str());
    list_.InsertItem(row, text);
    // Row numbers and entry indexes drift apart through the ".." row and the entries skipped, so
    // each row carries its index. At the root with dot names hidden, entries ".x" and "lib" give
    // one row, row 0 with data 1.
    list_.SetItemData(row++, static_cast<DWORD_PTR>(index));
  }
  pathEdit_.SetWindowText(Shown(current_));
  filling_ = false;
}

ConsoleHostPath ConsolePathBrowseDialog::PathOfRow(int row) const {
  auto data = static_cast<LPARAM>(list_.GetItemData(row));
  // Data that fits no entry is treated like the ".." row, so entries_ is never indexed out of
  // range.
  if (data == kParentRow || data < 0 || static_cast<std::size_t>(data) >= entries_.size()) {
    return current_.Parent();
  }
  return current_.Child(entries_[static_cast<std::size_t>(data)].name);
}

void ConsolePathBrowseDialog::OnRowDoubleClicked(NMHDR* header, LRESULT* result) {
  *result = 0;
  int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
  // A double-click on the empty area below the rows arrives with item -1.
  if (row >= 0 && row < list_.GetItemCount()) WalkTo(PathOfRow(row));
}

void ConsolePathBrowseDialog::OnRowChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
  if (filling_ || (change->uChanged & LVIF_STATE) == 0) return;
  bool selectedNow = (change->uNewState & LVIS_SELECTED) != 0;
  // Changes of focus or other state bits stop here, so they don't overwrite a path being typed in
  // the edit.
  if (selectedNow == ((change->uOldState & LVIS_SELECTED) != 0)) return;
  // What OK would take follows the selection: the row's directory, or the current one.
  int selected = list_.GetNextItem(-1, LVNI_SELECTED);
  pathEdit_.SetWindowText(Shown(selected >= 0 ? PathOfRow(selected) : current_));
}

void ConsolePathBrowseDialog::OnOK() {
  // Enter triggers OK while the focus stays in the list or edit, whereas clicking the button moves
  // the focus to it. The focused control therefore tells walking from accepting. Enter in the list
  // with no row selected, or in a read-only edit, accepts.
  CWnd* focus = GetFocus();
  HWND focused = focus != nullptr ? focus->GetSafeHwnd() : nullptr;
  if (focused == list_.GetSafeHwnd()) {
    int selected = list_.GetNextItem(-1, LVNI_SELECTED);
    if (selected >= 0) {
      WalkTo(PathOfRow(selected));
      return;
    }
  } else if (focused == pathEdit_.GetSafeHwnd() && editablePath_) {
    if (std::optional<ConsoleHostPath> typed = TypedPath()) WalkTo(*typed);
    return;
  }
  Accept();
}

std::optional<ConsoleHostPath> ConsolePathBrowseDialog::TypedPath() {
  CString text;
  pathEdit_.GetWindowText(text);
  std::optional<ConsoleHostPath> path = ConsoleHostPath::Parse(text.View());
  if (!path) {
    Warn(ResourceText(kNotAPathText, {text, separator_}));
    // Puts the user back at the text to correct; the empty result makes both callers return with
    // the dialog still open.
    pathEdit_.SetFocus();
  }
  return path;
}

void ConsolePathBrowseDialog::Accept() {
  std::optional<ConsoleHostPath> chosen = TypedPath();
  if (!chosen) return;
  // The current directory has already been listed, so accepting it needs no further host call.
  if (mustExist_ && !(*chosen == current_)) {
    // The entries are discarded because only existence matters; calling ConsoleListDirectories
    // directly keeps current_ unchanged if the chosen path is refused.
    std::vector<ConsoleDirectoryEntry> unused;
    if (!Listed(ConsoleListDirectories(system_, chosen->HostText(), &unused, &failure_), *chosen)) {
      return;
    }
  }
  // Only the returned path can get the trailing separator; Shown always leaves it out of the rows
  // and edit.
  path_ = chosen->Joined(separator_.View(), trailingSeparator_).c_str();
  EndDialog(IDOK);
}

CString ConsolePathBrowseDialog::Shown(const ConsoleHostPath& path) const {
  return CString(path.Joined(separator_.View(), false).c_str());
}

void ConsolePathBrowseDialog::OnHelp() {
  ConsoleShowHelp(GetSafeHwnd(), kDialogHelpBase + kTemplate);
}

void ConsolePathBrowseDialog::ReportUnreachable() {
  Warn(ResourceText(kUnreachableText, {system_, failure_.c_str()}));
}

void ConsolePathBrowseDialog::ReportNotFound(const ConsoleHostPath& path) {
  Warn(ResourceText(kNotFoundText, {Shown(path), system_}));
}

void ConsolePathBrowseDialog::Warn(const CString& text) {
  HWND owner = GetSafeHwnd();
  // DoModal may report a failure before the dialog has a window; the box then belongs to the
  // parent, or to the active window without one.
  if (owner == nullptr) {
    owner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : ::GetActiveWindow();
  }
  CString caption = title_;
  // An empty title means the template's caption is in use, which can be read only from an existing
  // window; the system name is the last resort.
  if (caption.IsEmpty() && GetSafeHwnd() != nullptr) GetWindowText(caption);
  if (caption.IsEmpty()) caption = system_;
  ::MessageBoxW(owner, text, caption, MB_OK | MB_ICONWARNING);
}
