/*
 * Asks once for the session list of kFuzzSystem and accepts two outcomes: a failure that gives a
 * reason, or a list within the record array's limit whose start times are empty or full length.
 */
#include "fuzz/SessionListCase.h"

#include <optional>
#include <string>
#include <vector>

#include "client/programcall/PcRecordArray.h"
#include "console/HostSessions.h"
#include "fuzz/support/Invariant.h"
#include "fuzz/support/LoadedModule.h"

namespace fuzzing {

void RunSessionListCase() {
  std::string failure;
  std::optional<std::vector<HostSession>> sessions =
      ReadHostSessions(CString(kFuzzSystem), &failure);
  if (!sessions) {
    Require(!failure.empty(), "a session list that cannot be read says why");
    return;
  }
  Require(sessions->size() <= PcRecordArray::kMaximumElements,
          "no more sessions than a record array holds");
  for (const HostSession& session : *sessions) {
    const int started = session.started.GetLength();
    // 19 is 10 characters of date, a space and 8 of time; only the length is checked, not the
    // digits.
    Require(started == 0 || started == 19, "a start time is empty or YYYY-MM-DD HH:MM:SS");
  }
}

}  // namespace fuzzing
