// sendrel_terminal_demo: shows one of the terminal tests' dialogs (DemoDialogs.h) to a person at
// the terminal with the curses presenter, then says on standard output what the dialog left:
//   sendrel_terminal_demo order|sessions [--help-topics FILE] [--type-name TEXT]
// --type-name scripts typing the name into the order sheet before the keyboard is handed over.
// Without a terminal it exits with 2 and says why.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/Presenter.h"
#include "platform/extras/TextEdges.h"
#include "platform/terminal/CursesPresenter.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Prsht.h"
#include "tests/platform/terminal/DemoDialogs.h"
#include "tests/resources/TestPageIds.h"

namespace {

struct Options {
  std::string dialog;
  std::string helpTopics;
  std::string typedName;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  if (argc < 2) return false;
  options.dialog = argv[1];
  for (int at = 2; at + 1 < argc; at += 2) {
    if (std::strcmp(argv[at], "--help-topics") == 0) options.helpTopics = argv[at + 1];
    else if (std::strcmp(argv[at], "--type-name") == 0) options.typedName = argv[at + 1];
    else return false;
  }
  return (argc % 2) == 0 && (options.dialog == "order" || options.dialog == "sessions");
}

HINSTANCE Library(const char* path) { return LoadLibraryW(win32::Utf8ToUtf16(path).c_str()); }

terminaltest::DemoOutcome Run(const Options& options, win32::CursesPresenter& presenter) {
  if (options.dialog == "sessions") return terminaltest::RunSessionsWindow(Library(SENDREL_PRODUCT_RESOURCES));
  if (!options.typedName.empty()) {
    std::u16string name = win32::Utf8ToUtf16(options.typedName);
    presenter.ScriptInput([name](HWND sheet) {
      HWND page = PropSheet_GetCurrentPageHwnd(sheet);
      win32::HeadlessDriver::TypeText(GetDlgItem(page, IDC_TEST_NAME), name);
    });
  }
  return terminaltest::RunOrderSheet(Library(SENDREL_TEST_PAGES_LIBRARY));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: sendrel_terminal_demo order|sessions [--help-topics FILE] [--type-name TEXT]\n");
    return 1;
  }
  std::string error;
  std::unique_ptr<win32::CursesTerminal> terminal = win32::CursesTerminal::Open(error);
  if (terminal == nullptr) {
    std::fprintf(stderr, "sendrel_terminal_demo: %s\n", error.c_str());
    return 2;
  }
  auto owned = std::make_unique<win32::CursesPresenter>(std::move(terminal), win32::HelpTopics::Load(options.helpTopics));
  win32::CursesPresenter& presenter = *owned;
  auto previous = win32::SetPresenter(std::move(owned));
  terminaltest::DemoOutcome outcome = Run(options, presenter);
  win32::SetPresenter(std::move(previous));  // gives the terminal back
  std::printf("result=%ld\n", static_cast<long>(outcome.result));
  for (const std::string& line : outcome.lines) std::printf("%s\n", line.c_str());
  return 0;
}
