#include "console/SessionsDialogScript.h"

#include "console/ConsoleSession.h"
#include "platform/extras/TerminalPresenter.h"

struct SessionsDialogScript::State {
  explicit State(ConsoleSession& session)
      : presenter(session.Presenter()), firstBox(presenter.boxTexts().size()) {}
  win32::TerminalPresenter& presenter;
  std::size_t firstBox;  // the presenter's boxes from before the script are not its
};

SessionsDialogScript::SessionsDialogScript(ConsoleSession& session)
    : state_(std::make_unique<State>(session)) {}

SessionsDialogScript::~SessionsDialogScript() = default;

void SessionsDialogScript::ScriptInput(Step step) { state_->presenter.ScriptInput(std::move(step)); }

bool SessionsDialogScript::ChooseFromMenu(UINT command, const std::function<bool()>& open) {
  win32::TerminalPresenter& presenter = state_->presenter;
  const std::size_t menusBefore = presenter.MenuChoices().size();
  presenter.ScriptMenuChoice(command);
  if (!open()) return false;
  // The presenter clicks the command once the menu is up; a menu that never opened leaves
  // nothing chosen.
  return presenter.MenuChoices().size() > menusBefore && presenter.MenuChoices().back() == command;
}

std::span<const win32::WideString> SessionsDialogScript::boxTexts() const {
  return std::span(state_->presenter.boxTexts()).subspan(state_->firstBox);
}
