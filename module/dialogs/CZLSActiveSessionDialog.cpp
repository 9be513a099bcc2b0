/*
 * Shows a session list as table rows and ends the selected sessions on the host. DoModal leads to
 * OnInitDialog, which binds the controls, composes the header and fills the table. Each row
 * carries the address of its item's session identifier, so the list must outlive the rows. Menu
 * commands arrive through the message map; the end command reads the selection, calls the host
 * once per row with an identifier, and then deletes the rows that succeeded. The error record is
 * shared by successive calls and reflects only the latest one.
 */
#include "module/dialogs/CZLSActiveSessionDialog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/console/ConsoleStrings.h"
#include "module/dialogs/FormatListTime.h"
#include "module/dialogs/LeftToRightMarks.h"
#include "module/host/qzlsnssapis.h"
#include "platform/afx/AfxDDX.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateGuard.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"

namespace {

// The resource library's numbers: template, icon, controls, commands, strings and help topic.
constexpr UINT kTemplate = 108;
constexpr WORD kIcon = 9004;
constexpr int kSessionView = 10219;
constexpr int kHeaderLine = 10220;
constexpr UINT kEndSessions = 32804;
constexpr UINT kClose = 32805;
constexpr UINT kHelpTopics = 32806;
constexpr UINT kEndSelectedSessions = 32807;
constexpr UINT kHeaderString = 108;
constexpr UINT kFirstHeadingString = 109;
constexpr UINT kEndSessionString = 113;
constexpr DWORD kHelpTopic = 98342;
constexpr int kColumnCount = 4;

constexpr LPCWSTR kResourceLibrary = _T("HKRUMNSS.DLL");
// The selector that makes the host read the identifier as a session's.
constexpr LPCWSTR kSessionSelector = _T("*SESSID");

CString LoadedString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString DecimalText(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return CString::FromUtf8(digits.c_str());
}

// The host reads the identifier most significant byte first.
std::array<BYTE, 8> BigEndianBytes(std::int64_t value) {
  // The shifts work on an unsigned copy, so a negative identifier keeps its bit pattern. Filling
  // from the back, 258 becomes six zero bytes, then 1 and 2.
  auto bits = static_cast<std::uint64_t>(value);
  std::array<BYTE, 8> bytes{};
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    *byte = static_cast<BYTE>(bits & 0xFFu);
    bits >>= 8;
  }
  return bytes;
}

// The library's large icon, or null; the handle of the library is not kept.
HICON LoadDialogIcon() {
  HMODULE library = ::LoadLibraryW(kResourceLibrary);
  if (library == nullptr) return nullptr;
  HICON icon = ::LoadIconW(library, MAKEINTRESOURCEW(kIcon));
  ::FreeLibrary(library);
  return icon;
}

void ShowHelpTopic(DWORD topic) {
  CWinApp* app = AfxGetApp();
  // Without an application object the help request is silently dropped.
  if (app != nullptr) app->HtmlHelp(topic, HH_HELP_CONTEXT);
}

}  // namespace

// Two command numbers share one handler, so both end the selected sessions.
BEGIN_MESSAGE_MAP(CZLSActiveSessionDialog, CDialog)
  ON_COMMAND(kEndSessions, endSelectedSessions)
  ON_COMMAND(kEndSelectedSessions, endSelectedSessions)
  ON_COMMAND(kClose, closeWithOk)
  ON_COMMAND(kHelpTopics, showHelpTopics)
  ON_WM_HELPINFO()
  ON_NOTIFY(NM_RCLICK, kSessionView, showContextMenu)
  ON_NOTIFY(NM_CLICK, kSessionView, updateMenuBarState)
END_MESSAGE_MAP()

CZLSActiveSessionDialog::CZLSActiveSessionDialog(CZLSActiveSessionList* list)
    : CDialog(kTemplate, nullptr), sessionList(list) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
}

CZLSActiveSessionDialog::~CZLSActiveSessionDialog() {
  // The members go in the module's context, before the guard ends with this body.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  contextMenu.reset();
  lastEndError.reset();
  sessionList.reset();
}

int CZLSActiveSessionDialog::showDialog() {
  // The dialog template is looked up through the current module state, so the switch has to come
  // before DoModal.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return static_cast<int>(DoModal());
}

void CZLSActiveSessionDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kSessionView, sessionView);
  DDX_Text(dx, kHeaderLine, headerText);
}

BOOL CZLSActiveSessionDialog::OnInitDialog() {
  // The base call runs the first data exchange, which attaches sessionView to its control; columns
  // and rows can be inserted only after it.
  CDialog::OnInitDialog();
  if (HICON icon = LoadDialogIcon(); icon != nullptr) SetIcon(icon, TRUE);

  const CString displayName = sessionList ? sessionList->displayName : CString();
  const CString listTime = sessionList ? formatListTime(sessionList->creationTime) : CString();
  // The inserts travel as variable arguments, so plain text pointers are passed; the named strings
  // above keep them alive during the call.
  headerText.FormatMessage(LoadedString(kHeaderString), displayName.GetString(),
                           listTime.GetString());

  insertColumns();
  insertRows();
  // Sends headerText to the header line; the exchange in the base call ran before the text was
  // composed.
  UpdateData(FALSE);
  return TRUE;
}

