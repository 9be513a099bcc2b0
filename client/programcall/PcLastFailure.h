// Why the component's latest operation on this thread failed, kept as GetLastError keeps it:
// every failed program call, connect, host release query, record or record-array request and
// field operation stores its kind and a readable reason here, replacing the one before; an
// operation that succeeds leaves it as it is. A caller that must tell "no" from "could not ask"
// (an answer of 0, an empty text) clears it before it asks and reads it afterwards.
//
// Kept per thread: what one thread does never changes what another reads.
#pragma once

#include <string>
#include <string_view>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

enum PcFailureKind : DWORD {
  PC_FAILURE_NONE = 0,            // nothing failed since the last clear
  PC_FAILURE_UNREACHABLE = 1,     // no host connection, or the system is unknown or unreachable
  PC_FAILURE_CCSID = 2,           // the system's text CCSID is one requests cannot be encoded in
  PC_FAILURE_HOST = 3,            // the host could not serve the call (its store failed)
  PC_FAILURE_HOST_MESSAGES = 4,   // the program ran and ended with escape messages
  PC_FAILURE_MALFORMED_REPLY = 5, // the reply did not have the shape of the formats
  PC_FAILURE_REQUEST = 6,         // the request could not be made: a value that does not fit a
                                  // field, a system name that is no host name, a missing object
  PC_FAILURE_LIST_TOO_LONG = 7,   // more elements than a record array can count
  PC_FAILURE_OUT_OF_MEMORY = 8,
};

struct PcFailure {
  PcFailureKind kind = PC_FAILURE_NONE;
  win32::WideString text;  // readable, possibly several lines; empty for PC_FAILURE_NONE
};

// The latest failure of this thread since it was last cleared.
PcFailure PcGetLastFailure();

// Forgets the latest failure of this thread, so the next read tells only what fails from now.
void PcClearLastFailure();

namespace programcall {

// Stores a failure (reason in UTF-8) as the thread's latest. Never throws; when the text
// cannot be kept for lack of memory, the kind still is.
void NoteFailure(PcFailureKind kind, std::string_view reason);

}  // namespace programcall
