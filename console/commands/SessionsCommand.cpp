// "sessions SYSTEM [--json]": the sessions PC users hold with the system's file server, as the
// module's sessions dialog shows them. "sessions end SYSTEM ID...": ends sessions through that
// dialog's end command. The console learns the sessions by its own program call (HostSessions)
// and works the dialog as a person would (SessionsDialog); the module's message boxes are
// printed as warnings.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/Command.h"
#include "console/ConsoleSession.h"
#include "console/HostQuestion.h"
#include "console/HostSessions.h"
#include "console/InteractiveTerminal.h"
#include "console/Json.h"
#include "console/SessionsDialogScript.h"
#include "console/SessionsDialog.h"
#include "console/SessionsDialogWindow.h"
#include "console/SystemArgument.h"
#include "console/TextTable.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"

namespace {

extern const Command kSessionsCommand;

// The largest magnitude a JSON number holds exactly; identifiers beyond it are strings.
constexpr std::int64_t kLargestExactJsonInteger = (std::int64_t{1} << 53) - 1;

std::string Utf8(const win32::WideString& text) { return CString(text.c_str()).ToUtf8(); }

std::string JsonIdentifier(std::int64_t id) {
  std::string digits = std::to_string(id);
  if (id >= -kLargestExactJsonInteger && id <= kLargestExactJsonInteger) return digits;
  return JsonString(digits);
}

const HostSession* SessionOf(const std::vector<HostSession>& sessions, std::int64_t id) {
  for (const HostSession& session : sessions) {
    if (session.id == id) return &session;
  }
  return nullptr;
}

// The text of a cell as JSON carries it, without the marks of right-to-left display; empty
// when the table shows fewer columns.
std::string PlainCell(const ShownSessionRow& row, std::size_t column) {
  if (column >= row.cells.size()) return {};
  return Utf8(WithoutLeftToRightMarks(row.cells[column]));
}

void PrintJson(const ShownSessions& shown, const std::vector<HostSession>& sessions,
               std::ostream& out) {
  out << '[';
  bool first = true;
  for (const ShownSessionRow& row : shown.rows) {
    if (!row.id) continue;
    out << (first ? "\n  " : ",\n  ") << "{\"sessionId\": " << JsonIdentifier(*row.id)
        << ", \"user\": " << JsonString(PlainCell(row, 0))
        << ", \"workstation\": " << JsonString(PlainCell(row, 1))
        << ", \"workstationAddress\": " << JsonString(PlainCell(row, 2));
    if (const HostSession* session = SessionOf(sessions, *row.id)) {
      out << ", \"openFiles\": " << session->openFiles
          << ", \"started\": " << JsonString(session->started.ToUtf8());
    }
    out << '}';
    first = false;
  }
  out << (first ? "]\n" : "\n]\n");
}

void PrintTable(const ShownSessions& shown, std::ostream& out) {
  out << win32::TerminalText(shown.header) << '\n';
  std::vector<std::string> headings;
  for (const win32::WideString& heading : shown.headings) headings.push_back(Utf8(heading));
  TextTable table(headings);
  for (const ShownSessionRow& row : shown.rows) {
    std::vector<std::string> cells;
    for (const win32::WideString& cell : row.cells) cells.push_back(Utf8(cell));
    table.AddRow(std::move(cells));
  }
  if (table.empty()) {
    out << "  no sessions\n";
  } else {
    table.Print(out);
  }
}

// The sessions of the system as the host lists them, or nothing after saying why on err.
std::optional<std::vector<HostSession>> LoadSessions(CommandContext& context,
                                                     const std::string& system) {
  std::string failure;
  auto sessions = ReadHostSessions(CString::FromUtf8(system), &failure);
  if (!sessions) {
    context.err << "sendrel-admin: cannot list the sessions of system " << system << ": "
                << failure << '\n';
  }
  return sessions;
}

// Shows the dialog with the system's sessions and runs `work` on it; answers the sessions it
// showed, or nothing after saying why on err.
std::optional<std::vector<HostSession>> RunDialog(CommandContext& context,
                                                  const std::string& system,
                                                  const SessionsDialog::Work& work) {
  SessionsDialog dialog(context.session);
  if (!dialog.Bind()) return std::nullopt;  // binding also connects the console to the host
  auto sessions = LoadSessions(context, system);
  if (!sessions) return std::nullopt;
  std::string failure;
  CString systemName = CString::FromUtf8(system);
  if (!dialog.Run(systemName, systemName, *sessions, work, &failure)) {
    context.err << "sendrel-admin: " << failure << '\n';
    return std::nullopt;
  }
  return sessions;
}

// The dialog with the system's sessions, worked by the person at the terminal until closed.
int RunAtTerminal(CommandContext& context, const std::string& system) {
  SessionsDialog dialog(context.session);
  if (!dialog.Bind()) return kExitFailed;
  auto sessions = LoadSessions(context, system);
  if (!sessions) return kExitFailed;
  std::string failure;
  std::unique_ptr<InteractiveTerminal> terminal;
  if (!InteractiveTerminal::InUse()) {
    terminal = InteractiveTerminal::Open(context.session, context.err, failure);
    if (terminal == nullptr) {
      context.err << "sendrel-admin: " << failure << '\n';
      return kExitFailed;
    }
  }
  const CString systemName = CString::FromUtf8(system);
  if (dialog.Show(systemName, systemName, *sessions, &failure)) return kExitOk;
  context.err << "sendrel-admin: " << failure << '\n';
  return kExitFailed;
}

int RunList(CommandContext& context) {
  bool json = false;
  bool interactive = false;
  std::string system;
  for (const std::string& arg : context.args) {
    if (arg == "--json") {
      json = true;
    } else if (arg == "--interactive") {
      interactive = true;
    } else if (system.empty() && !arg.starts_with("--")) {
      system = arg;
    } else {
      return UsageError(context, kSessionsCommand,
                        "unexpected argument '" + win32::TerminalText(arg) + "'");
    }
  }
  if (system.empty()) return UsageError(context, kSessionsCommand, "a system name is needed");
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kSessionsCommand, *problem);
  }
  if (interactive) {
    if (json) {
      return UsageError(context, kSessionsCommand, "--json and --interactive exclude each other");
    }
    if (auto why = InteractiveTerminal::Unavailable()) {
      context.err << "sendrel-admin sessions --interactive: " << *why << '\n';
      return kExitUsage;
    }
    return RunAtTerminal(context, system);
  }
  ShownSessions shown;
  auto sessions = RunDialog(context, system, [&](SessionsDialogWindow& window, SessionsDialogScript&) {
    shown = window.Read();
    return true;
  });
  if (!sessions) return kExitFailed;
  if (json) {
    PrintJson(shown, *sessions, context.out);
  } else {
    PrintTable(shown, context.out);
  }
  return kExitOk;
}

