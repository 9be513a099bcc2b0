/*
 * Runs host programs and reports the outcome as status codes and error records. The exported
 * functions check their arguments and delegate to PcProgramCall, which resolves its system through
 * the shared host directory on each connect or call. A call then encodes the parameter record,
 * sends it over the transport and decodes the reply into the same record. Inside, failures travel
 * as Status and are reported through Fail at the edge; host messages are the exception, since
 * run() stores them directly. A successful resolve also records the system handle in the object.
 */
#include "client/programcall/PcProgramCall.h"

#include <algorithm>
#include <exception>
#include <new>

#include "client/programcall/CallDecoder.h"
#include "client/programcall/CallEncoder.h"
#include "client/programcall/ErrorSlot.h"
#include "client/programcall/HostCodepage.h"
#include "client/programcall/HostDirectory.h"
#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcSystemName.h"

using programcall::Fail;
using programcall::HostDirectory;
using programcall::HostSystem;
using programcall::Status;

namespace {

// Stores the host's messages as a kind-4 record; when the caller's pointer already holds a
// record, their text is added to it instead, so nothing leaks. They are the thread's latest
// failure too.
void StoreHostMessages(PcErrorRecord** error, std::vector<transport::HostMessage> messages,
                       std::uint32_t ccsid) {
  PcErrorRecord* record = PcErrorRecord::WithHostMessages(std::move(messages), ccsid);
  // Noted while the record still exists, because its text is read here and the record may be
  // deleted below; an invalid record falls back to a fixed sentence.
  programcall::NoteFailure(PC_FAILURE_HOST_MESSAGES,
                           PcIsValidErrorRecord(record) ? win32::Utf16ToUtf8(record->text())
                                                        : "The program ended with host messages.");
  if (error != nullptr && !PcIsValidErrorRecord(*error)) {
    *error = record;
    return;
  }
  // The caller keeps its own record and gains only the text, so the new one is deleted here, as it
  // is when error is null.
  if (error != nullptr && PcIsValidErrorRecord(record)) (*error)->addText(record->text().c_str());
  PcDeleteErrorRecord(record);
}

// The status's own kind wins; the fallback serves a status that carries none, so each caller
// passes the kind that fits its stage.
int FailWith(PcErrorRecord** error, const Status& status, PcFailureKind fallback) {
  return Fail(error, status.kindOr(fallback), status.reason());
}

}  // namespace

PcProgramCall::PcProgramCall(win32::WideString application, win32::WideString system)
    : application_(std::move(application)), system_(std::move(system)) {}

PcProgramCall::~PcProgramCall() = default;

Status PcProgramCall::reach(HostSystem* host, transport::HostTransport** transport) {
  Status status = HostDirectory::Instance().Resolve(system_, host, transport);
  // Set only on success, so a failed resolve leaves the handle of an earlier one in place.
  if (status.ok()) handle_ = host->handle;
  return status;
}

