// The sample systems a new host database starts with: DEMO at release 060100 (CCSID 37),
// MIDDLE at 050100 (CCSID 273) and LEGACY at 040300 (CCSID 500). Each has a dozen file shares,
// four print shares on output queues, printer files, a directory tree, a few sessions and its
// server information; settings a release does not know are left at their defaults.
#pragma once

namespace simhost {

class HostStore;

// Inserts the sample systems into an empty store, inside the caller's transaction.
void SeedSampleSystems(HostStore& store);

}  // namespace simhost
