// The console for people (`ui`): one window of the console's own, with a list view of the
// systems (the simulated host's on Linux, those with connection settings on Windows:
// ConsoleScreenPlatform.h) and then of one system's file shares and print shares as the
// module's share lists load them, a line for what the last action said and a status line that
// names the keys. The keys run the console's own commands handed over to the person (their
// --interactive form): the share's sheet (after the share lookup), a new file or print share's
// sheet, removing a share after a confirmation box, the sessions dialog, and reloading. While a
// sheet or dialog is open the screen steps aside, so the sheet has the whole terminal (on Linux)
// or the person's attention (on Windows).
//
// REQUIRES: a person's presenter is current (InteractiveTerminal.h) while Run runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/Command.h"
#include "console/ScreenListView.h"
#include "platform/win32/WindowTypes.h"

class ConsoleSession;

class ConsoleScreen {
 public:
  explicit ConsoleScreen(ConsoleSession& session);
  ~ConsoleScreen();
  ConsoleScreen(const ConsoleScreen&) = delete;
  ConsoleScreen& operator=(const ConsoleScreen&) = delete;

  // Shows the systems, or the shares of `system`, and works the keys until the person quits.
  void Run(const std::optional<std::string>& system);

 private:
  // One row of the list: a system, or a share of the shown system.
  struct Row {
    std::string name;
    bool printShare = false;
  };

  // The window's own: lays the controls out when it is sized and quits when it is closed.
  static LRESULT CALLBACK ScreenProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void Layout(HWND window);
  static LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
  // True when the key was one of the screen's.
  bool OnKey(WPARAM key);
  bool OnCharacter(WCHAR character);

  void ShowSystems(const std::string& select = {});
  void ShowShares(const std::string& system, const std::string& select = {});
  void Reload();
  void OpenSelected();
  void NewShare(bool printShare);
  void RemoveSelected();
  void OpenSessions();
  const Row* SelectedRow() const;

  // Runs the console's work; answers what to say of it: `done` when it succeeded, else the last
  // line it wrote on its error stream.
  std::string RunWork(const std::function<int(CommandContext&)>& work, const std::string& done);
  // RunWork for work that opens a sheet or dialog: the screen steps aside while it is open. Work
  // that opens nothing keeps the screen, so keys typed meanwhile still reach the list.
  std::string RunStepAside(const std::function<int(CommandContext&)>& work,
                           const std::string& done);
  // The registered console command with its words, as `work` for RunWork.
  static std::function<int(CommandContext&)> ConsoleCommand(std::vector<std::string> words);
  void Say(const std::string& text);
  void SetKeysLine();

  ConsoleSession& session_;
  HWND window_ = nullptr;
  std::optional<ScreenListView> list_;
  HWND message_ = nullptr;
  HWND keys_ = nullptr;
  WNDPROC listProcedure_ = nullptr;  // the list view's own, which the screen's passes keys on to
  std::optional<std::string> system_;  // the system whose shares are shown; none: the systems
  std::vector<Row> rows_;
};
