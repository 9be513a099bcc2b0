/*
 * Asks the module to load one share and turns an answer other than 1 into false with an account on
 * err. That account depends on what the call left behind: a box, a failure held by HostQuestion,
 * or neither.
 */
#include "console/ShareLookup.h"

#include <ostream>

#include "console/ConsoleSession.h"
#include "console/HostQuestion.h"
#include "console/ModuleEntryPoints.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"

bool LookUpShare(CommandContext& context, const std::string& system, const std::string& name) {
  auto loadCurrentShare = context.session.Export(entrypoints::kLoadCurrentShare);
  if (loadCurrentShare == nullptr) return false;
  HostQuestion question;
  // Counted before the call, since only the difference matters: 3 before and 4 after means this
  // lookup showed a box.
  const int boxesBefore = context.session.BoxesShown();
  if (loadCurrentShare(CString::FromUtf8(system), CString::FromUtf8(name)) == 1) return true;
  const std::string what = "cannot look up share " + name + " of system " + system;
  // The module has shown the host's messages already; otherwise the host listed no such share.
  if (context.session.BoxesShown() != boxesBefore) {
    context.err << "sendrel-admin: " << win32::TerminalText(what) << '\n';
  } else if (question.Failure()) {
    question.Report(context.err, what);
  } else {
    context.err << "sendrel-admin: " << win32::TerminalText(what) << ": the host lists no such share\n";
  }
  return false;
}