std::optional<std::int64_t> ParseIdentifier(const std::string& text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What became of one identifier the command was asked to end.
struct EndOutcome {
  std::int64_t id = 0;
  bool ended = false;
  std::string reason;  // why not, when not ended
};

// The texts of the boxes shown since `from`, as one line.
std::string BoxesSince(const SessionsDialogScript& script, std::size_t from) {
  std::string reason;
  const auto& texts = script.boxTexts();
  for (std::size_t i = from; i < texts.size(); ++i) {
    if (!reason.empty()) reason += "; ";
    reason += OneLine(texts[i]);
  }
  return reason.empty() ? "the host gave no reason" : reason;
}

// The work of "sessions end" on the open dialog. First every identifier must have its row,
// else nothing is ended. Then each session is ended on its own: its row alone selected and the
// end command chosen from the row's menu; the dialog runs the command once the step is over,
// so the next step finds what came of it. One row at a time, every box the dialog shows in
// between belongs to that one session.
class EndingWork {
 public:
  explicit EndingWork(std::vector<std::int64_t> ids) : ids_(std::move(ids)) {}

  bool Step(SessionsDialogWindow& window, SessionsDialogScript& script) {
    if (!checked_) {
      checked_ = true;
      if (!AllShown(window.Read())) return true;
    }
    if (pending_) Settle(window, script);
    while (next_ < ids_.size()) {
      const std::int64_t id = ids_[next_++];
      if (Start(window, script, id)) return false;
    }
    return true;
  }

  // The identifier no row showed, if one did not.
  const std::optional<std::int64_t>& unknown() const { return unknown_; }
  const std::vector<EndOutcome>& outcomes() const { return outcomes_; }

 private:
  bool AllShown(const ShownSessions& shown) {
    for (std::int64_t id : ids_) {
      if (!shown.RowOf(id)) {
        unknown_ = id;
        return false;
      }
    }
    return true;
  }

  // Chooses the end command for the session's row; false when it could not be chosen.
  bool Start(SessionsDialogWindow& window, SessionsDialogScript& script, std::int64_t id) {
    std::optional<int> row = window.Read().RowOf(id);
    if (!row) {
      Record(id, "its row is no longer shown");
      return false;
    }
    boxesBefore_ = script.boxTexts().size();
    if (!window.SelectOnly(*row) || !window.EndSelected(*row)) {
      Record(id, "the dialog's end command could not be chosen");
      return false;
    }
    pending_ = id;
    return true;
  }

  // What came of the end command of the pending session: its row went, or it stayed with the
  // boxes shown meanwhile as the reason.
  void Settle(SessionsDialogWindow& window, SessionsDialogScript& script) {
    const std::int64_t id = *std::exchange(pending_, std::nullopt);
    if (!window.Read().RowOf(id)) {
      outcomes_.push_back(EndOutcome{id, true, {}});
      return;
    }
    Record(id, BoxesSince(script, boxesBefore_));
  }

  void Record(std::int64_t id, std::string reason) {
    outcomes_.push_back(EndOutcome{id, false, std::move(reason)});
  }

  std::vector<std::int64_t> ids_;
  std::size_t next_ = 0;
  bool checked_ = false;
  std::optional<std::int64_t> pending_;
  std::size_t boxesBefore_ = 0;
  std::optional<std::int64_t> unknown_;
  std::vector<EndOutcome> outcomes_;
};

int RunEnd(CommandContext& context) {
  if (context.args.size() < 3) {
    return UsageError(context, kSessionsCommand, "end needs SYSTEM and at least one ID");
  }
  const std::string& system = context.args[1];
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kSessionsCommand, *problem);
  }
  std::vector<std::int64_t> ids;
  for (std::size_t i = 2; i < context.args.size(); ++i) {
    std::optional<std::int64_t> id = ParseIdentifier(context.args[i]);
    if (!id) {
      return UsageError(context, kSessionsCommand,
                        "'" + win32::TerminalText(context.args[i]) + "' is no session identifier");
    }
    if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
  }

  EndingWork ending(std::move(ids));
  auto ran = RunDialog(context, system,
                       [&](SessionsDialogWindow& window, SessionsDialogScript& script) {
                         return ending.Step(window, script);
                       });
  if (!ran) return kExitFailed;
  if (ending.unknown()) {
    return UsageError(context, kSessionsCommand,
                      "system " + system + " shows no session " +
                          std::to_string(*ending.unknown()) + "; nothing was ended");
  }
  int status = kExitOk;
  for (const EndOutcome& outcome : ending.outcomes()) {
    if (outcome.ended) continue;
    context.err << "sendrel-admin: session " << outcome.id << " of system " << system
                << " was not ended: " << outcome.reason << '\n';
    status = kExitFailed;
  }
  return status;
}

int RunSessions(CommandContext& context) {
  if (!context.args.empty() && context.args[0] == "end") return RunEnd(context);
  return RunList(context);
}

const Command kSessionsCommand{
    "sessions",
    "sessions SYSTEM [--json | --interactive]\n"
    "sessions end SYSTEM ID...",
    "list the sessions of a system's file server in the sessions dialog, or end some",
    &RunSessions,
    "With --interactive the sessions dialog opens in the terminal for you to work (select\n"
    "sessions, end them from the menus, ask for help); closing it exits 0. Without a\n"
    "terminal --interactive exits 2."};
const CommandRegistrar sessionsRegistrar{kSessionsCommand};

}  // namespace
