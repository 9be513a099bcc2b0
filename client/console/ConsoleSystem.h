// The console's system object: what the console keeps for one host system it administers. It
// holds the program-call component's handle once the system was reached, and the pending error
// record: the failure of the latest operation the console performed for the system that has not
// been shown yet. Whoever reports failures (a property page on OK) takes the record, shows it
// and releases the system (ConsoleSystemQueries.h).
//
// The pending record follows the program-call component's rules (PcErrorRecord.h): it may be
// the marker PcNoErrorRecord() when no record could be made, which still tells that something
// failed but is not to be shown. Used from one thread at a time.
#pragma once

#include <utility>

#include "client/programcall/HostSystem.h"
#include "client/programcall/PcErrorRecord.h"
#include "platform/extras/TextEdges.h"

class ConsoleSystem {
 public:
  // REQUIRES: name is a system name, upper-cased.
  explicit ConsoleSystem(win32::WideString name) : name_(std::move(name)) {}
  ConsoleSystem(const ConsoleSystem&) = delete;
  ConsoleSystem& operator=(const ConsoleSystem&) = delete;

  const win32::WideString& name() const { return name_; }

  // The program-call component's handle for the system; null until it was reached, after a
  // failed reach and after a release.
  PcSystemHandle hostSystem() const { return host_; }

  // Reaches the system through the program-call component unless its handle still resolves.
  // True when reached; false when the connect failed, whose record then is the pending error.
  bool Reach();

  // Forgets the handle; the next Reach connects again.
  void ForgetHost() { host_ = nullptr; }

  // Takes over the record (or the marker) of a failed operation done for this system as the
  // pending error, deleting one that was pending before; null is ignored.
  void SetPendingError(PcErrorRecord* record);

  // True when a record or the marker is pending.
  bool HasPendingError() const { return pending_.failed(); }

  // Hands the pending record, the marker or null to the caller, who deletes it
  // (PcDeleteErrorRecord); nothing is pending afterwards.
  PcErrorRecord* TakePendingError() { return pending_.release(); }

 private:
  win32::WideString name_;
  PcSystemHandle host_ = nullptr;
  PcErrorRecordOwner pending_;
};

// The handle a property page keeps for the console's system object.
using ConsoleSystemHandle = ConsoleSystem*;
