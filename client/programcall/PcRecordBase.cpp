/*
 * Field values live in two separate stores: what the caller sets goes into inputs_, by element,
 * while what the host sent stays as raw bytes in a shared pool and is decoded when it is read. The
 * setters check index, kind and length and then end in storeValue, which makes an element's values
 * on first use. The getters look for a received slot first and fall back to the set value, so a
 * received output hides an input of the same field. Both sides work on the selected element, so
 * the position must be right before a field is touched.
 */
#include "client/programcall/PcRecordBase.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "client/programcall/BigEndian.h"
#include "client/programcall/DecimalText.h"
#include "client/programcall/ErrorSlot.h"
#include "client/programcall/HostCodepage.h"
#include "client/programcall/PcParameterRecord.h"
#include "client/programcall/PcRecordArray.h"
#include "client/programcall/RecordAccess.h"
#include "client/programcall/TextBuffer.h"

using programcall::FieldLayout;
using programcall::FieldSlot;
using programcall::FieldValue;
using programcall::Fail;

namespace {

std::string FieldName(WORD index) { return "field " + std::to_string(index); }

// Tells which received fields getText decodes through the host code page. Bytes, timestamps and
// status fields can thus be read as text, although storeText refuses text for them.
bool IsTextLike(PcFieldKind kind) {
  return kind == PC_KIND_TEXT || kind == PC_KIND_VARYING_TEXT || kind == PC_KIND_BYTES ||
         kind == PC_KIND_TIMESTAMP || kind == PC_KIND_STATUS;
}

// Stores the pointer to a nested array or record in the caller's variable of the derived type.
void StoreNestedPointer(void* destination, PcRecordBase* nested) {
  // The pointer is converted to its derived type before its bytes are copied, because the caller's
  // variable is read back as that type without a conversion. Whatever is not an array is taken for
  // a PcParameterRecord, so another class derived from the base would need a branch of its own.
  if (auto* array = dynamic_cast<PcRecordArray*>(nested)) {
    std::memcpy(destination, &array, sizeof(array));
  } else {
    auto* record = static_cast<PcParameterRecord*>(nested);
    std::memcpy(destination, &record, sizeof(record));
  }
}

// Reads the record or array held in the caller's variable, of the type the field takes.
PcRecordBase* LoadNestedPointer(const void* variable, PcFieldKind kind) {
  // The variable is untyped here, so the field's kind alone decides how its bytes are read.
  if (kind == PC_KIND_RECORD_ARRAY) {
    PcRecordArray* array = nullptr;
    std::memcpy(&array, variable, sizeof(array));
    return array;
  }
  PcParameterRecord* record = nullptr;
  std::memcpy(&record, variable, sizeof(record));
  return record;
}

// Blanks and zeros are removed in any mixture from the end only; leading blanks stay, and a text
// of nothing but padding becomes empty.
win32::WideString TrimTrailingBlanks(win32::WideString text) {
  while (!text.empty() && (text.back() == _T(' ') || text.back() == _T('\0'))) text.pop_back();
  return text;
}

}  // namespace

PcRecordBase::PcRecordBase(std::shared_ptr<const programcall::FormatLayout> layout,
                           std::uint32_t elements)
    : layout_(std::move(layout)), elementCount_(elements) {}

PcRecordBase::~PcRecordBase() = default;

void PcRecordBase::resizeElements(std::uint32_t elements) {
  elementCount_ = elements;
  // Only shrinking touches the stored values. After growing, inputs_ stays shorter than the
  // element count, which findValues reports as nothing set.
  if (inputs_.size() > elements) inputs_.resize(elements);
  // A position beyond the new count, possibly on a received entry, goes back to the first element.
  // With no elements left it is 0 as well, and checkIndex then refuses every set.
  if (selected_ >= elements) selected_ = 0;
}

programcall::RecordValues& PcRecordBase::valuesOf(std::uint32_t element) {
  // The setters do not get here with such an element, since checkIndex refuses it first. A new
  // caller must check too: storeValue catches only std::bad_alloc, so this exception would pass
  // through it.
  if (element >= elementCount_) throw std::out_of_range("no such element");
  // Elements skipped over get null entries only: setting element 500 first makes 501 pointers but
  // a single set of values.
  if (element >= inputs_.size()) inputs_.resize(std::size_t{element} + 1);
  std::unique_ptr<programcall::RecordValues>& values = inputs_[element];
  if (!values) values = std::make_unique<programcall::RecordValues>(layout_->fieldCount());
  return *values;
}

