// The presenter for a person at a terminal: it draws the windows with ncurses (ScreenComposer.h)
// and turns what the person does into the input the same keys and clicks cause on Windows
// (TerminalKey.h), so the window system's dialog manager, controls and property sheets react
// as they would there. Each time a loop waits for input the screen is drawn afresh and one key
// or click is handled; a resize redraws, and while the terminal is too small for the dialog
// only Escape is taken. Message boxes are windows like any other, answered by the person.
// Menus (pop-up menus and a dialog's menu bar) are worked as the system's menu loop lets a
// person (MenuTracker.h); help requests show their topic in a window (HelpTopics.h).
//
// A console command may script what a person would type first (ScriptInput): each time a
// dialog waits for input the next scripted action acts on it, and only then does the keyboard
// go to the person.
#pragma once

#include <memory>
#include <vector>

#include "platform/extras/Presenter.h"
#include "platform/extras/ScriptedActions.h"
#include "platform/terminal/CursesTerminal.h"
#include "platform/terminal/HelpTopics.h"
#include "platform/terminal/ScreenComposer.h"

namespace win32 {

class CursesPresenter : public Presenter {
 public:
  using Action = ScriptedActions::Action;

  // `script` is the queue of scripted actions; one shared with another presenter lets what was
  // scripted there play here first.
  CursesPresenter(std::unique_ptr<CursesTerminal> terminal, HelpTopics help,
                  std::shared_ptr<ScriptedActions> script = std::make_shared<ScriptedActions>());

  // Queues an action for the next dialog that waits for input.
  void ScriptInput(Action action) { script_->Add(std::move(action)); }
  // Drops the actions not taken yet.
  void ClearScript() { script_->Clear(); }
  std::size_t PendingActions() const { return script_->Pending(); }

  void Observe(const WindowEvent& event) override;
  void SupplyInput(const InputRequest& request) override;
  // Boxes are drawn and answered as windows; asked directly, the default button.
  int ShowMessageBox(const MessageBoxRequest& box) override;
  void SupplyWindowInput(HWND window) override;
  UINT ChooseMenuItem(const TrackedMenuRequest& request) override;
  void ShowHelp(const HelpRequest& request) override;

 private:
  ComposedScreen Compose(const MenuBarHighlight& highlight = {}) const;
  TerminalEvent ShowAndRead(const CellGrid& grid);
  bool Click(const ComposedScreen& screen, const TerminalEvent& event);
  const PlacedWindow* PlacementOf(const ComposedScreen& screen, HWND window) const;
  void ShowTopic(const std::u16string& title, const std::u16string& text);

  std::unique_ptr<CursesTerminal> terminal_;
  HelpTopics help_;
  std::shared_ptr<ScriptedActions> script_;
  std::vector<HWND> windows_;  // the top-level windows, bottom to top
};

}  // namespace win32
