// The property sheet scenarios written once for both platforms: a person at a modal sheet of
// the two test pages (TestPages.h), scripted through the terminal presenter and acting only
// through the drivers. Each scenario leaves a transcript: the pages' journal, with what the
// person saw noted in between ("= <what> <value>"), every line the presenter wrote ("box| ...")
// and the sheet's result. Played by the Linux tests in process and by a Windows test program
// under the real comctl32; the two transcripts are compared scenario by scenario. Plain C++
// over the API, without a test framework.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/extras/TerminalPresenter.h"
#include "platform/win32/Modules.h"

namespace sheettest {

class ScenarioRun;

struct SheetScenario {
  const char* name;
  void (*play)(ScenarioRun& run);
  const char* answers = nullptr;  // what the person types at the boxes; null: nobody types
};

// Every scenario played on both platforms and compared, in a fixed order.
const std::vector<SheetScenario>& SheetScenarios();

// Scenarios of the Windows presenter alone: where our presenter gives up with PresenterError,
// which unwinds through our modal loop, the Windows one cannot throw through the real loop and
// closes the window instead, saying so.
const std::vector<SheetScenario>& WindowsPresenterScenarios();

// Where the presenter that plays the scenarios writes: each line it writes goes into the
// journal as "box| <line>", in order with the pages' entries.
std::ostream& ScenarioOutput();

// A terminal presenter made current for the platform, writing to ScenarioOutput(); it is
// current while the slot lives.
class PresenterSlot {
 public:
  virtual ~PresenterSlot() = default;
  virtual win32::TerminalPresenter& presenter() = 0;
};

// Makes the slot: a presenter that answers every box with its default button, or, given
// `answers`, one that reads a person's answers from it.
using PresenterMaker = std::function<std::unique_ptr<PresenterSlot>(std::istream* answers)>;

// Plays the scenario with the test pages of `library`, the person scripted through a presenter
// `makePresenter` makes, and returns its transcript.
std::vector<std::string> PlayScenario(const SheetScenario& scenario, HMODULE library,
                                      const PresenterMaker& makePresenter);

}  // namespace sheettest
