// The rules of the share programs that depend on the host's state: a file server that runs,
// names taken or free, paths in the directory tree, output queues and printer files that
// exist, and the stored extension list, which a change may only replace once it has been
// cleared. They read the store and decide; SimulatedHost runs them and the write in one
// transaction, the running file server first.
#pragma once

#include <cstdint>

#include "simhost/ShareRefusal.h"
#include "simhost/store/ShareRecord.h"

namespace simhost {

class HostStore;

// Why adding the share would be refused, or None.
ShareRefusal RefusalToAdd(HostStore& store, std::int64_t systemId, const ShareRecord& share);

// Why changing the stored share into `changed` would be refused, or None. The caller has found
// `stored`, a share of the kind asked for.
ShareRefusal RefusalToChange(HostStore& store, std::int64_t systemId, const ShareRecord& stored,
                             const ShareRecord& changed);

// FileServerStopped or None: the check every share request makes before the others.
ShareRefusal RefusalWhileStopped(HostStore& store, std::int64_t systemId);

}  // namespace simhost
