// Plays the property sheet scenarios (tests/platform/sheets/SheetScenarios.h) against the real
// window manager and prints each transcript:
//   scenario <name>
//   <transcript lines>
//   end
// With arguments, only the scenarios they name. The test pages library is found beside the
// program.
#include <cstring>
#include <iostream>
#include <memory>

#include "platform/extras/TerminalPresenter.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Modules.h"
#include "tests/platform/sheets/SheetScenarios.h"

namespace {

// The presenter of this thread while the slot lives (a newer one takes over from an older).
class WindowsPresenterSlot : public sheettest::PresenterSlot {
 public:
  explicit WindowsPresenterSlot(std::istream* answers)
      : presenter_(answers != nullptr ? std::make_unique<win32::TerminalPresenter>(sheettest::ScenarioOutput(), *answers)
                                      : std::make_unique<win32::TerminalPresenter>(sheettest::ScenarioOutput())) {}
  win32::TerminalPresenter& presenter() override { return *presenter_; }

 private:
  std::unique_ptr<win32::TerminalPresenter> presenter_;
};

std::unique_ptr<sheettest::PresenterSlot> MakePresenter(std::istream* answers) {
  return std::make_unique<WindowsPresenterSlot>(answers);
}

bool Wanted(const char* name, int argc, char** argv) {
  if (argc < 2) return true;
  for (int at = 1; at < argc; ++at) {
    if (std::strcmp(argv[at], name) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  HMODULE library = LoadLibraryW(L"sendrel_testpages.dll");
  if (library == nullptr) {
    std::cerr << "sheet_scenarios: cannot load sendrel_testpages.dll (error " << GetLastError() << ")\n";
    return 2;
  }
  for (const auto* scenarios : {&sheettest::SheetScenarios(), &sheettest::WindowsPresenterScenarios()}) {
    for (const auto& scenario : *scenarios) {
      if (!Wanted(scenario.name, argc, argv)) continue;
      std::cout << "scenario " << scenario.name << '\n';
      for (const std::string& line : sheettest::PlayScenario(scenario, library, MakePresenter)) std::cout << line << '\n';
      std::cout << "end\n" << std::flush;
    }
  }
  FreeLibrary(library);
  return 0;
}
