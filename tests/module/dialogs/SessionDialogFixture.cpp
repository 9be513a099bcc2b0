/*
 * Drives the sessions dialog through the module's numbered exports, as a separate program would.
 * MakeList and MakeDialog allocate the storage themselves and have an exported constructor fill
 * it; Show then runs the dialog on it. The dialogs made are recorded, so that each is deleted
 * once, by Delete or by TearDown. Other helpers add and look up host sessions, or read the
 * dialog's controls by window messages while it is shown.
 */
#include "tests/module/dialogs/SessionDialogFixture.h"

#include <algorithm>
#include <new>

#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Window.h"
#include "tests/support/ListViewText.h"

namespace sessiontest {
namespace {

// The exported members as a console binds them: the object comes first.
using ListConstructor = void (*)(void* self, CString systemName, CString displayName);
using DialogConstructor = void (*)(void* self, CZLSActiveSessionList* list);
using ShowDialogFunction = int (*)(CZLSActiveSessionDialog* self);

constexpr const char* kEndSessionProgram = "QSYS/QZLSENSS";

}  // namespace

// Fills the array from its last byte back, taking the low eight bits each time. The identifier 258
// gives six zero bytes, then 1 and 2. The shifts work on an unsigned copy, so a negative
// identifier keeps its bit pattern: -1 gives eight bytes of 255.
std::array<std::uint8_t, 8> HostBytesOf(std::int64_t id) {
  std::array<std::uint8_t, 8> bytes{};
  auto bits = static_cast<std::uint64_t>(id);
  for (int index = 7; index >= 0; --index, bits >>= 8) {
    bytes[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(bits);
  }
  return bytes;
}

// The constructor is called as a plain function on raw storage, with the object as its first
// argument. Nothing is allocated when the export is not found, and the caller gets null.
CZLSActiveSessionList* SessionDialogFixture::MakeList(LPCWSTR system, LPCWSTR display) {
  auto construct = stack_.Export<ListConstructor>(83);
  if (construct == nullptr) return nullptr;
  void* storage = ::operator new(sizeof(CZLSActiveSessionList));
  construct(storage, CString(system), CString(display));
  return static_cast<CZLSActiveSessionList*>(storage);
}

void SessionDialogFixture::Append(CZLSActiveSessionList* list, std::int64_t id, LPCWSTR user,
                                  LPCWSTR workstation, LPCWSTR address) {
  // The item keeps the address of destroyed_, so it has to be destroyed while the fixture still
  // exists.
  list->AddTail(new CountedItem(id, user, workstation, address, &destroyed_));
}

CZLSActiveSessionDialog* SessionDialogFixture::MakeDialog(CZLSActiveSessionList* list) {
  auto construct = stack_.Export<DialogConstructor>(82);
  if (construct == nullptr) return nullptr;
  void* storage = ::operator new(sizeof(CZLSActiveSessionDialog));
  construct(storage, list);
  auto* dialog = static_cast<CZLSActiveSessionDialog*>(storage);
  dialogs_.push_back(dialog);
  return dialog;
}

int SessionDialogFixture::Show(CZLSActiveSessionDialog* dialog) {
  auto show = stack_.Export<ShowDialogFunction>(87);
  // -1 reports that the export was not found and no dialog was shown.
  return show != nullptr ? show(dialog) : -1;
}

void SessionDialogFixture::Delete(CZLSActiveSessionDialog* dialog) {
  // The dialog leaves the record before it is deleted; otherwise TearDown would delete it a second
  // time.
  dialogs_.erase(std::remove(dialogs_.begin(), dialogs_.end(), dialog), dialogs_.end());
  DeleteActiveSessionDialog(dialog);
}

// Runs before the members are destroyed, so the hosted module is still there when the remaining
// dialogs go.
void SessionDialogFixture::TearDown() {
  for (CZLSActiveSessionDialog* dialog : dialogs_) DeleteActiveSessionDialog(dialog);
  dialogs_.clear();
}

void SessionDialogFixture::AddHostSession(const char* system, std::int64_t id, const char* user) {
  simhost::Session session;
  session.id = HostBytesOf(id);
  session.user = user;
  session.workstationName = std::string("PC-") + user;
  session.workstationAddress = "192.0.2.77";
  // A failure here is fatal only to this helper: it returns, and the calling test goes on with the
  // failure recorded.
  ASSERT_TRUE(stack_.host().AddSession(system, session).ok());
}

bool SessionDialogFixture::HostHasSession(const char* system, std::int64_t id) {
  std::vector<simhost::Session> sessions;
  EXPECT_TRUE(stack_.host().ReadSessions(system, &sessions).ok());
  const auto bytes = HostBytesOf(id);
  return std::any_of(sessions.begin(), sessions.end(),
                     [&](const simhost::Session& session) { return session.id == bytes; });
}

// The third parameter of an end call holds the identifier. Calls of other programs and calls with
// fewer than three parameters are skipped, so the index 2 is always valid.
std::vector<std::vector<std::uint8_t>> SessionDialogFixture::EndCallIdentifiers() {
  std::vector<std::vector<std::uint8_t>> identifiers;
  for (const auto& request : stack_.log().requests) {
    if (request.program != kEndSessionProgram || request.parameters.size() < 3) continue;
    identifiers.emplace_back(request.parameters[2].data.begin(), request.parameters[2].data.end());
  }
  return identifiers;
}

void SessionDialogFixture::Command(HWND dialog, UINT command) {
  // The zero in the high word marks the command as coming from a menu. The call returns only after
  // the dialog has handled it, so a step can check the result on its next line.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

HWND SessionDialogFixture::SessionView(HWND dialog) { return GetDlgItem(dialog, kSessionView); }

std::vector<std::vector<std::u16string>> SessionDialogFixture::Rows(HWND dialog) {
  HWND list = SessionView(dialog);
  std::vector<std::vector<std::u16string>> rows;
  for (int row = 0; row < testsupport::ListRowCount(list); ++row) {
    std::vector<std::u16string> texts;
    for (int column = 0; column < 4; ++column) {
      texts.push_back(testsupport::ListCellText(list, row, column));
    }
    rows.push_back(std::move(texts));
  }
  return rows;
}

// Asks for column 0, 1, 2 and so on until the list view refuses one, so the number of columns need
// not be known. A column with an empty heading still counts.
std::vector<std::u16string> SessionDialogFixture::Headings(HWND dialog) {
  HWND list = SessionView(dialog);
  std::vector<std::u16string> headings;
  for (int column = 0;; ++column) {
    WCHAR text[128] = {};
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT;
    header.pszText = text;
    header.cchTextMax = 128;
    if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                      reinterpret_cast<LPARAM>(&header))) {
      break;
    }
    headings.emplace_back(text);
  }
  return headings;
}

std::vector<int> SessionDialogFixture::ColumnWidths(HWND dialog) {
  HWND list = SessionView(dialog);
  std::vector<int> widths;
  // The number of headings sets the limit, as a width alone would not tell where the columns end.
  for (std::size_t column = 0; column < Headings(dialog).size(); ++column) {
    widths.push_back(static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0)));
  }
  return widths;
}

std::vector<int> SessionDialogFixture::SelectedRows(HWND dialog) {
  HWND list = SessionView(dialog);
  std::vector<int> rows;
  // The search begins after the row it is given, so -1 makes it start at row 0. Each hit is the
  // start of the next search, which gives the rows in ascending order until -1 says there are no
  // more.
  for (int row = -1;
       (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row),
                                            LVNI_SELECTED))) != -1;) {
    rows.push_back(row);
  }
  return rows;
}

std::u16string SessionDialogFixture::HeaderLine(HWND dialog) {
  WCHAR text[256] = {};
  GetDlgItemTextW(dialog, kHeaderLine, text, 256);
  return text;
}

bool SessionDialogFixture::IsEndItemGreyed(HWND dialog) {
  // Looking the item up by command finds it inside a submenu too, wherever it stands there.
  return (GetMenuState(GetMenu(dialog), kEndSessions, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

}  // namespace sessiontest
