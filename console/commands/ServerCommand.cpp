// "server-name SYSTEM": the name under which the PC reaches the server of a system.
// "kerberos SYSTEM": 1 when the server uses network authentication, else 0.
#include <ostream>
#include <string>

#include "console/Command.h"
#include "console/ConsoleSession.h"
#include "console/ModuleEntryPoints.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"
#include "simhost/SimulatedHost.h"

namespace {

extern const Command kServerNameCommand;
extern const Command kKerberosCommand;

int RunServerName(CommandContext& context) {
  if (context.args.size() != 1) return UsageError(context, kServerNameCommand);
  auto serverName = context.session.Export(entrypoints::kGetSendrelServerName);
  if (serverName == nullptr) return kExitFailed;
  constexpr DWORD kNameCapacity = 255;
  WCHAR name[kNameCapacity + 1] = {};
  if (serverName(CString::FromUtf8(context.args[0]), name, kNameCapacity) != 1) {
    context.err << "sendrel-admin: cannot get the server name of system " << context.args[0] << '\n';
    return kExitFailed;
  }
  context.out << win32::TerminalText(name) << '\n';
  return kExitOk;
}

int RunKerberos(CommandContext& context) {
  if (context.args.size() != 1) return UsageError(context, kKerberosCommand);
  const std::string& system = context.args[0];
  // The export answers 0 both for "no" and for "could not ask": a system the console's host
  // does not know is a failure, not an answer.
  simhost::SystemInfo known;
  if (!context.session.Host().FindSystem(system, &known).ok()) {
    context.err << "sendrel-admin: system " << system << " is not reachable\n";
    return kExitFailed;
  }
  auto kerberos = context.session.Export(entrypoints::kIsSendrelKerberosEnabled);
  if (kerberos == nullptr) return kExitFailed;
  context.out << kerberos(CString::FromUtf8(system)) << '\n';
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
