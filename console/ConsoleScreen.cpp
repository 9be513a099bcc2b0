/*
 * Works a keyboard-driven list that stands for one of two views: the systems while system_ is
 * empty, or the shares of *system_ once it is set. Run fills the first view and pumps messages;
 * ListProcedure sees the list's keys first and hands them to OnKey and OnCharacter, which choose
 * an action. An action runs its command through RunWork, which turns status, error text or
 * exception into one sentence, then reloads the shares and puts that sentence on the message line.
 * rows_ mirrors the list row for row, so a selection index leads back to the real name.
 */
#include "console/ConsoleScreen.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "console/CommandRegistry.h"
#include "console/ConsoleScreenPlatform.h"
#include "console/ConsoleSession.h"
#include "console/FileShareChanges.h"
#include "console/FileShareCommands.h"
#include "console/LoadedShares.h"
#include "console/PrintShareChanges.h"
#include "console/PrintShareCommands.h"
#include "console/QualifiedName.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace {

// Layout and ScreenProcedure are static and find the controls by these ids, so the ids must stay
// distinct within the window.
constexpr int kListId = 1;
constexpr int kMessageId = 2;
constexpr int kKeysId = 3;

// 96 columns by 26 rows of client area: the list, a line for what was said and two of keys.
constexpr int kClientColumns = 96;
constexpr int kClientRows = 26;
// One line for the message, one left blank and two for the keys; Layout places the controls to
// match.
constexpr int kLinesBelowList = 4;

constexpr const char* kSystemKeys = "Enter: the system's shares   R: reload   Q or Esc: quit";
// The line break makes this two lines, which is why Layout gives the keys control a height of two
// cells.
constexpr const char* kShareKeys =
    "Enter: properties   N: new file share   P: new print share   Del: remove   S: sessions\n"
    "R: reload   Esc: back to the systems   Q: quit";

// The control starts without a size and gets its place from Layout. For a child window the menu
// parameter carries the control's id.
HWND MakeStatic(HWND parent, int id) {
  HWND text = CreateWindowExW(0, _T("Static"), _T(""), WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                              nullptr);
  consolescreen::DressControl(text);
  return text;
}

// A control that does not exist yet is skipped, as a size message can arrive while the window is
// still being created. Sizes are held at zero or more, because a very small window makes Layout's
// subtractions negative.
void Place(HWND control, int left, int top, int width, int height) {
  if (control == nullptr) return;
  MoveWindow(control, left, top, std::max(width, 0), std::max(height, 0), TRUE);
}

void SetText(HWND window, const std::string& text) {
  SetWindowTextW(window, win32::Utf8ToUtf16(text).c_str());
}

// The last line a command wrote, without the console's name in front.
std::string LastLine(const std::string& written) {
  std::string text = written;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // For "sendrel-admin: a\nsendrel-admin: b\n" the trailing newline is already gone, the text up
  // to the remaining one is cut, and then the prefix, which leaves "b". Empty input stays empty.
  const auto newline = text.rfind('\n');
  if (newline != std::string::npos) text.erase(0, newline + 1);
  constexpr std::string_view kName = "sendrel-admin: ";
  if (text.starts_with(kName)) text.erase(0, kName.size());
  return text;
}

std::string Utf8(const CString& text) { return text.ToUtf8(); }

}  // namespace

// The list view's class is registered already: the session does that for every command.
ConsoleScreen::ConsoleScreen(ConsoleSession& session) : session_(session) {
  window_ = consolescreen::CreateScreenWindow(&ConsoleScreen::ScreenProcedure, kClientColumns,
                                              kClientRows);
  if (window_ == nullptr) throw std::runtime_error("the console's window cannot be made");
  list_.emplace(window_, kListId, RECT{});
  consolescreen::DressControl(list_->window());
  message_ = MakeStatic(window_, kMessageId);
  keys_ = MakeStatic(window_, kKeysId);
  // The controls were made after the window and with empty rectangles, so they are placed here
  // instead of waiting for the next WM_SIZE.
  Layout(window_);
  // The list view has the focus, so the screen's keys reach it first.
  SetWindowLongPtrW(list_->window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The user data must be set before this swap, because ListProcedure takes the screen from it
  // without a check. The old procedure is kept for the messages the screen does not take.
  listProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      list_->window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ConsoleScreen::ListProcedure)));
}

