// Host converters of the client core library: text of one host system's CCSID converted into
// another CCSID, usually 1202 (UTF-16 little-endian, the PC's wide text). A converter is opened
// for a system handle of the program-call component and closed by the caller.
#pragma once

#include <cstdint>

#include "client/core/CoreErrorHandle.h"
#include "client/programcall/HostSystem.h"
#include "platform/win32/WinTypes.h"

class CoreHostConverterState {
 public:
  explicit CoreHostConverterState(std::uint32_t hostCcsid) : hostCcsid_(hostCcsid) {}
  std::uint32_t hostCcsid() const { return hostCcsid_; }

 private:
  std::uint32_t hostCcsid_;
};

using CoreHostConverter = CoreHostConverterState*;

// Opens a converter for the text CCSID of the system behind the handle; 0 on success. Fails
// (the reason in errors, when given) for a null, unknown or released handle, or a CCSID the
// client cannot convert.
int CoreOpenHostConverter(PcSystemHandle system, CoreHostConverter* out, CoreErrorHandle errors);

// Converts sourceLength bytes of host text into targetCcsid (1202: UTF-16LE) in target,
// followed by a terminator; nothing is written past targetBytes. On success returns 0 with
// *sourceUsed = sourceLength, *targetUsed = the bytes written without the terminator and
// *substitutions = 0 (each output may be null). Returns non-zero, writing nothing, when the
// target is too small, the target CCSID is unknown or the text has no form in it.
int CoreConvertHostText(CoreHostConverter converter, DWORD targetCcsid, DWORD sourceLength,
                        DWORD targetBytes, const void* source, void* target, DWORD* sourceUsed,
                        DWORD* targetUsed, DWORD* substitutions, CoreErrorHandle errors);

// Closes a converter; 0 on success, non-zero for a null one.
int CoreCloseHostConverter(CoreHostConverter converter);
