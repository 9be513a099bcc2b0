// Filling the caller's error-record pointer when an operation fails: a new kind-3 record with
// the reason, or, when the pointer already holds a record from an earlier unchecked step, the
// reason added to it so nothing leaks; the marker when no record can be made.
#pragma once

#include <string_view>

#include "client/programcall/PcErrorRecord.h"

namespace programcall {

// Stores the reason (UTF-8) in *error as described above; a null error pointer is ignored.
void StoreError(PcErrorRecord** error, std::string_view reason);

// StoreError, then the component's failure result, -1.
int Fail(PcErrorRecord** error, std::string_view reason);

}  // namespace programcall