ConsoleScreen::~ConsoleScreen() {
  // This destroys the child controls as well. Messages the list gets while it goes still pass
  // through ListProcedure, so the window must go while the members are alive.
  if (window_ != nullptr) DestroyWindow(window_);
}

void ConsoleScreen::Run(const std::optional<std::string>& system) {
  if (system) {
    ShowShares(*system);
  } else {
    ShowSystems();
  }
  SetActiveWindow(window_);
  SetFocus(list_->window());
  MSG message{};
  // PostQuitMessage makes GetMessageW return 0 and ends the loop; an error returns -1 and ends it
  // too.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Needs no ConsoleScreen object, so it can already serve the messages sent while
// CreateScreenWindow runs.
LRESULT CALLBACK ConsoleScreen::ScreenProcedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout(window);
      return 0;
    case WM_SETFOCUS:
      // Activating the window gives it the focus; the keys are the list's to take.
      if (HWND list = GetDlgItem(window, kListId)) SetFocus(list);
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);  // the screen destroys its window when Run returns
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// The list fills the window but for the lines below it, which keep a cell's margin at the sides.
void ConsoleScreen::Layout(HWND window) {
  const consolescreen::Cell cell = consolescreen::ScreenCell();
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right - client.left;
  // With cells of 7 by 16 pixels and a client area of 672 by 416, below is 416 - 64 = 352, or 22
  // rows of list. The message then sits at 352 and the keys at 384, both 658 wide.
  const int below = client.bottom - kLinesBelowList * cell.height;
  Place(GetDlgItem(window, kListId), 0, 0, width, below);
  Place(GetDlgItem(window, kMessageId), cell.width, below, width - 2 * cell.width, cell.height);
  Place(GetDlgItem(window, kKeysId), cell.width, below + 2 * cell.height, width - 2 * cell.width,
        2 * cell.height);
}

LRESULT CALLBACK ConsoleScreen::ListProcedure(HWND list, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  auto* screen = reinterpret_cast<ConsoleScreen*>(GetWindowLongPtrW(list, GWLP_USERDATA));
  // A key the screen takes ends here and the list view does not see it. Arrows and other keys fall
  // through, so moving the selection stays the list view's work.
  if (message == WM_KEYDOWN && screen->OnKey(wParam)) return 0;
  if (message == WM_CHAR && screen->OnCharacter(static_cast<WCHAR>(wParam))) return 0;
  return CallWindowProcW(screen->listProcedure_, list, message, wParam, lParam);
}

bool ConsoleScreen::OnKey(WPARAM key) {
  switch (key) {
    case VK_RETURN:
      OpenSelected();
      return true;
    case VK_DELETE:
      // Among the systems Delete is swallowed without effect. RemoveSelected reads *system_, so it
      // may run only while shares are shown.
      if (system_) RemoveSelected();
      return true;
    case VK_ESCAPE:
      if (system_) {
        ShowSystems(*system_);
      } else {
        PostQuitMessage(0);
      }
      return true;
    default:
      return false;
  }
}

bool ConsoleScreen::OnCharacter(WCHAR character) {
  switch (character) {
    case _T('q'): case _T('Q'): PostQuitMessage(0); return true;
    case _T('r'): case _T('R'): Reload(); return true;
    default: break;
  }
  // The keys below act on a system, and NewShare and OpenSessions read *system_ unchecked, so this
  // test must come before them.
  if (!system_) return false;
  switch (character) {
    case _T('n'): case _T('N'): NewShare(false); return true;
    case _T('p'): case _T('P'): NewShare(true); return true;
    case _T('s'): case _T('S'): OpenSessions(); return true;
    default: return false;
  }
}