const programcall::RecordValues* PcRecordBase::findValues(std::uint32_t element) const {
  return element < inputs_.size() ? inputs_[element].get() : nullptr;
}

int PcRecordBase::checkIndex(WORD index, PcErrorRecord** error) const {
  // The position is tested as well as the field, because an array may be positioned on a received
  // entry beyond its element count. Such an entry can be read but not set.
  if (index < layout_->fieldCount() && selected_ < elementCount_) return 0;
  return Fail(error, FieldName(index) + " does not exist: the format has " +
                         std::to_string(layout_->fieldCount()) + " fields");
}

int PcRecordBase::storeValue(WORD index, FieldValue value, PcErrorRecord** error) {
  try {
    valuesOf(selected_)[index] = std::move(value);
    return 0;
  } catch (const std::bad_alloc&) {
    return Fail(error, "Out of memory - cannot set " + FieldName(index) + ".");
  }
}

int PcRecordBase::storeText(WORD index, win32::WideStringView text, PcErrorRecord** error) {
  const FieldLayout& field = layout_->field(index);
  // A binary field keeps the parsed number instead of the text, so getBinary finds the same kind
  // of value whether it came through setText or setData.
  if (field.kind == PC_KIND_BINARY) {
    std::optional<std::int32_t> value = programcall::ParseDecimal(text);
    if (!value) {
      return Fail(error, FieldName(index) + " is binary and takes a decimal number, not \"" +
                             win32::Utf16ToUtf8(text) + "\"");
    }
    return storeValue(index, *value, error);
  }
  if (field.kind != PC_KIND_TEXT && field.kind != PC_KIND_VARYING_TEXT) {
    return Fail(error, FieldName(index) + " is of kind " + std::to_string(field.kind) +
                           " and takes no text");
  }
  // The count is in UTF-16 units before conversion to the host's CCSID: for length 10, ten units
  // pass and eleven are refused.
  if (field.kind == PC_KIND_TEXT && text.size() > field.length) {
    return Fail(error, FieldName(index) + " holds at most " + std::to_string(field.length) +
                           " characters; \"" + win32::Utf16ToUtf8(text) + "\" has " +
                           std::to_string(text.size()));
  }
  // The string is copied before storeValue is entered, so that method's own handler would not
  // catch a failure of this allocation.
  try {
    return storeValue(index, win32::WideString(text), error);
  } catch (const std::bad_alloc&) {
    return Fail(error, "Out of memory - cannot set " + FieldName(index) + ".");
  }
}

int PcRecordBase::setText(WORD index, LPCWSTR text, PcErrorRecord** error) {
  if (checkIndex(index, error) != 0) return -1;
  // Null is refused, but an empty text is a value like any other and is stored.
  if (text == nullptr) return Fail(error, FieldName(index) + ": no text given");
  return storeText(index, win32::WideStringView(text), error);
}

