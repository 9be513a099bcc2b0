// Ownership of the program-call component's objects made for one host call: each is deleted on
// every exit of the call that made it. Error records are not owned here; they travel in the
// caller's error-record pointer.
#pragma once

#include <memory>

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"

using ParameterRecordPtr = std::unique_ptr<PcParameterRecord>;
using RecordArrayPtr = std::unique_ptr<PcRecordArray>;
using ProgramCallPtr = std::unique_ptr<PcProgramCall>;

// Deletes a valid error record still held in a local error-record pointer when the scope ends;
// used by the operations that answer 0 or 1 and never show what went wrong.
class LocalErrorRecord {
 public:
  LocalErrorRecord() = default;
  ~LocalErrorRecord() { Clear(); }
  LocalErrorRecord(const LocalErrorRecord&) = delete;
  LocalErrorRecord& operator=(const LocalErrorRecord&) = delete;

  PcErrorRecord** slot() { return &record_; }
  bool failed() const { return record_ != nullptr; }
  void Clear() {
    if (PcIsValidErrorRecord(record_)) PcDeleteErrorRecord(record_);
    record_ = nullptr;
  }

 private:
  PcErrorRecord* record_ = nullptr;
};
