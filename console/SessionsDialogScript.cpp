/*
 * Keeps a ScriptedDialogPresenter in place over the presenter that was current at construction,
 * for as long as the script lives, and hands steps and menu choices to it.
 */
#include "console/SessionsDialogScript.h"

#include "console/ScriptedDialogPresenter.h"
#include "platform/extras/PresenterScope.h"

struct SessionsDialogScript::State {
  win32::PresenterScope<ScriptedDialogPresenter> scope{win32::CurrentPresenter()};
};

SessionsDialogScript::SessionsDialogScript(ConsoleSession&) : state_(std::make_unique<State>()) {}

SessionsDialogScript::~SessionsDialogScript() = default;

void SessionsDialogScript::ScriptInput(Step step) { state_->scope->ScriptInput(std::move(step)); }

bool SessionsDialogScript::ChooseFromMenu(UINT command, const std::function<bool()>& open) {
  ScriptedDialogPresenter& presenter = state_->scope.presenter();
  // Counted beforehand so that an earlier menu with the same command cannot pass for this one:
  // after 2 menus, success needs a third.
  const std::size_t menusBefore = presenter.TrackedMenus().size();
  // The choice must be waiting before open runs, since the menu is tracked during that call.
  presenter.ScriptMenuChoice(command);
  if (!open()) return false;
  // The choice is taken only when a menu was tracked; a choice left over means none opened.
  return presenter.TrackedMenus().size() > menusBefore &&
         presenter.TrackedMenus().back().chosen == command;
}

std::span<const win32::WideString> SessionsDialogScript::boxTexts() const {
  return state_->scope->boxTexts();
}