int PcRecordBase::setData(WORD index, const void* data, DWORD length, DWORD kind,
                          PcErrorRecord** error) {
  if (checkIndex(index, error) != 0) return -1;
  const FieldLayout& field = layout_->field(index);
  // data carries no type, so the stated kind is the only sign of what it points to. The casts and
  // copies below rely on this match.
  if (kind != field.kind) {
    return Fail(error, FieldName(index) + " is of kind " + std::to_string(field.kind) +
                           ", not " + std::to_string(kind));
  }
  // An empty byte value is the one case that needs no data; the vector below is then built from an
  // empty range.
  if (data == nullptr && !(kind == PC_KIND_BYTES && length == 0)) {
    return Fail(error, FieldName(index) + ": no data given");
  }
  switch (field.kind) {
    case PC_KIND_BINARY: {
      if (length != sizeof(std::int32_t)) {
        return Fail(error, FieldName(index) + " takes a 4-byte binary value, not " +
                               std::to_string(length) + " bytes");
      }
      std::int32_t value = 0;
      // Copying avoids any demand on the alignment of data. The value stays in native byte order
      // here.
      std::memcpy(&value, data, sizeof(value));
      return storeValue(index, value, error);
    }
    case PC_KIND_BYTES: {
      if (length > field.length) {
        return Fail(error, FieldName(index) + " holds " + std::to_string(field.length) +
                               " bytes, not " + std::to_string(length));
      }
      try {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        return storeValue(index, std::vector<std::uint8_t>(bytes, bytes + length), error);
      } catch (const std::bad_alloc&) {
        return Fail(error, "Out of memory - cannot set " + FieldName(index) + ".");
      }
    }
    // The length is not used for text, which ends at its terminating zero.
    case PC_KIND_TEXT:
      return storeText(index, win32::WideStringView(static_cast<LPCWSTR>(data)), error);
    case PC_KIND_POINTER: {
      if (length != 4 && length != sizeof(void*)) {
        return Fail(error, FieldName(index) + " takes the address of a pointer variable");
      }
      programcall::PointedData pointed;
      // The length is only a check: the copy takes the full size of the address whichever of the
      // two lengths was given, so data must refer to a whole pointer variable. Only the address is
      // kept; the bytes behind it are not read here.
      std::memcpy(&pointed.address, data, sizeof(pointed.address));
      return storeValue(index, pointed, error);
    }
    case PC_KIND_RECORD:
    case PC_KIND_RECORD_ARRAY: {
      // A null data was refused above, whereas a variable that holds null passes through and
      // unbinds the field.
      return setRecord(index, LoadNestedPointer(data, field.kind), error);
    }
    default:
      return Fail(error, FieldName(index) + " is of kind " + std::to_string(field.kind) +
                             " and cannot be set");
  }
}

int PcRecordBase::setRecord(WORD index, PcRecordBase* nested, PcErrorRecord** error) {
  if (checkIndex(index, error) != 0) return -1;
  const FieldLayout& field = layout_->field(index);
  if (field.kind != PC_KIND_RECORD && field.kind != PC_KIND_RECORD_ARRAY) {
    return Fail(error, FieldName(index) + " is of kind " + std::to_string(field.kind) +
                           " and takes no record");
  }
  // Unbinding comes before the type checks, which need an object to look at. The field then holds
  // neither number nor pointer, so getBinary reports no value for it.
  if (nested == nullptr) return storeValue(index, std::monostate{}, error);
  if (nested == this) return Fail(error, FieldName(index) + ": a record cannot hold itself");
  // The parameter has the base type, so the object itself must tell whether it is an array.
  // StoreNestedPointer and the caller's variable depend on the kind and the object agreeing.
  const bool isArray = dynamic_cast<PcRecordArray*>(nested) != nullptr;
  if (isArray != (field.kind == PC_KIND_RECORD_ARRAY)) {
    return Fail(error, FieldName(index) + (isArray ? " takes a record, not a record array"
                                                   : " takes a record array, not a record"));
  }
  // Formats are compared by the address of their table, not by content, so an identical copy of a
  // table counts as another format. A field without a sub-table accepts records of any format.
  if (field.subTable != nullptr && nested->layout().table() != field.subTable) {
    return Fail(error, FieldName(index) + " takes records of another format");
  }
  return storeValue(index, nested, error);
}

// Finds the slot in two steps: the run and the selected element give the record, whose entry is
// the number of its first slot, and the field index is added to that. With a run starting at
// record 5, element 2 and field 3, records[7] is read; if it holds 40, the slot is 43. The index
// is not checked here, so callers must do it first.
const FieldSlot* PcRecordBase::receivedSlot(WORD index) const {
  if (!received_ || selected_ >= receivedRun_.count) return nullptr;
  const std::uint32_t first = received_->records[receivedRun_.first + selected_];
  const FieldSlot& slot = received_->slots[first + index];
  return slot.present() ? &slot : nullptr;
}

win32::WideString PcRecordBase::receivedText(const FieldSlot& slot) const {
  win32::WideString text;
  // The CCSID is the one kept with the received bytes. Without a code page for it the text stays
  // empty.
  programcall::HostCodepage* codepage = programcall::HostCodepage::ForCcsid(received_->ccsid);
  if (codepage != nullptr) {
    codepage->Decode(std::span(received_->bytes).subspan(slot.offset, slot.length), text);
  }
  return TrimTrailingBlanks(std::move(text));
}

