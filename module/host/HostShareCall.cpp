/*
 * Carries one host program call from its parameter record to the report of its failure. The
 * caller's error pointer is the shared state: the constructor clears it, and a non-null value
 * after any step means failure. Setters and Call may be used only once ready() is true, because
 * they use the record without checking it. After a failed Call, one of the two report methods
 * shows the error and either deletes the record or leaves it.
 */
#include "module/host/HostShareCall.h"

#include "module/host/HostMessages.h"
#include "platform/win32/Window.h"

namespace {

constexpr const char* kSourcePath = "qzlsnssapis";

}  // namespace

void SetShareCallError(PcErrorRecord** error, int line, LPCWSTR text) {
  PcErrorRecord* record = PcCreateErrorRecord(kOutOfMemoryMessageCode, kSourcePath, line, 0);
  // The marker cannot take text but is still stored, so the caller sees a failure.
  if (PcIsValidErrorRecord(record)) record->addText(text);
  *error = record;
}

HostShareCall::HostShareCall(const programcall::StaticFormat& format, LPCWSTR system,
                             PcErrorRecord** error)
    : system_(system), error_(error) {
  *error_ = nullptr;
  parameters_.reset(format.CreateRecord(error_));
  if (!parameters_) {
    // Fills in an error only when the component left none, so a more precise reason is not
    // overwritten.
    if (!Failed()) SetShareCallError(error_, __LINE__, kOutOfMemoryAction);
    return;
  }
  call_.reset(PcCreateProgramCall(_T("TOVIN"), system, error_, 1));
  if (!call_ && !Failed()) SetShareCallError(error_, __LINE__, kOutOfMemoryAction);
  ready_ = call_ != nullptr && !Failed();
}

bool HostShareCall::SetText(WORD index, LPCWSTR text) {
  parameters_->setText(index, text, error_);
  return !Failed();
}

bool HostShareCall::SetBinary(WORD index, LONG value) {
  parameters_->setData(index, &value, sizeof(value), PC_KIND_BINARY, error_);
  return !Failed();
}

bool HostShareCall::SetBytes(WORD index, const void* bytes, DWORD length) {
  parameters_->setData(index, bytes, length, PC_KIND_BYTES, error_);
  return !Failed();
}

bool HostShareCall::SetPointer(WORD index, const void* const* pointerVariable) {
  // Passes four bytes of the pointer variable itself, the size of a pointer in a 32-bit process.
  parameters_->setData(index, pointerVariable, 4, PC_KIND_POINTER, error_);
  return !Failed();
}

bool HostShareCall::SetRecord(WORD index, PcRecordBase* record) {
  parameters_->setRecord(index, record, error_);
  return !Failed();
}

bool HostShareCall::SetTextData(WORD index, LPCWSTR text, DWORD fieldLength) {
  parameters_->setData(index, text, fieldLength, PC_KIND_TEXT, error_);
  return !Failed();
}

bool HostShareCall::Call(LPCWSTR program) {
  // Both signs of success are required: a zero answer and a pointer that is still null.
  return PcCallProgram(call_.get(), program, parameters_.get(), error_) == 0 && !Failed();
}

void HostShareCall::ReportAndClear(int context) {
  if (ReportShareApiMessages(error_, call_.get(), context) != 1) {
    if (!PcIsValidErrorRecord(*error_)) return;  // the marker stays; nothing to show
    ShowHostError(error_, system_);
  }
  PcErrorRecordOwner::Discard(error_);
}

void HostShareCall::ReportAndKeep(int context) {
  // Any non-zero answer means the user has already been told.
  if (ReportShareApiMessages(error_, call_.get(), context) != 0 || !PcIsValidErrorRecord(*error_)) {
    return;
  }
  // With no window to show it in, the error would be deleted and the null pointer read as
  // success: keep it for the caller instead.
  if (GetActiveWindow() == nullptr) return;
  ShowHostError(error_, system_);
}
