/*
 * Plays a script and keeps a record. The script methods append to steps_, and Take hands out the
 * front step only if it is of the kind the current request wants, so a step of another kind holds
 * its place until its own request comes. Observe and the modal loop methods fill the records,
 * which the query methods read back. Windows are keyed by handle in windows_, while creationOrder_
 * keeps the order in which they were first seen.
 */
#include "platform/extras/HeadlessPresenter.h"

#include <algorithm>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/TextEdges.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

std::u16string MenuText(HMENU menu, int position) {
  // The first call asks for the length, which leaves out the terminator; the second fills the
  // buffer. "Open" gives 4, needs 5 characters, and is cut back to 4.
  int length = GetMenuStringW(menu, static_cast<UINT>(position), nullptr, 0, MF_BYPOSITION);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  text.resize(static_cast<std::size_t>(
      GetMenuStringW(menu, static_cast<UINT>(position), text.data(), length + 1, MF_BYPOSITION)));
  return text;
}

std::vector<TrackedMenuRecord::Item> MenuItems(HMENU menu) {
  std::vector<TrackedMenuRecord::Item> items;
  // The count is -1 for an invalid menu, which leaves the list empty.
  int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    TrackedMenuRecord::Item item;
    item.text = MenuText(menu, position);
    item.id = GetMenuItemID(menu, position);
    item.enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
    item.checked = (state & MF_CHECKED) != 0;
    item.separator = (state & MF_SEPARATOR) != 0;
    item.popup = (state & MF_POPUP) != 0;
    items.push_back(std::move(item));
  }
  return items;
}

// Whether a person can choose the command: an enabled command item of the menu or a submenu.
bool Choosable(HMENU menu, UINT command) {
  // The search by command also covers submenus, and gives -1 when no item has the command.
  UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR)) == 0;
}

std::string Describe(HWND window) {
  if (window == nullptr) return "no window";
  return "the window \"" + Utf16ToUtf8(ReadWindowText(window)) + "\"";
}

}  // namespace

bool RecordedWindow::enabled() const { return (style & WS_DISABLED) == 0; }
bool RecordedWindow::visible() const { return (style & WS_VISIBLE) != 0; }

