/*
 * Keeps a list of the top-level windows from the events it observes, and composes them into a grid
 * whenever a dialog, a menu or a help topic waits for the person. Each of those waits is a loop
 * that composes, shows the grid and blocks for one terminal event. Composing on every turn means a
 * resize needs no handling beyond another turn. Clicks are looked up in the grid that was just
 * shown, so they match what the person saw.
 */
#include "platform/terminal/CursesPresenter.h"

#include <algorithm>
#include <string>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/TextEdges.h"
#include "platform/terminal/HelpWindow.h"
#include "platform/terminal/MenuTracker.h"
#include "platform/terminal/TerminalKey.h"
#include "platform/win32/Help.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

bool IsTopLevel(const WindowEvent& event) { return (event.style & WS_CHILD) == 0; }

// The two viewers have command sets of their own, so the viewer decides which constants the
// command is compared with.
bool AsksForTopic(const HelpRequest& request) {
  if (request.viewer == HelpRequest::Viewer::kHtmlHelp) return request.command == HH_HELP_CONTEXT;
  return request.command == HELP_CONTEXT || request.command == HELP_CONTEXTPOPUP;
}

std::u16string Number(ULONG_PTR value) { return Utf8ToUtf16(std::to_string(value)); }

}  // namespace

CursesPresenter::CursesPresenter(std::unique_ptr<CursesTerminal> terminal, HelpTopics help,
                                 std::shared_ptr<ScriptedActions> script)
    : terminal_(std::move(terminal)), help_(std::move(help)), script_(std::move(script)) {}

void CursesPresenter::Observe(const WindowEvent& event) {
  auto known = std::find(windows_.begin(), windows_.end(), event.window);
  switch (event.kind) {
    case WindowEventKind::kCreated:
      // A handle is listed once at most, which the single erase on destruction relies on.
      if (IsTopLevel(event) && known == windows_.end()) windows_.push_back(event.window);
      break;
    case WindowEventKind::kDestroyed:
      if (known != windows_.end()) windows_.erase(known);
      break;
    // Rotating keeps the other windows in order: with A, B, C listed and B activated, the list
    // becomes A, C, B.
    case WindowEventKind::kActivated:
      // The active window comes to the top.
      if (known != windows_.end()) std::rotate(known, known + 1, windows_.end());
      break;
    default: break;
  }
}

ComposedScreen CursesPresenter::Compose(const MenuBarHighlight& highlight) const {
  return ComposeScreen(windows_, terminal_->columns(), terminal_->rows(), highlight);
}

TerminalEvent CursesPresenter::ShowAndRead(const CellGrid& grid) {
  terminal_->Show(grid);
  return terminal_->Read();
}

// Goes by the root ancestor, so a child control finds the placement of the top-level window it
// sits in.
const PlacedWindow* CursesPresenter::PlacementOf(const ComposedScreen& screen, HWND window) const {
  return screen.Find(GetAncestor(window, GA_ROOT) != nullptr ? GetAncestor(window, GA_ROOT) : window);
}

bool CursesPresenter::Click(const ComposedScreen& screen, const TerminalEvent& event) {
  CellTarget target = screen.grid.TargetAt(event.column, event.row);
  // No window owns this cell. The false result tells SupplyInput that the click gave no input, so
  // it goes on waiting.
  if (target.window == nullptr) return false;
  if (event.kind == TerminalEvent::Kind::kRightClick) return HeadlessDriver::RightClickAt(target.window, target.client);
  return HeadlessDriver::ClickAt(target.window, target.client);
}

void CursesPresenter::SupplyInput(const InputRequest& request) {
  // A scripted action counts as the input asked for, so nothing is drawn or read on that turn. A
  // request for a message box skips the script and leaves its actions queued.
  if (request.box == nullptr && request.window != nullptr && script_->PlayNext(request.window)) return;
  while (true) {
    ComposedScreen screen = Compose();
    TerminalEvent event = ShowAndRead(screen.grid);
    switch (event.kind) {
      case TerminalEvent::Kind::kResize: continue;
      case TerminalEvent::Kind::kClick:
      case TerminalEvent::Kind::kRightClick:
        if (!screen.tooSmall && Click(screen, event)) return;
        continue;
      case TerminalEvent::Kind::kKey:
        if (screen.tooSmall && !event.key.Is(VK_ESCAPE)) continue;
        DeliverKey(event.key);
        return;
    }
  }
}

int CursesPresenter::ShowMessageBox(const MessageBoxRequest& box) { return DefaultMessageBoxButton(box.style); }

void CursesPresenter::SupplyWindowInput(HWND window) { SupplyInput(InputRequest{window, nullptr}); }

UINT CursesPresenter::ChooseMenuItem(const TrackedMenuRequest& request) {
  ComposedScreen first = Compose();
  const PlacedWindow* owner = PlacementOf(first, request.owner);
  // Used as it is only for a pop-up menu whose owner has no placement: on a grid of 90 by 30 it
  // opens at column 30, row 10.
  MenuTracker tracker = MenuTracker::Popup(request.menu, first.grid.columns() / 3, first.grid.rows() / 3);
  if (request.menuBar) {
    tracker = MenuTracker::Bar(request.menu, owner != nullptr ? owner->menuBarItems : std::vector<CellRect>{},
                               request.mnemonic);
  } else if (owner != nullptr) {
    tracker = MenuTracker::Popup(request.menu, owner->mapping.Column(request.at.x), owner->mapping.Row(request.at.y));
  }
  while (tracker.state() == MenuTracker::State::kOpen) {
    // The highlighted bar item can change with each event handled, so it is asked of the tracker
    // anew for every drawing.
    ComposedScreen screen = Compose(request.menuBar ? MenuBarHighlight{request.owner, tracker.barItem()} : MenuBarHighlight{});
    tracker.Paint(screen.grid);
    TerminalEvent event = ShowAndRead(screen.grid);
    // A resize leaves the tracker's state alone; the next turn draws the menu on a grid of the new
    // size.
    if (event.kind != TerminalEvent::Kind::kResize) tracker.Handle(event);
  }
  return tracker.state() == MenuTracker::State::kChosen ? tracker.chosen() : 0;
}

void CursesPresenter::ShowTopic(const std::u16string& title, const std::u16string& text) {
  while (true) {
    ComposedScreen screen = Compose();
    PaintHelpWindow(screen.grid, title, text);
    TerminalEvent event = ShowAndRead(screen.grid);
    // A click anywhere closes the topic, while of the keys only Escape, Return and Space do.
    if (event.kind == TerminalEvent::Kind::kClick || event.kind == TerminalEvent::Kind::kRightClick) return;
    if (event.kind == TerminalEvent::Kind::kKey &&
        (event.key.Is(VK_ESCAPE) || event.key.Is(VK_RETURN) || event.key.Is(VK_SPACE))) {
      return;
    }
  }
}

void CursesPresenter::ShowHelp(const HelpRequest& request) {
  if (!AsksForTopic(request)) return;
  // Comes before the lookup, so that when the topics failed to load the person sees the reason,
  // not a message that this one topic is missing.
  if (!help_.error().empty()) {
    ShowTopic(u"not available", Utf8ToUtf16(help_.error()));
    return;
  }
  const HelpTopic* topic = help_.Find(static_cast<std::uint32_t>(request.data));
  if (topic == nullptr) {
    ShowTopic(u"topic " + Number(request.data), u"There is no help for this topic (" + Number(request.data) + u").");
    return;
  }
  ShowTopic(topic->title, topic->text);
}

}  // namespace win32
