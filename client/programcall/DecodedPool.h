// The outputs of one call as the decoder leaves them: the bytes the host sent, kept once, and
// for every decoded record a run of field slots giving where each field lies in those bytes.
// Nothing is converted or copied per field; text is converted when it is read.
//
// Layout: records[r] is the index of record r's first slot; its fields follow in format order.
// A record-array or nested-record field's slot names a run of records instead: offset is the
// first index into records, length the number of records.
#pragma once

#include <cstdint>
#include <vector>

namespace programcall {

struct FieldSlot {
  static constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;

  std::uint32_t offset = kAbsent;
  std::uint32_t length = 0;

  // False for a field the host's release does not have, or one the entry did not reach.
  bool present() const { return offset != kAbsent; }
};

struct DecodedPool {
  std::vector<std::uint8_t> bytes;
  std::uint32_t ccsid = 0;  // the host CCSID of the text in bytes
  std::vector<FieldSlot> slots;
  std::vector<std::uint32_t> records;
};

// A run of decoded records: the entries of a receiver, or the elements of a nested array.
struct RecordRun {
  std::uint32_t first = 0;  // index into DecodedPool::records
  std::uint32_t count = 0;
};

}  // namespace programcall