// Host integers arrive with the high byte first: the bytes 00 00 04 B0 give 1200, and FF FF FF FF
// gives -1.
std::int32_t PcRecordBase::receivedBinary(const FieldSlot& slot) const {
  return programcall::ReadBigEndian32(received_->bytes.data() + slot.offset);
}

PcRecordBase* PcRecordBase::receivedNested(WORD index, const FieldSlot& slot) {
  // Objects are kept by element and field, so asking again returns the same pointer, and a
  // position the caller selected in a nested array survives.
  const auto key = std::make_pair(selected_, index);
  auto found = receivedNested_.find(key);
  if (found != receivedNested_.end()) return found->second.get();
  const FieldLayout& field = layout_->field(index);
  if (!field.sub) return nullptr;
  std::unique_ptr<PcRecordBase> nested;
  if (field.kind == PC_KIND_RECORD_ARRAY) {
    // For nested fields the slot's offset and length count records in the pool, not bytes: the
    // length is the number of elements here, and both together form the run handed to Receive
    // below.
    nested = std::make_unique<PcRecordArray>(field.sub, slot.length);
  } else {
    nested = std::make_unique<PcParameterRecord>(field.sub);
  }
  programcall::RecordAccess::Receive(*nested, received_, {slot.offset, slot.length});
  // The map keeps ownership; the caller gets a plain pointer and must not delete it.
  return receivedNested_.emplace(key, std::move(nested)).first->second.get();
}

int PcRecordBase::getText(WORD index, WCHAR* buffer, DWORD bufferBytes) {
  // Only the field index is checked here. A selected element without data needs no test, since
  // both lookups below answer null for it.
  if (index >= layout_->fieldCount() || buffer == nullptr || bufferBytes < sizeof(WCHAR)) return 1;
  const FieldLayout& field = layout_->field(index);
  try {
    win32::WideString text;
    if (const FieldSlot* slot = receivedSlot(index)) {
      if (field.kind == PC_KIND_BINARY) {
        text = programcall::DecimalText(receivedBinary(*slot));
      } else if (IsTextLike(field.kind)) {
        text = receivedText(*slot);
      } else {
        return 1;
      }
    } else if (const programcall::RecordValues* values = findValues(selected_)) {
      // Only set text and numbers have a text form. Bytes set by the caller are refused, although
      // received bytes are decoded above.
      const FieldValue& value = (*values)[index];
      if (const auto* set = std::get_if<win32::WideString>(&value)) {
        // Trimming affects the copy only: a field set to "AB" with two trailing blanks reads back
        // as "AB", while the stored value keeps them.
        text = TrimTrailingBlanks(*set);
      } else if (const auto* binary = std::get_if<std::int32_t>(&value)) {
        text = programcall::DecimalText(*binary);
      } else {
        return 1;
      }
    } else {
      return 1;
    }
    return programcall::CopyToBuffer(text, buffer, bufferBytes) ? 0 : 1;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

int PcRecordBase::getBinary(WORD index, void* destination) {
  if (index >= layout_->fieldCount() || destination == nullptr) return 1;
  const FieldLayout& field = layout_->field(index);
  const bool nestedField = field.kind == PC_KIND_RECORD || field.kind == PC_KIND_RECORD_ARRAY;
  try {
    if (const FieldSlot* slot = receivedSlot(index)) {
      if (field.kind == PC_KIND_BINARY) {
        const std::int32_t value = receivedBinary(*slot);
        std::memcpy(destination, &value, sizeof(value));
        return 0;
      }
      // A received field of another kind fails outright, without falling back to a value set
      // earlier.
      if (!nestedField) return 1;
      // The first read of a nested field creates its object, which is why this getter can run out
      // of memory.
      PcRecordBase* nested = receivedNested(index, *slot);
      if (nested == nullptr) return 1;
      StoreNestedPointer(destination, nested);
      return 0;
    }
    const programcall::RecordValues* values = findValues(selected_);
    if (values == nullptr) return 1;
    const FieldValue& value = (*values)[index];
    if (const auto* binary = std::get_if<std::int32_t>(&value)) {
      std::memcpy(destination, binary, sizeof(*binary));
      return 0;
    }
    // This is the object the caller bound with setRecord, handed back as it is and still owned by
    // the caller.
    if (const auto* nested = std::get_if<PcRecordBase*>(&value)) {
      StoreNestedPointer(destination, *nested);
      return 0;
    }
    return 1;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}