// The step leaves the queue before the caller acts on it, so an action that opens another dialog
// finds the following step at the front.
std::optional<HeadlessPresenter::Step> HeadlessPresenter::Take(Step::Kind kind) {
  if (steps_.empty() || steps_.front().kind != kind) return std::nullopt;
  Step step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

void HeadlessPresenter::FailUnscripted(const std::string& what) const {
  throw PresenterError("headless presenter: " + what + " and the script has no step for it");
}

// Never fails for want of a script: if the front step is, say, an action, it stays queued and the
// box gets its default button.
int HeadlessPresenter::ShowMessageBox(const MessageBoxRequest& box) {
  if (auto step = Take(Step::Kind::kAnswer)) return step->answer;
  return DefaultMessageBoxButton(box.style);
}

void HeadlessPresenter::SupplyWindowInput(HWND window) {
  // The order of these two tests does not reorder the script, because both look at the same front
  // step.
  if (auto step = Take(Step::Kind::kAction)) {
    step->action(window);
    return;
  }
  if (auto step = Take(Step::Kind::kAnswer)) {
    // A button that is missing or does not accept the click ends the run here, as the dialog would
    // otherwise go on waiting.
    if (!HeadlessDriver::PressButton(window, step->answer)) {
      throw PresenterError("headless presenter: " + Describe(window) + " has no enabled button " +
                           std::to_string(step->answer) + " to press");
    }
    return;
  }
  // Cancelling twice in a row would wait for ever on a window that does not close on Escape.
  if (unscripted_ == Unscripted::kCancel && window != nullptr && window != cancelled_) {
    cancelled_ = window;
    // If the Escape is dropped, the window is treated as unscripted and fails below.
    if (HeadlessDriver::PressKey(VK_ESCAPE)) return;
  }
  FailUnscripted(Describe(window) + " waits for input");
}

UINT HeadlessPresenter::ChooseMenuItem(const TrackedMenuRequest& request) {
  // The items are read before any choice is made, while the menu is sure to exist. Each path below
  // stores the record before it returns or throws, so a failed choice can still be looked up, with
  // `chosen` left at 0.
  TrackedMenuRecord record{request, MenuItems(request.menu), 0};
  auto step = Take(Step::Kind::kMenu);
  if (!step) {
    menus_.push_back(record);
    if (unscripted_ == Unscripted::kCancel) return 0;
    FailUnscripted("a menu is tracked for " + Describe(request.owner));
  }
  // Command 0 dismisses the menu and needs no item.
  if (step->command != 0 && !Choosable(request.menu, step->command)) {
    menus_.push_back(record);
    throw PresenterError("headless presenter: the tracked menu has no enabled command " +
                         std::to_string(step->command));
  }
  record.chosen = step->command;
  menus_.push_back(record);
  return step->command;
}

void HeadlessPresenter::Observe(const WindowEvent& event) {
  // Stored before the null check, so a focus change to no window still shows in FocusChanges.
  events_.push_back(event);
  if (event.window == nullptr) return;
  auto [at, inserted] = windows_.try_emplace(event.window);
  RecordedWindow& window = at->second;
  // Only the first event of a handle adds it, so Windows lists it once.
  if (inserted) creationOrder_.push_back(event.window);
  window.handle = event.window;
  // The text, style and parent last seen are kept for a destroyed window.
  if (event.kind == WindowEventKind::kDestroyed) {
    window.destroyed = true;
    return;
  }
  if (event.kind == WindowEventKind::kFocusChanged || event.kind == WindowEventKind::kActivated) return;
  window.className = event.className;
  window.text = event.text;
  window.style = event.style;
  window.id = event.id;
  window.parent = event.parent;
}

void HeadlessPresenter::ShowHelp(const HelpRequest& request) { help_.push_back(request); }

void HeadlessPresenter::ModalLoopStarted(const InputRequest& request) {
  ModalRecord record;
  record.window = request.window;
  // The box is copied, so the record does not depend on the request living on.
  if (request.box != nullptr) record.box = *request.box;
  modals_.push_back(std::move(record));
}

void HeadlessPresenter::ModalLoopEnded(HWND window, INT_PTR result) {
  // Searched from the newest, because loops nest and the innermost ends first. Skipping ended
  // records matters when a handle is used again: the result goes to the open loop, not to an older
  // one.
  for (auto at = modals_.rbegin(); at != modals_.rend(); ++at) {
    if (at->window == window && !at->ended) {
      at->ended = true;
      at->result = result;
      return;
    }
  }
}

void HeadlessPresenter::ScriptAnswer(int answer) { steps_.push_back(Step{Step::Kind::kAnswer, answer, {}, 0}); }

void HeadlessPresenter::ScriptInput(Action action) {
  steps_.push_back(Step{Step::Kind::kAction, 0, std::move(action), 0});
}

void HeadlessPresenter::ScriptMenuChoice(UINT command) { steps_.push_back(Step{Step::Kind::kMenu, 0, {}, command}); }

// Rebuilt from modals_ on each call. A box whose loop has not ended yet is listed with answer 0.
const std::vector<MessageBoxRecord>& HeadlessPresenter::MessageBoxes() const {
  boxes_.clear();
  for (const ModalRecord& modal : modals_) {
    if (!modal.box) continue;
    boxes_.push_back({modal.box->owner, modal.box->text, modal.box->caption, modal.box->style,
                      static_cast<int>(modal.result), modal.window});
  }
  return boxes_;
}

// Points into the map, so it stays valid while other windows are added, until Clear.
const RecordedWindow* HeadlessPresenter::Window(HWND window) const {
  auto at = windows_.find(window);
  return at == windows_.end() ? nullptr : &at->second;
}

std::vector<RecordedWindow> HeadlessPresenter::Windows() const {
  std::vector<RecordedWindow> windows;
  // at() cannot throw here as long as Observe adds a handle to both containers and Clear empties
  // both.
  for (HWND handle : creationOrder_) windows.push_back(windows_.at(handle));
  return windows;
}

std::vector<HWND> HeadlessPresenter::FocusChanges() const {
  std::vector<HWND> focus;
  for (const WindowEvent& event : events_) {
    if (event.kind == WindowEventKind::kFocusChanged) focus.push_back(event.window);
  }
  return focus;
}

std::vector<HCURSOR> HeadlessPresenter::CursorChanges() const {
  std::vector<HCURSOR> cursors;
  for (const WindowEvent& event : events_) {
    if (event.kind == WindowEventKind::kCursorChanged) cursors.push_back(event.cursor);
  }
  return cursors;
}

void HeadlessPresenter::Clear() {
  // boxes_ is left out because MessageBoxes empties it before each use.
  steps_.clear();
  windows_.clear();
  creationOrder_.clear();
  events_.clear();
  modals_.clear();
  help_.clear();
  menus_.clear();
}

}  // namespace win32
