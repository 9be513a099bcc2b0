// The field interface shared by parameter records and record arrays: a record of a registered
// format whose fields are addressed by 0-based index. Before a call the caller sets input
// fields; after a call the output fields hold what the host sent. A record array addresses the
// element it is positioned on (PcSelectElement).
//
// Failing operations store a kind-3 error record in *error, naming the field and what was
// wrong (when *error already holds a record, the reason is added to it), and answer -1; on
// success they answer 0 and leave *error as it is. Objects are used from one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/programcall/DecodedPool.h"
#include "client/programcall/FieldValue.h"
#include "client/programcall/FormatLayout.h"
#include "client/programcall/PcErrorRecord.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace programcall {
class RecordAccess;
}

class PcRecordBase {
 public:
  virtual ~PcRecordBase();
  PcRecordBase(const PcRecordBase&) = delete;
  PcRecordBase& operator=(const PcRecordBase&) = delete;

  // Sets a text field to UTF-16 text, kept as given and converted to the host's CCSID and
  // blank-padded when the call is encoded; more characters than the field length fail. A
  // binary field takes decimal text ("-1", "1200"); other text is refused.
  int setText(WORD index, LPCWSTR text, PcErrorRecord** error);

  // Sets a field from a value of the given kind, which must be the field's kind:
  //   PC_KIND_BINARY   data points to a native 32-bit value, length 4;
  //   PC_KIND_BYTES    length bytes copied (at most the field length), zero-padded when sent;
  //   PC_KIND_TEXT     data is zero-terminated wide text, handled as by setText;
  //   PC_KIND_POINTER  data is the address of a pointer variable (length 4, as the callers
  //                    pass it, or the pointer size); the pointed bytes are sent, as many as
  //                    the linked field holds when the call is encoded, and must stay alive
  //                    until then;
  //   PC_KIND_RECORD, PC_KIND_RECORD_ARRAY  data is the address of a variable holding the
  //                    record or array to bind, as setRecord.
  int setData(WORD index, const void* data, DWORD length, DWORD kind, PcErrorRecord** error);

  // Binds a nested record (kind 20 field) or record array (kind 28 field) of the field's
  // sub-format; null unbinds. The caller keeps ownership and keeps it alive through the call.
  int setRecord(WORD index, PcRecordBase* nested, PcErrorRecord** error);

  // Copies the field's text without trailing blanks, zero-terminated and truncated to the
  // buffer (nothing is written past bufferBytes); a binary field comes back as decimal text.
  // Returns 0 on success, non-zero when the element or field holds no data or the buffer
  // cannot hold the terminator.
  int getText(WORD index, WCHAR* buffer, DWORD bufferBytes);

  // Copies a binary field's 32-bit value, native byte order, to destination (4 bytes). For a
  // record-array or nested-record field, stores the pointer to that array or record instead
  // (destination must then be a PcRecordArray* or PcParameterRecord* variable): for received
  // data it is owned by this object and valid until this object is filled again or deleted.
  // Returns 0 on success, non-zero when the field holds no such value.
  int getBinary(WORD index, void* destination);

  // The element the field operations address, and the number of elements (1 for a record).
  std::uint32_t selected() const { return selected_; }
  std::uint32_t elementCount() const { return elementCount_; }

  const programcall::FormatLayout& layout() const { return *layout_; }

 protected:
  // The number of records the last call received for this object.
  std::uint32_t receivedCount() const { return receivedRun_.count; }
  PcRecordBase(std::shared_ptr<const programcall::FormatLayout> layout, std::uint32_t elements);

  // Sets the number of elements, dropping the values of those beyond it; received data stays
  // readable for the elements it covers. Takes no memory for the elements added.
  void resizeElements(std::uint32_t elements);
  void select(std::uint32_t element) { selected_ = element; }

 private:
  friend class programcall::RecordAccess;

  // The values set on an element, made on first use (may throw std::bad_alloc).
  programcall::RecordValues& valuesOf(std::uint32_t element);
  const programcall::RecordValues* findValues(std::uint32_t element) const;
  // The received slot of a field of the selected element, or null when it has none.
  const programcall::FieldSlot* receivedSlot(WORD index) const;
  // Decodes a received text-like field into UTF-16 without trailing blanks.
  win32::WideString receivedText(const programcall::FieldSlot& slot) const;
  std::int32_t receivedBinary(const programcall::FieldSlot& slot) const;
  PcRecordBase* receivedNested(WORD index, const programcall::FieldSlot& slot);

  int checkIndex(WORD index, PcErrorRecord** error) const;
  int storeText(WORD index, win32::WideStringView text, PcErrorRecord** error);
  int storeValue(WORD index, programcall::FieldValue value, PcErrorRecord** error);

  std::shared_ptr<const programcall::FormatLayout> layout_;
  std::uint32_t elementCount_;
  // The values set, by element, up to the last element a value was set on: a receiver sized
  // for thousands of entries holds none of them until the host has written them.
  std::vector<std::unique_ptr<programcall::RecordValues>> inputs_;
  std::uint32_t selected_ = 0;

  // What the last call received for this object: the pool and the run of its records.
  std::shared_ptr<const programcall::DecodedPool> received_;
  programcall::RecordRun receivedRun_;
  // Nested arrays and records of received elements handed out by getBinary, by element and
  // field.
  std::map<std::pair<std::uint32_t, WORD>, std::unique_ptr<PcRecordBase>> receivedNested_;
};
