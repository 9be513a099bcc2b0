/*
 * Turns a host's reply into slots of offset and length over the bytes, so nothing is copied.
 * DecodeEntries and DecodeRecord set the bytes, append a record's slots and hand a cursor to
 * DecodeFields, which calls DecodeField for the fields present at the release. DecodeField moves
 * the cursor through Take or a displacement and goes through DecodeNested back into DecodeFields
 * for sub-records. The cursor's position must stay at or below its limit, because the remaining
 * space is found by unsigned subtraction. On failure the slots already appended stay in the pool
 * and *run is not written.
 */
#include "client/programcall/ReceiverDecoder.h"

#include <algorithm>
#include <limits>
#include <string>

#include "client/programcall/BigEndian.h"

namespace programcall {
namespace {

// The outermost record is depth 0, so depth 8 still decodes and depth 9 is refused; this bounds
// the recursion between DecodeFields and DecodeNested.
constexpr int kMaximumDepth = 8;
// Elements of a nested array whose records take no bytes: no more than an array can hold.
constexpr std::uint32_t kMaximumEmptyElements = 0xFFFF;

std::string At(std::size_t offset) { return " at offset " + std::to_string(offset); }

// Reasons gain context as they climb back through the calls, for example "entry 2 at offset 80,
// field 3: element 1, field 0: needs 4 bytes at offset 92, but only 2 remain".
Status FieldError(std::uint16_t index, const std::string& what) {
  return Status::Error("field " + std::to_string(index) + ": " + what);
}

}  // namespace

// Growing the pool can move its slots, so callers keep the returned index and look the slot up
// again instead of holding a reference across this call.
std::uint32_t ReceiverDecoder::AddRecord(const FormatLayout& layout) {
  const auto first = static_cast<std::uint32_t>(pool_.slots.size());
  pool_.slots.resize(pool_.slots.size() + layout.fieldCount());
  return first;
}

// The link counts from the first slot of the same record, and the linked field must come earlier
// in field order, since a slot not yet filled reads as absent. Four bytes are read at its offset.
bool ReceiverDecoder::Linked(const FieldLayout& field, std::uint32_t first,
                             std::int32_t* value) const {
  const FieldSlot& linked = pool_.slots[first + static_cast<std::uint32_t>(field.link)];
  if (!linked.present()) return false;
  *value = ReadBigEndian32(bytes_.data() + linked.offset);
  return true;
}

Status ReceiverDecoder::DecodeEntries(const FormatLayout& layout,
                                      std::span<const std::uint8_t> bytes,
                                      std::uint32_t capacity, RecordRun* run) {
  // Slots keep offsets and lengths in 32 bits, so larger inputs are refused before any narrowing
  // cast.
  if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
    return Status::Error("more bytes than a receiver can hold");
  }
  bytes_ = bytes;
  // Room for as many entries as the bytes can hold, so a large receiver is not regrown.
  const std::size_t entryBytes = std::max<std::size_t>(layout.FixedSize(release_), 1);
  // With 1000 bytes, a fixed size of 24 and a capacity of 65535 this reserves for 1000 / 24 + 1 =
  // 42 entries. It is only an estimate; the loop below enforces the real capacity.
  const std::size_t likely = std::min<std::size_t>(capacity, bytes.size() / entryBytes + 1);
  pool_.slots.reserve(pool_.slots.size() + likely * layout.fieldCount());
  std::vector<std::uint32_t> entries;
  entries.reserve(likely);
  std::size_t position = 0;
  // Empty input never enters the loop and succeeds with a run of 0 entries.
  while (position < bytes.size()) {
    const std::size_t number = entries.size();
    // Tested while bytes remain, so exactly capacity entries that use up the input succeed, and
    // one byte more fails.
    if (number == capacity) {
      return Status::Error(PC_FAILURE_LIST_TOO_LONG,
                           "more entries than the " + std::to_string(capacity) +
                               " a receiver array can hold came back" + At(position));
    }
    const std::uint32_t first = AddRecord(layout);
    Cursor cursor{position, position, bytes.size()};
    Status status = DecodeFields(layout, first, cursor, 0);
    if (!status.ok()) {
      return Status::Error("entry " + std::to_string(number) + At(position) + ", " +
                           status.reason());
    }
    // An entry must move the position forward, or the loop would decode the same bytes again until
    // the capacity ran out.
    if (cursor.position <= position) {
      return Status::Error("entry " + std::to_string(number) + At(position) + " takes no bytes");
    }
    entries.push_back(first);
    position = cursor.position;
  }
  // Nested records were appended to the pool during decoding, so the entries are collected
  // separately and added here in one piece; a run needs its records side by side.
  run->first = static_cast<std::uint32_t>(pool_.records.size());
  run->count = static_cast<std::uint32_t>(entries.size());
  pool_.records.insert(pool_.records.end(), entries.begin(), entries.end());
  return Status();
}

