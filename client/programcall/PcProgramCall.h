// Program calls: an object bound to one host system through which host API programs are
// called with a parameter record. A call encodes the record for the system's release and
// CCSID, hands it to the installed transport, and decodes the outputs into the records bound
// to the output parameters.
//
// A failed call stores an error record: kind 4 with every host message when the program ended
// with escape messages, kind 3 with a readable text otherwise (no host connection, system not
// reachable, request refused, malformed reply naming the program and what was wrong). Every
// failure is the thread's latest failure too (PcLastFailure.h), with its kind: a system that
// cannot be reached, a CCSID requests cannot be encoded in (HostCodepage::EncodesRequests), a
// host that could not serve the call, host messages, a malformed or too long reply.
#pragma once

#include <string>

#include "client/programcall/HostSystem.h"
#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcParameterRecord.h"
#include "client/programcall/Status.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace transport {
class HostTransport;
}

class PcProgramCall {
 public:
  PcProgramCall(win32::WideString application, win32::WideString system);
  ~PcProgramCall();
  PcProgramCall(const PcProgramCall&) = delete;
  PcProgramCall& operator=(const PcProgramCall&) = delete;

  // Reaches the system; 0 on success, -1 with *error set on failure.
  int connect(PcErrorRecord** error);

  // Calls the program; 0 on success with the outputs filled, -1 with *error set on failure.
  int call(LPCWSTR qualifiedName, PcParameterRecord* parameters, PcErrorRecord** error);

  // The system's handle once a connect or a call reached it, else null.
  PcSystemHandle systemHandle() const { return handle_; }

  const win32::WideString& application() const { return application_; }
  const win32::WideString& system() const { return system_; }

 private:
  programcall::Status reach(programcall::HostSystem* host, transport::HostTransport** transport);
  programcall::Status run(const std::string& program, PcParameterRecord& parameters,
                          const programcall::HostSystem& host,
                          transport::HostTransport& transport, PcErrorRecord** error,
                          bool* hostFailure);

  win32::WideString application_;
  win32::WideString system_;
  PcSystemHandle handle_ = nullptr;
};

// Makes a program call object for the system ("TOVIN" as application, flag 1); deleted with
// delete. Returns null with *error set when the name is no system name (PcSystemName.h) or no
// object can be allocated. The host is reached only by connect or the first call.
PcProgramCall* PcCreateProgramCall(LPCWSTR application, LPCWSTR system, PcErrorRecord** error,
                                   int flag);

// Calls a program such as "QSYS/QZLSOLST" with the record; 0 = success.
int PcCallProgram(PcProgramCall* call, LPCWSTR qualifiedName, PcParameterRecord* parameters,
                  PcErrorRecord** error);

// Reaches the call's system; 0 = success.
int PcConnect(PcProgramCall* call, PcErrorRecord** error);

// Stores the call's system handle in *out; returns 1 when a handle was returned (a connect or
// call reached the host), 0 with *out null otherwise.
int PcGetSystemHandle(PcProgramCall* call, PcSystemHandle* out);

// Releases a system handle after a failure was shown: what the component knew of the system is
// forgotten, and the next call asks the host again. A null or unknown handle is ignored.
void PcReleaseSystem(PcSystemHandle system);

// The text CCSID of the system behind a handle; 0 on success, non-zero when the handle is
// null, unknown or released.
int PcGetSystemCcsid(PcSystemHandle system, DWORD* ccsidOut);

// The upper-cased name of the system behind a handle, zero-terminated; 0 on success, non-zero
// (nothing written) when the handle is null, unknown or released or the buffer cannot hold the
// name and its terminator.
int PcGetSystemName(PcSystemHandle system, WCHAR* buffer, DWORD bufferBytes);