// Connecting is just resolving the system: the transport is fetched but no program is called.
// call() resolves again by itself, so it needs no connect before it.
int PcProgramCall::connect(PcErrorRecord** error) {
  try {
    HostSystem host;
    transport::HostTransport* transport = nullptr;
    Status status = reach(&host, &transport);
    return status.ok() ? 0 : FailWith(error, status, PC_FAILURE_UNREACHABLE);
  } catch (const std::bad_alloc&) {
    return Fail(error, PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot reach the system.");
  }
}

// Returns 0 on success and -1 when the program ran but ended with host messages, which run() has
// stored by then; other failures give the result of Fail.
int PcProgramCall::call(LPCWSTR qualifiedName, PcParameterRecord* parameters,
                        PcErrorRecord** error) {
  if (qualifiedName == nullptr || qualifiedName[0] == 0) return Fail(error, "No program was named.");
  if (parameters == nullptr) return Fail(error, "No parameter record was given.");
  const std::string program = win32::Utf16ToUtf8(qualifiedName);
  try {
    HostSystem host;
    transport::HostTransport* transport = nullptr;
    bool hostFailure = false;
    Status status = reach(&host, &transport);
    // Dereferences the transport that reach() fills in, hence the status check before it.
    if (status.ok()) status = run(program, *parameters, host, *transport, error, &hostFailure);
    if (!status.ok()) return FailWith(error, status, PC_FAILURE_HOST);
    return hostFailure ? -1 : 0;
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler has to stand first, or running out of
    // memory would be reported as a host failure.
    return Fail(error, PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot call " + program + ".");
  } catch (const std::exception& failure) {
    return Fail(error, PC_FAILURE_HOST, "The call of " + program + " failed: " + failure.what());
  }
}

// Encodes, calls and decodes. A program that ended with host messages leaves them in *error
// as a kind-4 record and sets *hostFailure; every other failure comes back as a status.
Status PcProgramCall::run(const std::string& program, PcParameterRecord& parameters,
                          const HostSystem& host, transport::HostTransport& transport,
                          PcErrorRecord** error, bool* hostFailure) {
  // Has to precede the encoding, which dereferences the result of ForCcsid. A CCSID can be known
  // and still be refused here, hence the two wordings.
  if (!programcall::HostCodepage::EncodesRequests(host.ccsid)) {
    return Status::Error(PC_FAILURE_CCSID,
                         "The system " + host.name + " uses CCSID " + std::to_string(host.ccsid) +
                             (programcall::HostCodepage::IsKnown(host.ccsid)
                                  ? ", in which the client cannot encode requests."
                                  : ", which the client does not support."));
  }
  // Kept until the reply is in, because the decoder takes the encoded call together with the
  // reply.
  programcall::EncodedCall call;
  call.request.system = win32::Utf16ToUtf8(system_);
  call.request.program = program;
  Status status =
      programcall::CallEncoder(host, *programcall::HostCodepage::ForCcsid(host.ccsid))
          .Encode(parameters, &call);
  if (!status.ok()) {
    // Names the request as the cause unless the encoder gave a kind of its own; without that,
    // call() would fall back to PC_FAILURE_HOST.
    return Status::Error(status.kindOr(PC_FAILURE_REQUEST),
                         "Cannot call " + program + ": " + status.reason());
  }

  transport::CallReply reply = transport.Call(call.request);
  switch (reply.status) {
    case transport::CallReply::Status::Completed:
      status = programcall::CallDecoder(host).Apply(call, reply, parameters);
      // A list that is too long keeps its own kind so a caller can tell it apart; other decoding
      // failures become a malformed reply, whatever kind they carried.
      if (status.kindOr(PC_FAILURE_MALFORMED_REPLY) == PC_FAILURE_LIST_TOO_LONG) {
        return status.Within(program + " listed too much: ");
      }
      if (!status.ok()) {
        return Status::Error(PC_FAILURE_MALFORMED_REPLY,
                             program + " sent a malformed reply: " + status.reason());
      }
      return Status();
    case transport::CallReply::Status::Failed:
      // With no messages there is nothing to store, and a result of -1 would point the caller to
      // host messages that do not exist.
      if (reply.messages.empty()) {
        return Status::Error(PC_FAILURE_MALFORMED_REPLY,
                             program + " ended in error without messages.");
      }
      StoreHostMessages(error, std::move(reply.messages), host.ccsid);
      *hostFailure = true;
      // Success is answered although the program failed, so that call() returns -1 instead of
      // reporting a second failure over the messages just stored.
      return Status();
    case transport::CallReply::Status::Unreachable:
      return Status::Error(PC_FAILURE_UNREACHABLE,
                           !reply.failureText.empty()
                               ? reply.failureText
                               : "The system " + host.name + " cannot be reached.");
    case transport::CallReply::Status::Rejected:
      return Status::Error(PC_FAILURE_HOST, "The system " + host.name + " refused the call of " +
                                                program + ": " + reply.failureText);
  }
  // Catches a status outside the cases above. The switch has no default label, so a compiler can
  // warn when an enumerator is left out.
  return Status::Error(PC_FAILURE_MALFORMED_REPLY, program + ": the reply has an unknown status.");
}

PcProgramCall* PcCreateProgramCall(LPCWSTR application, LPCWSTR system, PcErrorRecord** error,
                                   int flag) {
  // The host directory is not asked here, so an unknown or unreachable system shows only at
  // connect or call.
  if (const std::string problem = programcall::SystemNameProblem(win32::WideView(system));
      !problem.empty()) {
    Fail(error, "Cannot make a program call: " + problem + ".");
    return nullptr;
  }
  try {
    return new PcProgramCall(win32::WideString(win32::WideView(application)),
                             win32::WideString(system));
  } catch (const std::bad_alloc&) {
    Fail(error, PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot make a program call.");
    return nullptr;
  }
}

int PcCallProgram(PcProgramCall* call, LPCWSTR qualifiedName, PcParameterRecord* parameters,
                  PcErrorRecord** error) {
  if (call == nullptr) return Fail(error, "No program call object was given.");
  return call->call(qualifiedName, parameters, error);
}

int PcConnect(PcProgramCall* call, PcErrorRecord** error) {
  if (call == nullptr) return Fail(error, "No program call object was given.");
  return call->connect(error);
}

// Unlike most functions here, 1 means success: a handle was stored. A missing call object, or one
// without a handle, stores null and gives 0.
int PcGetSystemHandle(PcProgramCall* call, PcSystemHandle* out) {
  if (out == nullptr) return 0;
  *out = call != nullptr ? call->systemHandle() : nullptr;
  return *out != nullptr ? 1 : 0;
}

void PcReleaseSystem(PcSystemHandle system) { HostDirectory::Instance().Release(system); }

// A handle the directory does not find gives 1 and leaves the output untouched; 0 is success.
int PcGetSystemCcsid(PcSystemHandle system, DWORD* ccsidOut) {
  HostSystem host;
  if (ccsidOut == nullptr || !HostDirectory::Instance().Find(system, &host)) return 1;
  *ccsidOut = host.ccsid;
  return 0;
}

int PcGetSystemName(PcSystemHandle system, WCHAR* buffer, DWORD bufferBytes) {
  HostSystem host;
  if (buffer == nullptr || !HostDirectory::Instance().Find(system, &host)) return 1;
  win32::WideString name = win32::Utf8ToUtf16(host.name);
  // The name is never truncated: eight characters need (8 + 1) * 2 = 18 bytes, and with 17 the
  // buffer stays untouched and the result is 1.
  if ((name.size() + 1) * sizeof(WCHAR) > bufferBytes) return 1;
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = 0;
  return 0;
}
