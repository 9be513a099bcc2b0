#include "client/programcall/PcProgramCall.h"

#include <exception>
#include <new>

#include "client/programcall/CallDecoder.h"
#include "client/programcall/CallEncoder.h"
#include "client/programcall/ErrorSlot.h"
#include "client/programcall/HostCodepage.h"
#include "client/programcall/HostDirectory.h"
#include "client/programcall/Utf16Text.h"

using programcall::Fail;
using programcall::HostDirectory;
using programcall::HostSystem;
using programcall::Status;

namespace {

// Stores the host's messages as a kind-4 record; when the caller's pointer already holds a
// record, their text is added to it instead, so nothing leaks.
void StoreHostMessages(PcErrorRecord** error, std::vector<transport::HostMessage> messages,
                       std::uint32_t ccsid) {
  if (error == nullptr) return;
  PcErrorRecord* record = PcErrorRecord::WithHostMessages(std::move(messages), ccsid);
  if (!PcIsValidErrorRecord(*error)) {
    *error = record;
    return;
  }
  if (PcIsValidErrorRecord(record)) (*error)->addText(record->text().c_str());
  PcDeleteErrorRecord(record);
}

}  // namespace

PcProgramCall::PcProgramCall(std::u16string application, std::u16string system)
    : application_(std::move(application)), system_(std::move(system)) {}

PcProgramCall::~PcProgramCall() = default;

Status PcProgramCall::reach(HostSystem* host, transport::HostTransport** transport) {
  Status status = HostDirectory::Instance().Resolve(system_, host, transport);
  if (status.ok()) handle_ = host->handle;
  return status;
}

int PcProgramCall::connect(PcErrorRecord** error) {
  try {
    HostSystem host;
    transport::HostTransport* transport = nullptr;
    Status status = reach(&host, &transport);
    return status.ok() ? 0 : Fail(error, status.reason());
  } catch (const std::bad_alloc&) {
    return Fail(error, "Out of memory - cannot reach the system.");
  }
}

int PcProgramCall::call(LPCWSTR qualifiedName, PcParameterRecord* parameters,
                        PcErrorRecord** error) {
  if (qualifiedName == nullptr || qualifiedName[0] == 0) return Fail(error, "No program was named.");
  if (parameters == nullptr) return Fail(error, "No parameter record was given.");
  const std::string program = programcall::ToUtf8(qualifiedName);
  try {
    HostSystem host;
    transport::HostTransport* transport = nullptr;
    bool hostFailure = false;
    Status status = reach(&host, &transport);
    if (status.ok()) status = run(program, *parameters, host, *transport, error, &hostFailure);
    if (!status.ok()) return Fail(error, status.reason());
    return hostFailure ? -1 : 0;
  } catch (const std::bad_alloc&) {
    return Fail(error, "Out of memory - cannot call " + program + ".");
  } catch (const std::exception& failure) {
    return Fail(error, "The call of " + program + " failed: " + failure.what());
  }
}

// Encodes, calls and decodes. A program that ended with host messages leaves them in *error
// as a kind-4 record and sets *hostFailure; every other failure comes back as a status.
Status PcProgramCall::run(const std::string& program, PcParameterRecord& parameters,
                          const HostSystem& host, transport::HostTransport& transport,
                          PcErrorRecord** error, bool* hostFailure) {
  programcall::HostCodepage* codepage = programcall::HostCodepage::ForCcsid(host.ccsid);
  if (codepage == nullptr) {
    return Status::Error("The system " + host.name + " uses CCSID " + std::to_string(host.ccsid) +
                         ", which the client does not support.");
  }
  programcall::EncodedCall call;
  call.request.system = programcall::ToUtf8(system_);
  call.request.program = program;
  Status status = programcall::CallEncoder(host, *codepage).Encode(parameters, &call);
  if (!status.ok()) return Status::Error("Cannot call " + program + ": " + status.reason());

  transport::CallReply reply = transport.Call(call.request);
  switch (reply.status) {
    case transport::CallReply::Status::Completed:
      status = programcall::CallDecoder(host).Apply(call, reply, parameters);
      if (!status.ok()) return Status::Error(program + " sent a malformed reply: " + status.reason());
      return Status();
    case transport::CallReply::Status::Failed:
      if (reply.messages.empty()) return Status::Error(program + " ended in error without messages.");
      StoreHostMessages(error, std::move(reply.messages), host.ccsid);
      *hostFailure = true;
      return Status();
    case transport::CallReply::Status::Unreachable:
      return Status::Error(!reply.failureText.empty()
                               ? reply.failureText
                               : "The system " + host.name + " cannot be reached.");
    case transport::CallReply::Status::Rejected:
      return Status::Error("The system " + host.name + " refused the call of " + program + ": " +
                           reply.failureText);
  }
  return Status::Error(program + ": the reply has an unknown status.");
}

PcProgramCall* PcCreateProgramCall(LPCWSTR application, LPCWSTR system, PcErrorRecord** error,
                                   int flag) {
  if (system == nullptr || system[0] == 0) {
    Fail(error, "No system name was given for the program call.");
    return nullptr;
  }
  try {
    return new PcProgramCall(std::u16string(programcall::WideView(application)),
                             std::u16string(system));
  } catch (const std::bad_alloc&) {
    Fail(error, "Out of memory - cannot make a program call.");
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

int PcGetSystemHandle(PcProgramCall* call, PcSystemHandle* out) {
  if (out == nullptr) return 0;
  *out = call != nullptr ? call->systemHandle() : nullptr;
  return *out != nullptr ? 1 : 0;
}

void PcReleaseSystem(PcSystemHandle system) { HostDirectory::Instance().Release(system); }

int PcGetSystemCcsid(PcSystemHandle system, DWORD* ccsidOut) {
  HostSystem host;
  if (ccsidOut == nullptr || !HostDirectory::Instance().Find(system, &host)) return 1;
  *ccsidOut = host.ccsid;
  return 0;
}
