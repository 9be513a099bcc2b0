/*
 * Passes a name to PcCheckSystemName and turns its wide-text reason for a refusal into one line.
 */
#include "console/SystemArgument.h"

#include "client/programcall/PcSystemName.h"
#include "console/HostQuestion.h"
#include "platform/extras/TextEdges.h"

std::optional<std::string> SystemArgumentProblem(const std::string& name) {
  win32::WideString reason;
  if (PcCheckSystemName(win32::Utf8ToUtf16(name).c_str(), &reason)) return std::nullopt;
  return OneLine(reason);
}
