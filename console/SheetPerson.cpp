#include "console/SheetPerson.h"

#include <ostream>
#include <utility>

#include "console/Command.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/extras/TerminalText.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"

using win32::HeadlessSheetDriver;

SheetPerson::SheetPerson(bool reading, win32::TerminalPresenter& presenter)
    : reading_(reading), presenter_(presenter) {}

bool SheetPerson::boxShown() const { return presenter_.boxesShown() != boxesBefore_; }

bool SheetPerson::Step(bool done, const std::string& problem) {
  if (!done && problem_.empty() && !boxShown()) problem_ = problem;
  return problem_.empty() && !boxShown();
}

void SheetPerson::Act(HWND sheet) {
  boxesBefore_ = presenter_.boxesShown();
  if (handsOver_) {
    if (!Prepare(sheet)) {
      HeadlessSheetDriver::PressCancel(sheet);
      return;
    }
    // The person starts at the top of the page, as on a sheet just opened, whatever was typed.
    HWND page = HeadlessSheetDriver::CurrentPage(sheet);
    if (HWND first = GetNextDlgTabItem(page, nullptr, FALSE)) {
      SendMessageW(page, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    }
    return;
  }
  if (reading_) {
    Read(sheet);
    HeadlessSheetDriver::PressCancel(sheet);
    return;
  }
  if (!Fill(sheet)) {
    HeadlessSheetDriver::PressCancel(sheet);
    return;
  }
  // The sheet closes once its pages took OK; when it waits for input again, they refused it (a
  // page's warning or the host's messages, shown as boxes, say why).
  presenter_.ScriptInput([this](HWND stillOpen) {
    Step(false, "the pages did not take OK");
    HeadlessSheetDriver::PressCancel(stillOpen);
  });
  HeadlessSheetDriver::PressOk(sheet);
}

bool SheetPerson::ShowPage(HWND sheet, int index, const std::string& problem) {
  HeadlessSheetDriver::SwitchToPage(sheet, index);
  return Step(HeadlessSheetDriver::CurrentPageIndex(sheet) == index, problem);
}

bool SheetPerson::InDialog(const std::function<bool()>& open,
                           std::function<void(HWND dialog)> inDialog) {
  bool shown = false;
  presenter_.ScriptInput([&shown, act = std::move(inDialog)](HWND dialog) {
    shown = true;
    act(dialog);
  });
  const bool opened = open();
  if (!shown) presenter_.ClearScript();
  return opened;
}

namespace {

int Failed(const std::string& what, const std::string& why, std::ostream& err) {
  err << "sendrel-admin: " << win32::TerminalText(what) << ": " << win32::TerminalText(why) << '\n';
  return kExitFailed;
}

}  // namespace

int SheetOutcome(const SheetPerson& person, const std::string& what, std::ostream& err) {
  if (!person.problem().empty()) return Failed(what, person.problem(), err);
  if (person.handsOver()) return person.Accepted() ? kExitOk : Failed(what, "cancelled", err);
  // A page's warning or the host's messages have been printed as they were shown.
  return person.boxShown() ? kExitFailed : kExitOk;
}