void ConsoleScreen::ShowSystems(const std::string& select) {
  system_.reset();
  SetWindowTextW(window_, _T("sendrel-admin: systems"));
  const consolescreen::Systems systems = consolescreen::ListSystems(session_);
  rows_.clear();
  std::vector<std::vector<std::string>> texts;
  int keep = 0;
  for (const std::vector<std::string>& system : systems.rows) {
    if (system.front() == select) keep = static_cast<int>(rows_.size());
    // The row keeps the name as the host or settings gave it, for use in commands, while the list
    // gets the TerminalText form.
    rows_.push_back(Row{system.front(), false});
    std::vector<std::string> shown;
    for (const std::string& text : system) shown.push_back(win32::TerminalText(text));
    texts.push_back(std::move(shown));
  }
  list_->SetColumns(systems.columns);
  list_->SetRows(texts, keep);
  SetText(keys_, kSystemKeys);
  Say(systems.problem ? "the systems cannot be listed: " + *systems.problem
                      : std::to_string(systems.rows.size()) + " systems");
}

void ConsoleScreen::ShowShares(const std::string& system, const std::string& select) {
  system_ = system;
  SetText(window_, "sendrel-admin: shares of " + win32::TerminalText(system));
  const int cell = consolescreen::ScreenCell().width;
  // The widths add up to 95 cells, one less than the 96 columns the window opens with.
  list_->SetColumns({{"Share", 14 * cell},
                     {"Kind", 7 * cell},
                     {"Path or output queue", 34 * cell},
                     {"Description", 40 * cell}});
  SetText(keys_, kShareKeys);
  rows_.clear();
  std::ostringstream why;
  LoadedShares shares(session_, system);
  // On failure rows_ is already empty, so Enter and Delete find no row, but system_ stays set and
  // reloading or going back still works.
  if (!shares.Load(why)) {
    list_->SetRows({});
    Say("the shares of " + win32::TerminalText(system) + " cannot be loaded: " +
        win32::TerminalText(LastLine(why.str())));
    return;
  }
  std::vector<std::vector<std::string>> texts;
  int keep = 0;
  // File shares, kind 0, come before print shares, kind 1.
  for (bool print : {false, true}) {
    for (int index = 0; index < shares.Count(print ? 1 : 0); ++index) {
      const ShareData* share = shares.Share(print ? 1 : 0, index);
      // Skipping happens before both rows_ and texts grow, which keeps their indexes equal.
      if (share == nullptr) continue;
      const std::string name = Utf8(CString(share->shareName));
      // Names are compared without regard to case. If several match, the last one is selected; if
      // none does, keep stays 0, the first row.
      if (CString(share->shareName).CompareNoCase(CString::FromUtf8(select)) == 0) {
        keep = static_cast<int>(rows_.size());
      }
      rows_.push_back(Row{name, print});
      // A print share's location is converted from the host's form to its written one; a file
      // share's path is shown as stored.
      const std::string location = print ? QualifiedNameFromHost(share->location).Written()
                                         : Utf8(CString(share->location));
      texts.push_back({win32::TerminalText(name), print ? "print" : "file",
                       win32::TerminalText(location),
                       win32::TerminalText(Utf8(CString(share->description)))});
    }
  }
  list_->SetRows(texts, keep);
  Say(std::to_string(shares.Count(0)) + " file shares, " + std::to_string(shares.Count(1)) +
      " print shares");
}

void ConsoleScreen::Reload() {
  const Row* row = SelectedRow();
  // The name is copied because showing the list again clears rows_, which holds the row.
  const std::string keep = row != nullptr ? row->name : std::string();
  if (system_) {
    ShowShares(*system_, keep);
  } else {
    ShowSystems(keep);
  }
}

// Null when nothing is selected or the index lies past rows_. The pointer holds only until rows_
// next changes.
const ConsoleScreen::Row* ConsoleScreen::SelectedRow() const {
  std::optional<int> selected = list_->Selected();
  if (!selected || *selected >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(*selected)];
}