void CZLSActiveSessionDialog::insertColumns() {
  RECT client{};
  sessionView.GetClientRect(&client);
  // Integer division may leave up to three pixels unused: a width of 642 gives four columns of
  // 160.
  const int width = (client.right - client.left) / kColumnCount;
  for (int column = 0; column < kColumnCount; ++column) {
    const CString heading = LoadedString(kFirstHeadingString + static_cast<UINT>(column));
    sessionView.InsertColumn(column, applyLeftToRightMarks(heading), LVCFMT_LEFT, width);
  }
}

void CZLSActiveSessionDialog::insertRows() {
  if (!sessionList) return;
  // The row index counts every node, null ones too; the view puts a row past its end last.
  int row = 0;
  for (POSITION position = sessionList->GetHeadPosition(); position != nullptr; ++row) {
    CZLSActiveSessionItem* item = sessionList->GetNext(position);
    if (item == nullptr) continue;
    // The returned index, not row, addresses the new row from here on. With a null second node the
    // third is inserted at 2, but lands at 1 in a view holding one row.
    const int inserted = sessionView.InsertItem(row, applyLeftToRightMarks(item->column1Text));
    if (inserted < 0) continue;
    sessionView.SetItemText(inserted, 1, applyLeftToRightMarks(item->column2Text));
    sessionView.SetItemText(inserted, 2, applyLeftToRightMarks(item->column3Text));
    sessionView.SetItemText(inserted, 3, applyLeftToRightMarks(DecimalText(item->sessionId)));
    // Stores an address, not the number, because item data is only pointer-sized and the
    // identifier has 64 bits. The item must not be deleted while its row exists.
    sessionView.SetItemData(inserted, reinterpret_cast<DWORD_PTR>(&item->sessionId));
  }
}

void CZLSActiveSessionDialog::endSelectedSessions() {
  // The selection is copied before anything else, so later deletions cannot disturb the walk
  // through it.
  std::vector<int> noted;
  for (POSITION position = sessionView.GetFirstSelectedItemPosition(); position != nullptr;) {
    noted.push_back(sessionView.GetNextSelectedItem(position));
  }
  // Ascending order here makes the reverse walk below delete from the highest row down. If rows 1,
  // 3 and 4 are selected and 3 fails, 4 goes first and then 1; the other way round, old row 4
  // would have moved to 3.
  std::sort(noted.begin(), noted.end());

  // Only rows of the view are removed later. The items stay in sessionList, so the addresses held
  // by the remaining rows stay valid, and another showDialog lists the ended sessions again.
  std::vector<int> ended;
  for (int row : noted) {
    const auto* sessionId = reinterpret_cast<const std::int64_t*>(sessionView.GetItemData(row));
    if (sessionId == nullptr) continue;
    const std::array<BYTE, 8> identifier = BigEndianBytes(*sessionId);
    // The record of an earlier failure goes before the call clears the pointer for its own.
    lastEndError.reset();
    EndSession(kSessionSelector, identifier.data(),
               sessionList ? sessionList->systemName.GetString() : _T(""), lastEndError.slot());
    // A failure does not stop the loop. Its record survives only until the next row's call, so
    // after several failures just the last call's outcome remains.
    if (!lastEndError.failed()) ended.push_back(row);
  }
  // From the bottom, so that the rows still to go keep their numbers.
  for (auto row = ended.rbegin(); row != ended.rend(); ++row) sessionView.DeleteItem(*row);
  UpdateData(FALSE);
}

void CZLSActiveSessionDialog::closeWithOk() { EndDialog(IDOK); }

void CZLSActiveSessionDialog::showHelpTopics() { ShowHelpTopic(kHelpTopic); }

BOOL CZLSActiveSessionDialog::OnHelpInfo(HELPINFO* info) {
  if (info != nullptr && info->iContextType == HELPINFO_WINDOW) {
    // The control's own number serves as the help topic; help requests from menus are ignored, yet
    // still reported as handled.
    ShowHelpTopic(static_cast<DWORD>(info->iCtrlId));
  }
  return TRUE;
}

void CZLSActiveSessionDialog::showContextMenu(NMHDR*, LRESULT* result) {
  if (result != nullptr) *result = 0;
  POINT cursor{};
  ::GetCursorPos(&cursor);
  // With nothing selected no menu appears, since its single command acts on the selection.
  if (sessionView.GetSelectedCount() == 0) return;
  // The menu is built at first use and kept for later clicks. It is stored only once
  // CreatePopupMenu has succeeded, so a failure is retried at the next right click.
  if (!contextMenu) {
    auto menu = std::make_unique<CMenu>();
    if (!menu->CreatePopupMenu()) return;
    menu->AppendMenu(MF_STRING, kEndSessions, ConsoleLoadString(kEndSessionString));
    contextMenu = std::move(menu);
  }
  // The dialog is the menu's owner, so a choice comes back as a command message and reaches
  // endSelectedSessions through the message map.
  contextMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, this);
}

void CZLSActiveSessionDialog::updateMenuBarState(NMHDR*, LRESULT* result) {
  if (result != nullptr) *result = 0;
  CMenu* bar = GetMenu();
  if (bar == nullptr) return;
  // Greying is only a hint to the user: endSelectedSessions with an empty selection makes no host
  // call and deletes nothing.
  const UINT state = sessionView.GetSelectedCount() > 0 ? MF_ENABLED : MF_GRAYED;
  bar->EnableMenuItem(kEndSessions, MF_BYCOMMAND | state);
}
