// One call of a share or session program with the objects it needs: the parameter record over
// the program's format and the program call object for the system, deleted on every exit.
// Each setter stores the field and answers false once the caller's error-record pointer holds
// an error, so call sites read as one step per line.
#pragma once

#include "client/programcall/StaticFormat.h"
#include "module/host/PcObjects.h"

class HostShareCall {
 public:
  // Sets *error to null, then makes the record and the program call object.
  HostShareCall(const programcall::StaticFormat& format, LPCWSTR system, PcErrorRecord** error);

  // False when the record could not be made (the pointer then holds why: the format was
  // refused at registration, or memory ran out) or the program call object could not be made
  // (its error is in the pointer).
  bool ready() const { return ready_; }

  bool SetText(WORD index, LPCWSTR text);
  bool SetBinary(WORD index, LONG value);
  bool SetBytes(WORD index, const void* bytes, DWORD length);
  bool SetPointer(WORD index, const void* const* pointerVariable);
  bool SetRecord(WORD index, PcRecordBase* record);
  bool SetTextData(WORD index, LPCWSTR text, DWORD fieldLength);

  // Calls the program; true when the host accepted it, else the error is in the pointer.
  bool Call(LPCWSTR program);

  // The failed call as the add and change calls report it: the error is shown (unless it is
  // the marker) and then deleted, the pointer left null.
  void ReportAndClear(int context);
  // The failed call as remove and end session report it: shown, the record left to the caller.
  void ReportAndKeep(int context);

  PcErrorRecord** error() const { return error_; }
  PcProgramCall* call() const { return call_.get(); }
  LPCWSTR system() const { return system_; }

 private:
  bool Failed() const { return *error_ != nullptr; }

  LPCWSTR system_;
  PcErrorRecord** error_;
  ParameterRecordPtr parameters_;
  ProgramCallPtr call_;
  bool ready_ = false;
};

// Makes an error record with text for a request that cannot be prepared, as the share calls do
// when memory runs out; line is the source line of the caller.
void SetShareCallError(PcErrorRecord** error, int line, LPCWSTR text);

inline constexpr const WCHAR* kOutOfMemoryAction = _T("Out of memory - cannot perform action.");
