// The encoder's and the decoder's door into records: the values set on an element, and
// handing a record the data a call received. Only the component itself uses it.
#pragma once

#include <cstdint>
#include <memory>

#include "client/programcall/DecodedPool.h"
#include "client/programcall/FieldValue.h"
#include "client/programcall/PcRecordBase.h"

namespace programcall {

class RecordAccess {
 public:
  // The values set on an element, or null when none was set.
  static const RecordValues* Values(const PcRecordBase& record, std::uint32_t element) {
    return record.findValues(element);
  }

  // The values of an element, made when none were set yet (may throw std::bad_alloc).
  static RecordValues& MutableValues(PcRecordBase& record, std::uint32_t element) {
    return record.valuesOf(element);
  }

  // Gives the record the run of received records it now reads from; nested arrays and records
  // handed out before are dropped.
  static void Receive(PcRecordBase& record, std::shared_ptr<const DecodedPool> pool,
                      RecordRun run) {
    record.received_ = std::move(pool);
    record.receivedRun_ = run;
    record.receivedNested_.clear();
  }
};

}  // namespace programcall
