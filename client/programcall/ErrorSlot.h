// Filling the caller's error-record pointer when an operation fails: a new kind-3 record with
// the reason, or, when the pointer already holds a record from an earlier unchecked step, the
// reason added to it so nothing leaks; the marker when no record can be made. A failure that
// goes through Fail also becomes the thread's latest failure (PcLastFailure.h).
#pragma once

#include <string_view>

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcLastFailure.h"

namespace programcall {

// Stores the reason (UTF-8) in *error as described above; a null error pointer is ignored.
void StoreError(PcErrorRecord** error, std::string_view reason);

// Notes the failure, stores it in *error, and answers the component's failure result, -1.
int Fail(PcErrorRecord** error, PcFailureKind kind, std::string_view reason);

// Fail for a request that could not be made: a field operation, a missing argument.
int Fail(PcErrorRecord** error, std::string_view reason);

}  // namespace programcall
