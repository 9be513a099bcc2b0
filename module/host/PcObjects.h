// Ownership of the program-call component's objects made for one host call: each is deleted on
// every exit of the call that made it. Error records are not owned here: they travel in the
// caller's error-record pointer, or are held by a PcErrorRecordOwner where nobody is shown them.
#pragma once

#include <memory>

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"

using ParameterRecordPtr = std::unique_ptr<PcParameterRecord>;
using RecordArrayPtr = std::unique_ptr<PcRecordArray>;
using ProgramCallPtr = std::unique_ptr<PcProgramCall>;
