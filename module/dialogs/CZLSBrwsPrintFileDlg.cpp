#include "module/dialogs/CZLSBrwsPrintFileDlg.h"

#include "client/objectlist/ObjectList.h"
#include "client/objectlist/ObjectListHandles.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"

namespace {

// The template and its controls, by the numbers the resource library gives them.
constexpr UINT kTemplate = 10143;
constexpr int kLibraryCombo = 10180;
constexpr int kFileList = 10183;
constexpr int kFillButton = 10185;
constexpr int kFileCombo = 10201;

// Message strings of the resource library.
constexpr UINT kAnyFileName = 22;
constexpr UINT kLibraryList = 23;
constexpr UINT kAllLibraries = 56;
constexpr UINT kCurrentLibrary = 24;
constexpr UINT kTitle = 25;
constexpr UINT kCannotList = 32;
constexpr UINT kNamedFileMissing = 27;
constexpr UINT kNoPrinterFiles = 39;

constexpr DWORD kHelpTopic = 141215;
constexpr int kEntryCharacters = 10;
// The entries are copied into working buffers of this many characters.
constexpr SIZE_T kWorkingBuffer = 260;
// The attribute buffers, in wide characters; their lengths are given as the same numbers.
constexpr DWORD kFileBuffer = 30;
constexpr DWORD kLibraryBuffer = 20;

CString Loaded(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// The text as a working buffer of the listing holds it.
CString Working(const CString& entry) {
  WCHAR buffer[kWorkingBuffer] = {};
  win32::WideCopy(buffer, kWorkingBuffer, static_cast<LPCWSTR>(entry));
  return CString(buffer);
}

// Up to `count` characters without their trailing blanks.
CString Trimmed(const CString& text, int count) {
  CString part = text.Left(count);
  part.TrimRight(_T(' '));
  return part;
}

// The host's library value for the entry: a preset's special value (in any letter case), else
// the entry as typed.
CString HostLibraryValue(const CString& entry) {
  if (entry.CompareNoCase(Loaded(kAllLibraries)) == 0) return _T("*ALL");
  if (entry.CompareNoCase(Loaded(kLibraryList)) == 0) return _T("*LIBL");
  if (entry.CompareNoCase(Loaded(kCurrentLibrary)) == 0) return _T("*CURLIB");
  return entry;
}

void ShowHelpTopic(DWORD topic) {
  if (CWinApp* app = AfxGetApp()) app->HtmlHelp(topic, HH_HELP_CONTEXT);
}

template <typename Control>
Control* ControlOf(const CWnd& dialog, int id) {
  return dynamic_cast<Control*>(dialog.GetDlgItem(id));
}

}  // namespace

BEGIN_MESSAGE_MAP(CZLSBrwsPrintFileDlg, CDialog)
  ON_BN_CLICKED(kFillButton, listPrinterFiles)
  ON_NOTIFY(LVN_ITEMCHANGED, kFileList, OnFileViewItemChanged)
  ON_BN_CLICKED(IDHELP, OnHelpButton)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

CZLSBrwsPrintFileDlg::CZLSBrwsPrintFileDlg(CString systemName, CWnd* parent)
    : CDialog(kTemplate, parent), systemName(std::move(systemName)) {}

CZLSBrwsPrintFileDlg::~CZLSBrwsPrintFileDlg() = default;

void CZLSBrwsPrintFileDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kFileList, fileView);
  // Exact, so a typed name that begins like a preset is not turned into the preset.
  DDX_CBStringExact(dx, kLibraryCombo, libraryEntry);
  DDX_CBStringExact(dx, kFileCombo, fileEntry);
}

BOOL CZLSBrwsPrintFileDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  PrepareEntries();
  PrepareFileView();
  ShowTitle();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  return TRUE;
}

void CZLSBrwsPrintFileDlg::PrepareEntries() {
  CComboBox* file = ControlOf<CComboBox>(*this, kFileCombo);
  CComboBox* library = ControlOf<CComboBox>(*this, kLibraryCombo);
  if (file == nullptr || library == nullptr) return;
  file->AddString(Loaded(kAnyFileName));
  file->SetCurSel(0);
  for (UINT preset : {kLibraryList, kAllLibraries, kCurrentLibrary}) {
    library->AddString(Loaded(preset));
  }
  library->SetCurSel(0);
  file->LimitText(kEntryCharacters);
  library->LimitText(kEntryCharacters);
}

void CZLSBrwsPrintFileDlg::PrepareFileView() {
  fileView.ModifyStyle(0, LVS_SHOWSELALWAYS);
  RECT client{};
  fileView.GetClientRect(&client);
  fileView.InsertColumn(0, _T(""), LVCFMT_LEFT, (client.right - client.left) / 2);
}

void CZLSBrwsPrintFileDlg::ShowTitle() {
  CString shown = systemName.Mid(1);
  shown.MakeLower();
  shown = systemName.Left(1) + shown;
  CString title;
  AfxFormatString1(title, Loaded(kTitle), shown);
  SetWindowText(title);
}

void CZLSBrwsPrintFileDlg::listPrinterFiles() {
  CWaitCursor wait;
  UpdateData(TRUE);
  fileView.DeleteAllItems();
  const CString file = Working(fileEntry);
  const CString library = Working(libraryEntry);
  {
    ScopedErrorHandle error;
    systemName.MakeUpper();
    FillFileView(library, file, error.get());
  }
  UpdateData(FALSE);
  fileView.SetFocus();
}

