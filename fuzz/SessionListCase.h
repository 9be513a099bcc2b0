// One run of the session_lists harness: the console's own session list call (console/
// HostSessions) for kFuzzSystem, answered by whatever transport is installed, and the checks of
// what it promises. The harness and the seed maker share it, so a seed asks exactly what the
// harness asks. The input holds the host script only.
#pragma once

namespace fuzzing {

// Reads the sessions of kFuzzSystem and checks the outcome: a list of whole sessions no longer
// than a record array can hold, or a failure with its reason.
void RunSessionListCase();

}  // namespace fuzzing