// Bytes left over after the record are not an error. The record's index is pushed after decoding,
// behind those of its nested records.
Status ReceiverDecoder::DecodeRecord(const FormatLayout& layout,
                                     std::span<const std::uint8_t> bytes, RecordRun* run) {
  if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
    return Status::Error("more bytes than a record can hold");
  }
  bytes_ = bytes;
  const std::uint32_t first = AddRecord(layout);
  Cursor cursor{0, 0, bytes.size()};
  Status status = DecodeFields(layout, first, cursor, 0);
  if (!status.ok()) return status;
  run->first = static_cast<std::uint32_t>(pool_.records.size());
  run->count = 1;
  pool_.records.push_back(first);
  return Status();
}

Status ReceiverDecoder::DecodeFields(const FormatLayout& layout, std::uint32_t first,
                                     Cursor& cursor, int depth) {
  if (depth > kMaximumDepth) return Status::Error("records nest too deeply");
  for (std::uint16_t index = 0; index < layout.fieldCount(); ++index) {
    // A skipped field keeps its slot unfilled, which is how Linked later finds it absent.
    if (!layout.field(index).PresentAt(release_)) continue;
    Status status = DecodeField(layout, first, index, cursor, depth);
    if (!status.ok()) return status;
    if (static_cast<int>(index) == layout.entryLengthField()) {
      // The limit is narrowed as soon as the length is known, so the fields that follow are held
      // to the entry rather than to the whole input.
      status = LimitEntry(first, index, cursor);
      if (!status.ok()) return status;
    }
  }
  return Status();
}

Status ReceiverDecoder::Take(std::size_t length, std::uint32_t first, std::uint16_t index,
                             Cursor& cursor) {
  // Comparing with the remaining bytes avoids the overflow that position + length could have. At
  // position 20 with limit 24, a length of 8 fails because 4 remain.
  if (length > cursor.limit - cursor.position) {
    return FieldError(index, "needs " + std::to_string(length) + " bytes" + At(cursor.position) +
                                 ", but only " + std::to_string(cursor.limit - cursor.position) +
                                 " remain");
  }
  FieldSlot& slot = pool_.slots[first + index];
  slot.offset = static_cast<std::uint32_t>(cursor.position);
  slot.length = static_cast<std::uint32_t>(length);
  cursor.position += length;
  return Status();
}

// Needs the slot of the length field already filled. For an entry starting at 100 with length 40,
// the limit becomes 140.
Status ReceiverDecoder::LimitEntry(std::uint32_t first, std::uint16_t index, Cursor& cursor) {
  const std::int32_t length = ReadBigEndian32(bytes_.data() + pool_.slots[first + index].offset);
  if (length <= 0) return Status::Error("entry length " + std::to_string(length));
  const auto entryEnd = cursor.entryStart + static_cast<std::size_t>(length);
  // The new end may only shrink the limit, so an entry cannot reach past its enclosing range.
  if (entryEnd > cursor.limit) {
    return Status::Error("entry length " + std::to_string(length) +
                         " runs past the end of the bytes sent");
  }
  // An end before the position would make the remaining-bytes subtraction in Take wrap to a huge
  // number.
  if (entryEnd < cursor.position) {
    return Status::Error("entry length " + std::to_string(length) +
                         " is shorter than the fields before it");
  }
  cursor.limit = entryEnd;
  return Status();
}

