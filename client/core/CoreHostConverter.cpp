/*
 * Converts host text in two hops, host CCSID to UTF-16 and UTF-16 to the target CCSID, using the
 * HostCodepage tables. Opening reads the system's CCSID and keeps just that number, so later
 * conversions do not go back to the system handle. Failures pass through Failed, which leaves the
 * reason in the optional error handle.
 */
#include "client/core/CoreHostConverter.h"

#include <cstring>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "client/programcall/HostCodepage.h"
#include "client/programcall/PcProgramCall.h"
#include "platform/extras/TextEdges.h"

namespace {

int Failed(CoreErrorHandle errors, const std::string& reason) {
  if (errors != nullptr) errors->fail(reason);
  return 1;
}

}  // namespace

int CoreOpenHostConverter(PcSystemHandle system, CoreHostConverter* out, CoreErrorHandle errors) {
  if (out == nullptr) return Failed(errors, "No converter variable was given.");
  *out = nullptr;
  DWORD ccsid = 0;
  if (PcGetSystemCcsid(system, &ccsid) != 0) {
    return Failed(errors, "The system handle does not name a system reached.");
  }
  // Refuses an unconvertible host CCSID at opening instead of at the first conversion.
  if (programcall::HostCodepage::ForCcsid(ccsid) == nullptr) {
    return Failed(errors, "The host CCSID " + std::to_string(ccsid) + " cannot be converted.");
  }
  *out = new (std::nothrow) CoreHostConverterState(ccsid);
  if (*out == nullptr) return Failed(errors, "Out of memory - cannot open a host converter.");
  if (errors != nullptr) errors->clear();
  return 0;
}

int CoreConvertHostText(CoreHostConverter converter, DWORD targetCcsid, DWORD sourceLength,
                        DWORD targetBytes, const void* source, void* target, DWORD* sourceUsed,
                        DWORD* targetUsed, DWORD* substitutions, CoreErrorHandle errors) {
  if (converter == nullptr) return Failed(errors, "No host converter was given.");
  // A null source is accepted with length 0; the result is then just the terminator.
  if ((source == nullptr && sourceLength > 0) || target == nullptr) {
    return Failed(errors, "No source or target buffer was given.");
  }
  programcall::HostCodepage* host = programcall::HostCodepage::ForCcsid(converter->hostCcsid());
  programcall::HostCodepage* wanted = programcall::HostCodepage::ForCcsid(targetCcsid);
  if (host == nullptr || wanted == nullptr) {
    return Failed(errors, "The target CCSID " + std::to_string(targetCcsid) + " is not known.");
  }
  try {
    win32::WideString text;
    host->Decode(std::span(static_cast<const std::uint8_t*>(source), sourceLength), text);
    std::vector<std::uint8_t> converted;
    if (!wanted->Encode(text, converted)) {
      return Failed(errors, "The text has no form in CCSID " + std::to_string(targetCcsid) + ".");
    }
    // The terminator is encoded onto the end of the same vector next, so the length without it
    // must be taken now.
    const std::size_t textBytes = converted.size();
    if (!wanted->Encode(win32::WideString(1, _T('\0')), converted)) {
      return Failed(errors, "CCSID " + std::to_string(targetCcsid) + " has no terminator.");
    }
    // The size compared includes the terminator: three characters of the basic plane in CCSID 1202
    // take 6 bytes plus 2, so a target of 7 is refused and one of 8 is enough.
    if (converted.size() > targetBytes) {
      return Failed(errors, "The target buffer of " + std::to_string(targetBytes) +
                                " bytes cannot hold the " + std::to_string(converted.size()) +
                                " bytes of the text.");
    }
    // The copy waits until every check and allocation has succeeded, which is what leaves the
    // target untouched on failure.
    std::memcpy(target, converted.data(), converted.size());
    if (sourceUsed != nullptr) *sourceUsed = sourceLength;
    if (targetUsed != nullptr) *targetUsed = static_cast<DWORD>(textBytes);
    // A character without a form in the target CCSID made Encode fail above, so none was replaced
    // on the way out.
    if (substitutions != nullptr) *substitutions = 0;
    if (errors != nullptr) errors->clear();
    return 0;
  } catch (const std::bad_alloc&) {
    return Failed(errors, "Out of memory - cannot convert host text.");
  }
}

int CoreCloseHostConverter(CoreHostConverter converter) {
  if (converter == nullptr) return 1;
  delete converter;
  return 0;
}