void CZLSBrwsPrintFileDlg::FillFileView(const CString& library, const CString& file,
                                        CoreErrorState* error) {
  ScopedObjectList list;
  if (OlCreateObjectList(systemName, OL_KIND_PRINTER_FILES, list.slot(), error) != 0) return;
  if (OlPrepareObjectList(list.get(), error) != 0) return;
  if (OlSetListFilter(list.get(), OL_KEY_LIBRARY, HostLibraryValue(library), error) != 0) return;
  const bool nameFilter = file.CompareNoCase(Loaded(kAnyFileName)) != 0;
  if (nameFilter && OlSetListFilter(list.get(), OL_KEY_PRINTER_FILE, file, error) != 0) return;
  if (OlOpenObjectList(list.get(), OL_OPEN_READ, error) != 0) {
    CString text;
    AfxFormatString1(text, Loaded(kCannotList), libraryEntry);
    ShowWarning(text);
    return;
  }
  ScopedOpenList open(list.get());
  DWORD count = 0;
  if (OlGetListSize(list.get(), &count, nullptr, error) != 0) return;
  if (count == 0) {
    CString text;
    if (nameFilter) {
      AfxFormatString2(text, Loaded(kNamedFileMissing), fileEntry, libraryEntry);
    } else {
      text = Loaded(kNoPrinterFiles);
    }
    ShowWarning(text);
    return;
  }
  for (DWORD index = 0; index < count; ++index) {
    // Rows read so far stay when a call fails; the library's reason is not shown.
    if (!AddRow(list.get(), static_cast<int>(index), error)) return;
  }
}

bool CZLSBrwsPrintFileDlg::AddRow(OlObjectList* list, int index, CoreErrorState* error) {
  ScopedListObject object;
  if (OlGetListObject(list, static_cast<DWORD>(index), object.slot(), error) != 0) return false;
  WCHAR file[kFileBuffer] = {};
  WCHAR library[kLibraryBuffer] = {};
  DWORD dataType = OL_TYPE_TEXT;
  DWORD needed = 0;
  if (OlGetObjectAttribute(object.get(), OL_KEY_PRINTER_FILE, file, kFileBuffer, &needed,
                           &dataType, error) != 0 ||
      OlGetObjectAttribute(object.get(), OL_KEY_LIBRARY, library, kLibraryBuffer, &needed,
                           &dataType, error) != 0) {
    return false;
  }
  CString row(library);
  row += _T("/");
  row += file;
  fileView.InsertItem(index, row);
  return true;
}

void CZLSBrwsPrintFileDlg::ShowWarning(const CString& text) const {
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

void CZLSBrwsPrintFileDlg::OnFileViewItemChanged(NMHDR* /*header*/, LRESULT* result) {
  UpdateData(TRUE);
  if (fileView.GetSelectedCount() > 0) {
    MakeDefault(IDOK, kFillButton);
  } else {
    MakeDefault(kFillButton, IDOK);
  }
  *result = 0;
}

// The default button is enabled and takes the focus; the other one is disabled.
void CZLSBrwsPrintFileDlg::MakeDefault(int defaultId, int otherId) {
  CWnd* other = GetDlgItem(otherId);
  CWnd* chosen = GetDlgItem(defaultId);
  if (other == nullptr || chosen == nullptr) return;
  other->PostMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  other->EnableWindow(FALSE);
  chosen->PostMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  SetDefID(static_cast<UINT>(defaultId));
  chosen->EnableWindow(TRUE);
  chosen->SetFocus();
}

void CZLSBrwsPrintFileDlg::OnOK() {
  const int row = fileView.GetNextItem(-1, LVNI_SELECTED);
  // Enter can reach OK while no row is chosen; there is then nothing to confirm.
  if (row < 0) return;
  selectedEntry = fileView.GetItemText(row, 0);
  const int slash = selectedEntry.Find(_T('/'));
  const CString library = slash < 0 ? selectedEntry : selectedEntry.Left(slash);
  const CString file = slash < 0 ? CString() : selectedEntry.Mid(slash + 1);
  libraryName = Trimmed(library, kEntryCharacters);
  fileName = Trimmed(file, kEntryCharacters);
  EndDialog(IDOK);
}

void CZLSBrwsPrintFileDlg::OnHelpButton() { ShowHelpTopic(kHelpTopic); }

BOOL CZLSBrwsPrintFileDlg::OnHelpInfo(HELPINFO* info) {
  if (info != nullptr && info->iContextType == HELPINFO_WINDOW) {
    ShowHelpTopic(static_cast<DWORD>(ControlIdOf(info)));
  }
  return TRUE;
}

// The id of the dialog's control the request is about: a combo box's edit asks for its combo
// box, whose id is the one with a topic.
int CZLSBrwsPrintFileDlg::ControlIdOf(const HELPINFO* info) const {
  HWND window = static_cast<HWND>(info->hItemHandle);
  while (window != nullptr && ::IsChild(m_hWnd, window) && ::GetParent(window) != m_hWnd) {
    window = ::GetParent(window);
  }
  if (window != nullptr && ::GetParent(window) == m_hWnd) return ::GetDlgCtrlID(window);
  return info->iCtrlId;
}
