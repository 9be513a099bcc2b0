// The one decoder: walks the bytes a host sent for an output along a format and records where
// each field lies, checking every read against the bytes sent. Nothing is copied or converted.
//
// A list entry format (one whose last field is the displacement to the next entry) is walked
// entry by entry from offset 0 until the bytes are used up: the entry length (the field that
// displacement links) must be above 0, cover the fixed fields read and stay inside the bytes;
// every read of the entry stays inside it. Fixed fields are read in order; a displacement moves
// the read position to the entry start plus its linked field's value; a varying text takes as
// many bytes as its linked field says; a record array with a link takes that many records of
// its sub-format; fields gated above the host release take no bytes. A format without a next-
// entry displacement is read as records one after another.
//
// Any other shape of bytes (entry length 0, a displacement or count past the end, a short
// buffer) is malformed: the decoder stops and says where. More entries than the capacity is a
// list too long (PC_FAILURE_LIST_TOO_LONG): well formed, but more than an array can count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "client/programcall/DecodedPool.h"
#include "client/programcall/FormatLayout.h"
#include "client/programcall/Status.h"

namespace programcall {

class ReceiverDecoder {
 public:
  // Slots and records are appended to pool; its bytes are the caller's to fill in.
  ReceiverDecoder(std::uint32_t hostRelease, DecodedPool& pool)
      : release_(hostRelease), pool_(pool) {}

  // Decodes consecutive entries of the layout until the bytes are used up; at most capacity of
  // them. On success *run names the entries.
  Status DecodeEntries(const FormatLayout& layout, std::span<const std::uint8_t> bytes,
                       std::uint32_t capacity, RecordRun* run);

  // Decodes exactly one record of the layout from the start of the bytes.
  Status DecodeRecord(const FormatLayout& layout, std::span<const std::uint8_t> bytes,
                      RecordRun* run);

 private:
  struct Cursor {
    std::size_t entryStart = 0;  // where displacements count from
    std::size_t position = 0;    // the next byte to read
    std::size_t limit = 0;       // no read goes past this
  };

  // Appends the slots of one record and returns the index of its first slot.
  std::uint32_t AddRecord(const FormatLayout& layout);
  Status DecodeFields(const FormatLayout& layout, std::uint32_t first, Cursor& cursor, int depth);
  Status DecodeField(const FormatLayout& layout, std::uint32_t first, std::uint16_t index,
                     Cursor& cursor, int depth);
  Status DecodeNested(const FormatLayout& sub, std::uint32_t count, FieldSlot& slot,
                      Cursor& cursor, int depth);
  Status Take(std::size_t length, std::uint32_t first, std::uint16_t index, Cursor& cursor);
  Status LimitEntry(std::uint32_t first, std::uint16_t index, Cursor& cursor);
  // The linked field's value, or false when the linked field is absent.
  bool Linked(const FieldLayout& field, std::uint32_t first, std::int32_t* value) const;

  std::uint32_t release_;
  DecodedPool& pool_;
  std::span<const std::uint8_t> bytes_;
};

}  // namespace programcall