void ConsoleScreen::OpenSelected() {
  const Row* row = SelectedRow();
  if (row == nullptr) return;
  if (!system_) {
    ShowShares(row->name);
    return;
  }
  const std::string name = row->name;
  const std::string said = RunStepAside(
      ConsoleCommand({"share", "show", *system_, name, "--interactive"}), "share " + name + ": OK");
  // Reload first, then speak: ShowShares writes its own share count or load error on the message
  // line, and Say replaces it with the outcome of the action.
  ShowShares(*system_, name);
  Say(said);
}

void ConsoleScreen::NewShare(bool printShare) {
  const std::string system = *system_;
  const std::string said = RunStepAside(
      [&](CommandContext& context) {
        // Both calls start from an empty set of changes. No row need be selected, so a share can
        // be added to an empty list.
        return printShare ? AddPrintShare(context, system, {}, PrintShareChanges{}, true)
                          : AddFileShare(context, system, {}, FileShareChanges{}, true);
      },
      printShare ? "the new print share was added" : "the new file share was added");
  // No name is passed to select, so the reloaded list starts at its first row.
  ShowShares(system);
  Say(said);
}

void ConsoleScreen::RemoveSelected() {
  const Row* row = SelectedRow();
  if (row == nullptr) return;
  const std::string name = row->name;
  const win32::WideString question = win32::Utf8ToUtf16("Remove share " + name + " from system " +
                                                     *system_ + "?");
  const int answer =
      MessageBoxW(window_, question.c_str(), _T("Remove Share"), MB_YESNO | MB_ICONQUESTION);
  // An answer other than Yes, a failed box included, keeps the share and leaves the list as it is.
  if (answer != IDYES) {
    Say("share " + name + " was kept");
    return;
  }
  const std::string system = *system_;
  // The command opens no window of its own, so the screen stays visible while it runs.
  const std::string said =
      RunWork(ConsoleCommand({"share", "remove", system, name}), "share " + name + " was removed");
  ShowShares(system);
  Say(said);
}

void ConsoleScreen::OpenSessions() {
  const std::string system = *system_;
  const std::string said =
      RunStepAside(ConsoleCommand({"sessions", system, "--interactive"}),
                   "the sessions dialog was closed");
  ShowShares(system);
  Say(said);
}

std::function<int(CommandContext&)> ConsoleScreen::ConsoleCommand(
    std::vector<std::string> words) {
  // The first word must name a registered command, as the result of Find is used directly; the
  // rest become its arguments. The streams and session are passed on from the caller's context, so
  // error text lands where RunWork reads it.
  return [words = std::move(words)](CommandContext& context) {
    const Command* command = CommandRegistry::Instance().Find(words.front());
    std::vector<std::string> args(words.begin() + 1, words.end());
    CommandContext withArgs{args, context.in, context.out, context.err, context.session};
    return command->run(withArgs);
  };
}

std::string ConsoleScreen::RunWork(const std::function<int(CommandContext&)>& work,
                                   const std::string& done) {
  // The command gets an empty input, so a read meets the end at once, and what it writes to out is
  // not shown.
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context{{}, in, out, err, session_};
  // Starts as failed so that work which throws is not reported as done.
  int status = kExitFailed;
  try {
    status = work(context);
  } catch (const std::exception& error) {
    // The exception's text goes last into err, where LastLine picks it up, and the message loop
    // carries on.
    err << error.what() << '\n';
  }
  if (status == kExitOk) return done;
  const std::string said = LastLine(err.str());
  // Work can end without success and without an error line, and this gives the person a message
  // even then.
  return said.empty() ? "nothing was done" : win32::TerminalText(said);
}

std::string ConsoleScreen::RunStepAside(const std::function<int(CommandContext&)>& work,
                                        const std::string& done) {
  ShowWindow(window_, SW_HIDE);
  const std::string said = RunWork(work, done);
  // Reached after failed work too, since RunWork turns standard exceptions into text. Hiding the
  // window gave up activation and focus, and without the focus the list would get no keys.
  ShowWindow(window_, SW_SHOW);
  SetActiveWindow(window_);
  SetFocus(list_->window());
  return said;
}

void ConsoleScreen::Say(const std::string& text) { SetText(message_, text); }
