// "server-name SYSTEM": the name under which the PC reaches the server of a system.
// "kerberos SYSTEM": 1 when the server uses network authentication, else 0.
// Both print an answer only when the host gave one: a 0 or an empty name that comes of a
// failure says why instead.
#include <ostream>
#include <string>

#include "console/Command.h"
#include "console/ConsoleSession.h"
#include "console/HostQuestion.h"
#include "console/HostRelease.h"
#include "console/ModuleEntryPoints.h"
#include "console/SystemArgument.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"

namespace {

extern const Command kServerNameCommand;
extern const Command kKerberosCommand;

// Asks the module for the server name of `system`; returns 1 with the name, 0 on failure
// (the reason in `question`), -1 when the export cannot be bound.
int AskServerName(CommandContext& context, const std::string& system, CString& name) {
  auto serverName = context.session.Export(entrypoints::kGetSendrelServerName);
  if (serverName == nullptr) return -1;
  constexpr DWORD kNameCapacity = 255;
  WCHAR text[kNameCapacity + 1] = {};
  const int answered = serverName(CString::FromUtf8(system), text, kNameCapacity);
  name = text;
  return answered;
}

// True when the module answers the network-authentication question without asking the host:
// on releases 050100 and below, whose server information does not hold it.
bool AnsweredWithoutAsking(ConsoleSession& session, const std::string& system) {
  const std::string release = HostReleaseOf(session, system);
  return !release.empty() && release <= "050100";
}

int RunServerName(CommandContext& context) {
  if (context.args.size() != 1) return UsageError(context, kServerNameCommand);
  const std::string& system = context.args[0];
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kServerNameCommand, *problem);
  }
  HostQuestion question;
  CString name;
  const int answered = AskServerName(context, system, name);
  if (answered < 0) return kExitFailed;
  if (answered != 1) {
    return question.Report(context.err, "cannot get the server name of system " + system);
  }
  // The host answered, but with a blank name: it holds no server information for the system.
  if (name.IsEmpty()) {
    context.err << "sendrel-admin: the host gave no server name for system " << system << '\n';
    return kExitFailed;
  }
  context.out << win32::TerminalText(static_cast<LPCWSTR>(name)) << '\n';
  return kExitOk;
}

int RunKerberos(CommandContext& context) {
  if (context.args.size() != 1) return UsageError(context, kKerberosCommand);
  const std::string& system = context.args[0];
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kKerberosCommand, *problem);
  }
  auto kerberos = context.session.Export(entrypoints::kIsSendrelKerberosEnabled);
  if (kerberos == nullptr) return kExitFailed;
  const std::string failed = "cannot tell whether system " + system + " uses network authentication";
  HostQuestion question;
  const int enabled = kerberos(CString::FromUtf8(system));
  // The export answers 0 both for "no" and for "could not ask".
  if (enabled != 1 && question.Failure()) return question.Report(context.err, failed);
  if (enabled != 1 && !AnsweredWithoutAsking(context.session, system)) {
    // A 0 read from a blank entry is no answer either: the server information that holds the
    // setting also holds the server's name, so a host without the one has neither.
    HostQuestion nameQuestion;
    CString name;
    const int answered = AskServerName(context, system, name);
    if (answered < 0) return kExitFailed;
    if (answered != 1) return nameQuestion.Report(context.err, failed);
    if (name.IsEmpty()) {
      context.err << "sendrel-admin: " << failed << ": the host holds no server information for it\n";
      return kExitFailed;
    }
  }
  context.out << enabled << '\n';
  return kExitOk;
}

const Command kServerNameCommand{"server-name", "server-name SYSTEM",
                                 "print the name under which the PC reaches the server",
                                 &RunServerName};
const Command kKerberosCommand{"kerberos", "kerberos SYSTEM",
                               "print 1 when the server uses network authentication, else 0",
                               &RunKerberos};
const CommandRegistrar serverNameRegistrar{kServerNameCommand};
const CommandRegistrar kerberosRegistrar{kKerberosCommand};

}  // namespace
