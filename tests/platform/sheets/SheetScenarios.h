// The property sheet scenarios written once for both platforms: a person at a modal sheet of
// the two test pages (TestPages.h), scripted through the terminal presenter and acting only
// through the drivers. Each scenario leaves a transcript: the pages' journal, with what the
// person saw noted in between ("= <what> <value>"), every line the presenter wrote ("box| ...")
// and the sheet's result. Played by the Linux tests in process and by a Windows test program
// under the real comctl32; the two transcripts are compared scenario by scenario. Plain C++
// over the API, without a test framework.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/extras/TerminalPresenter.h"
#include "platform/win32/Modules.h"

namespace sheettest {

class ScenarioRun;

struct SheetScenario {
  const char* name;
  void (*play)(ScenarioRun& run);
};

// Every scenario, in a fixed order.
const std::vector<SheetScenario>& SheetScenarios();

// Where the presenter that plays the scenarios writes: each line it writes goes into the
// journal as "box| <line>", in order with the pages' entries.
std::ostream& ScenarioOutput();

// Plays the scenario with the test pages of `library`, the person scripted through
// `presenter` (which writes to ScenarioOutput()), and returns its transcript.
std::vector<std::string> PlayScenario(const SheetScenario& scenario, HMODULE library,
                                      win32::TerminalPresenter& presenter);

}  // namespace sheettest
