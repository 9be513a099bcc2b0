// "shares SYSTEM [--json]": the file shares and the print shares of a system, loaded through
// the module's exports. "print-share SYSTEM QUEUE LIBRARY": the print share of an output queue.
#include <ostream>
#include <string>

#include "console/Command.h"
#include "console/ConsoleSession.h"
#include "console/Json.h"
#include "console/LoadedShares.h"
#include "console/SystemArgument.h"
#include "console/TextTable.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"

namespace {

// Both commands take the same path: they check their words, build a LoadedShares over the session
// and the system, and go on only once Load has succeeded. "shares" then walks the two lists by
// kind and index and writes them either as JSON or as two text tables. "print-share" instead hands
// the loaded data to a module export, which picks the share. Bad words end in a usage error before
// anything is loaded, and the registrars at the end enter both commands in the console.
constexpr int kFileShares = 0;
constexpr int kPrintShares = 1;

std::string Utf8(const CString& text) { return text.ToUtf8(); }

// A qualified object text as the host lists it (the name in 10 characters, then the library)
// in the form people write it: LIBRARY/NAME.
std::string LibraryQualified(const CString& text) {
  // Counted in characters, not up to a blank, because the name is padded: "PRT01     QGPL" splits
  // into "PRT01     " and "QGPL" and gives "QGPL/PRT01". Text of 10 characters or fewer has no
  // library part and comes back as the bare name.
  constexpr int kNameWidth = 10;
  CString name = text.Left(kNameWidth);
  CString library = text.Mid(kNameWidth);
  name.Trim();
  library.Trim();
  if (library.IsEmpty()) return Utf8(name);
  return Utf8(library) + "/" + Utf8(name);
}

// Writes one array for both kinds, told apart by "list". Values stay as loaded: a print share's
// location is not turned into LIBRARY/NAME here, and a printType of 0 is written as 0.
void PrintJson(const LoadedShares& shares, std::ostream& out) {
  out << '[';
  bool first = true;
  for (int kind : {kFileShares, kPrintShares}) {
    for (int index = 0; index < shares.Count(kind); ++index) {
      const ShareData* share = shares.Share(kind, index);
      if (share == nullptr) continue;
      out << (first ? "\n  " : ",\n  ") << "{\"list\": " << (kind == kFileShares ? "\"file\"" : "\"print\"")
          << ", \"shareName\": " << JsonString(Utf8(share->shareName))
          << ", \"location\": " << JsonString(Utf8(share->location))
          << ", \"description\": " << JsonString(Utf8(share->description))
          << ", \"printType\": " << share->printType
          << ", \"printerText\": " << JsonString(Utf8(share->printerText))
          << ", \"printerFile\": " << JsonString(Utf8(share->printerFile))
          << ", \"optionFlag\": " << share->optionFlag << '}';
      // Cleared only after an object is written, so a null share skipped above leaves no stray
      // comma. With no objects at all the output is "[]".
      first = false;
    }
  }
  out << (first ? "]\n" : "\n]\n");
}

void PrintTables(const std::string& system, const LoadedShares& shares, std::ostream& out) {
  TextTable files({"SHARE", "PATH", "DESCRIPTION"});
  for (int index = 0; index < shares.Count(kFileShares); ++index) {
    if (const ShareData* share = shares.Share(kFileShares, index)) {
      files.AddRow({Utf8(share->shareName), Utf8(share->location), Utf8(share->description)});
    }
  }
  // For a print share, location holds the qualified output queue rather than a path, hence the
  // different heading and the LibraryQualified call. A type of 0 becomes an empty cell.
  TextTable prints({"SHARE", "OUTPUT QUEUE", "PRINTER FILE", "TYPE", "DESCRIPTION"});
  for (int index = 0; index < shares.Count(kPrintShares); ++index) {
    if (const ShareData* share = shares.Share(kPrintShares, index)) {
      prints.AddRow({Utf8(share->shareName), LibraryQualified(share->location),
                     LibraryQualified(share->printerFile),
                     share->printType == 0 ? "" : std::to_string(share->printType),
                     Utf8(share->description)});
    }
  }
  out << "File shares of " << system << " (" << shares.Count(kFileShares) << "):\n";
  if (files.empty()) out << "  none\n"; else files.Print(out);
  out << "\nPrint shares of " << system << " (" << shares.Count(kPrintShares) << "):\n";
  if (prints.empty()) out << "  none\n"; else prints.Print(out);
}

// Declared ahead because each run function names its command in usage errors, while the command's
// definition needs the address of that function.
extern const Command kSharesCommand;
extern const Command kPrintShareCommand;

int RunShares(CommandContext& context) {
  bool json = false;
  std::string system;
  for (const std::string& arg : context.args) {
    if (arg == "--json") {
      // Accepted before or after the system name. A second name, or any other word starting with
      // "--", falls through to the usage error.
      json = true;
    } else if (system.empty() && !arg.starts_with("--")) {
      system = arg;
    } else {
      return UsageError(context, kSharesCommand, "unexpected argument '" + arg + "'");
    }
  }
  if (system.empty()) return UsageError(context, kSharesCommand, "a system name is needed");
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kSharesCommand, *problem);
  }
  LoadedShares shares(context.session, system);
  // Returns before anything goes to context.out, so a script reading the JSON never gets half an
  // array.
  if (!shares.Load(context.err)) return kExitFailed;
  if (json) {
    PrintJson(shares, context.out);
  } else {
    PrintTables(system, shares, context.out);
  }
  return kExitOk;
}

int RunPrintShare(CommandContext& context) {
  if (context.args.size() != 3) return UsageError(context, kPrintShareCommand);
  const std::string& system = context.args[0];
  if (auto problem = SystemArgumentProblem(system)) {
    return UsageError(context, kPrintShareCommand, *problem);
  }
  LoadedShares shares(context.session, system);
  auto isPrintShare = context.session.Export(entrypoints::kIsSendrelPrintShare);
  // The export is tested first, so nothing is loaded when it can't be had.
  if (isPrintShare == nullptr || !shares.Load(context.err)) return kExitFailed;
  WCHAR name[64] = {};
  int result = 0;
  // The size passed is 64, in characters and not bytes. Since result starts at 0 and only 1 counts
  // as found, name is read only after a match.
  isPrintShare(shares.Info(), CString::FromUtf8(context.args[1]), CString::FromUtf8(context.args[2]),
               name, static_cast<DWORD>(std::size(name)), result);
  if (result != 1) {
    context.err << "sendrel-admin: no print share of system " << system << " serves output queue "
                << context.args[2] << '/' << context.args[1] << '\n';
    return kExitFailed;
  }
  context.out << win32::TerminalText(name) << '\n';
  return kExitOk;
}

const Command kSharesCommand{"shares", "shares SYSTEM [--json]",
                             "list the file shares and print shares of a system", &RunShares};
const Command kPrintShareCommand{"print-share", "print-share SYSTEM QUEUE LIBRARY",
                                 "name the print share that serves an output queue", &RunPrintShare};
// Must stay below the two commands: objects in one source file are initialized in order of
// definition, so each command is complete when its registrar receives it.
const CommandRegistrar sharesRegistrar{kSharesCommand};
const CommandRegistrar printShareRegistrar{kPrintShareCommand};

}  // namespace