Status ReceiverDecoder::DecodeField(const FormatLayout& layout, std::uint32_t first,
                                    std::uint16_t index, Cursor& cursor, int depth) {
  const FieldLayout& field = layout.field(index);
  std::int32_t linked = 0;
  switch (field.kind) {
    case PC_KIND_BINARY:
      return Take(4, first, index, cursor);
    case PC_KIND_BYTES:
    case PC_KIND_TIMESTAMP:
    case PC_KIND_STATUS:
      return Take(field.length, first, index, cursor);
    case PC_KIND_TEXT: {
      Status status = Take(field.length, first, index, cursor);
      // The cursor has already passed the whole field; a linked length only shortens the slot. A
      // field of 10 with a used length of 4 advances 10 bytes and records 4. Without a link, or
      // with the linked field absent, the full length stays.
      if (!status.ok() || field.link < 0 || !Linked(field, first, &linked)) return status;
      if (linked < 0 || linked > field.length) {
        return FieldError(index, "used length " + std::to_string(linked) +
                                     " does not fit the field of " + std::to_string(field.length));
      }
      pool_.slots[first + index].length = static_cast<std::uint32_t>(linked);
      return Status();
    }
    case PC_KIND_VARYING_TEXT:
      // When the length field is absent, the text is absent too and takes no bytes.
      if (!Linked(field, first, &linked)) return Status();
      if (linked < 0) return FieldError(index, "negative length " + std::to_string(linked));
      return Take(static_cast<std::size_t>(linked), first, index, cursor);
    case PC_KIND_DISPLACEMENT: {
      if (!Linked(field, first, &linked)) return Status();
      // A displacement equal to the entry's size is allowed, since it leads to the byte just after
      // the entry, where the next one starts.
      if (linked < 0 || static_cast<std::size_t>(linked) > cursor.limit - cursor.entryStart) {
        return FieldError(index, "displacement " + std::to_string(linked) +
                                     " leads outside the entry");
      }
      // The move may go backward as well as forward, but not before the entry start. Start 100 and
      // value 40 give position 140, recorded as a slot of length 0.
      cursor.position = cursor.entryStart + static_cast<std::size_t>(linked);
      pool_.slots[first + index] = {static_cast<std::uint32_t>(cursor.position), 0};
      return Status();
    }
    case PC_KIND_RECORD: {
      if (!field.sub) return FieldError(index, "no format is known for the nested record");
      // Decoding appends slots, so the field's own slot is written only afterwards.
      FieldSlot slot;
      Status status = DecodeNested(*field.sub, 1, slot, cursor, depth);
      pool_.slots[first + index] = slot;
      if (!status.ok()) return FieldError(index, status.reason());
      return Status();
    }
    case PC_KIND_RECORD_ARRAY: {
      if (!field.sub) return FieldError(index, "no format is known for the array elements");
      if (field.link < 0) return FieldError(index, "a received array needs a linked count");
      if (!Linked(field, first, &linked)) return Status();
      const std::size_t elementBytes = field.sub->FixedSize(release_);
      const std::size_t remaining = cursor.limit - cursor.position;
      // Checked before DecodeNested reserves the records, so a count from the host cannot ask for
      // more than its bytes could fill. With 100 bytes left and elements of 12, at most 8 pass.
      // Testing elementBytes first keeps the division from dividing by zero.
      if (linked < 0 ||
          (elementBytes > 0 && static_cast<std::size_t>(linked) > remaining / elementBytes) ||
          (elementBytes == 0 && static_cast<std::uint32_t>(linked) > kMaximumEmptyElements)) {
        return FieldError(index, "count " + std::to_string(linked) +
                                     " does not fit the bytes of the entry" + At(cursor.position));
      }
      FieldSlot slot;
      Status status = DecodeNested(*field.sub, static_cast<std::uint32_t>(linked), slot, cursor,
                                   depth);
      pool_.slots[first + index] = slot;
      if (!status.ok()) return FieldError(index, status.reason());
      return Status();
    }
    case PC_KIND_POINTER:
      return FieldError(index, "a pointer cannot be received");
  }
  return FieldError(index, "unknown kind");
}

Status ReceiverDecoder::DecodeNested(const FormatLayout& sub, std::uint32_t count,
                                     FieldSlot& slot, Cursor& cursor, int depth) {
  // The run is reserved first, so the records of one array stay together in the pool.
  const auto run = static_cast<std::uint32_t>(pool_.records.size());
  pool_.records.resize(pool_.records.size() + count);
  for (std::uint32_t element = 0; element < count; ++element) {
    const std::uint32_t first = AddRecord(sub);
    pool_.records[run + element] = first;
    // Displacements inside an element count from that element's own start. A limit narrowed by its
    // entry length ends with this cursor copy, so the next element again has the enclosing limit.
    Cursor nested{cursor.position, cursor.position, cursor.limit};
    Status status = DecodeFields(sub, first, nested, depth + 1);
    if (!status.ok()) return Status::Error("element " + std::to_string(element) + ", " + status.reason());
    cursor.position = nested.position;
  }
  // For nested records the slot holds an index into the pool's records and a count, not a byte
  // offset and length.
  slot.offset = run;
  slot.length = count;
  return Status();
}

}  // namespace programcall
