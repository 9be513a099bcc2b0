// The Windows terminal presenter at pop-up menus tracked over a sheet: each menu gets the next
// scripted choice, clicked as a person clicks it, or is dismissed. Prints one line per menu
// ("menu <what TrackPopupMenu returned>"), the presenter's lines ("box| ..."), and the choices
// it recorded ("chosen <command>...").
#include <iostream>

#include "platform/extras/TerminalPresenter.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Modules.h"
#include "platform/extras/HeadlessSheetDriver.h"
#include "tests/platform/sheets/SheetScenarios.h"
#include "tests/platform/sheets/TestPages.h"

namespace {

constexpr UINT kOpen = 100;
constexpr UINT kPrint = 101;
constexpr UINT kMissing = 999;

UINT TrackOrderMenu(HWND sheet) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kOpen, L"&Open");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, kPrint, L"&Print");
  RECT shown{};
  GetWindowRect(sheet, &shown);
  auto chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, shown.left + 40, shown.top + 40, 0, sheet, nullptr));
  DestroyMenu(menu);
  return chosen;
}

}  // namespace

int main() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  HMODULE library = LoadLibraryW(L"sendrel_testpages.dll");
  if (library == nullptr) {
    std::cerr << "presenter_menus: cannot load sendrel_testpages.dll (error " << GetLastError() << ")\n";
    return 2;
  }
  win32::TerminalPresenter presenter(sheettest::ScenarioOutput());
  presenter.ScriptMenuChoice(kPrint);
  presenter.ScriptMenuChoice(kMissing);
  presenter.ScriptInput([](HWND sheet) {
    for (int menu = 0; menu < 3; ++menu) sheettest::Journal().push_back("menu " + std::to_string(TrackOrderMenu(sheet)));
    win32::HeadlessSheetDriver::PressCancel(sheet);
  });
  sheettest::PageScript contact("Contact");
  sheettest::RunOrderSheet(library, {sheettest::TestPage(library, contact, IDD_TEST_CONTACT_PAGE)});
  sheettest::ScenarioOutput().flush();
  for (const std::string& line : sheettest::Journal()) {
    if (line.rfind("menu ", 0) == 0 || line.rfind("box| ", 0) == 0) std::cout << line << '\n';
  }
  std::cout << "chosen";
  for (UINT command : presenter.MenuChoices()) std::cout << ' ' << command;
  std::cout << '\n';
  FreeLibrary(library);
  return 0;
}
