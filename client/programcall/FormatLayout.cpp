/*
 * Checks a format table and turns it into field layouts, or gives the reason it cannot. Compile
 * enters CompileNested at depth 0, which checks the table as a whole and has CompileFields check
 * and copy its entries. A field with a sub-format goes back to CompileNested one level deeper, so
 * the two recurse together. The first bad entry stops the compile, and its reason passes out
 * through each level. FixedSize walks the finished fields in the same nested way.
 */
#include "client/programcall/FormatLayout.h"

#include <string>

namespace programcall {
namespace {

// Formats nest a few levels deep at most; a deeper chain is a table that refers to itself.
constexpr int kMaximumNesting = 8;
// Field indices are 16-bit in the record interface.
constexpr std::uint32_t kMaximumFields = 0xFFFF;

bool IsKnownKind(std::uint32_t kind) {
  switch (kind) {
    case PC_KIND_BYTES:
    case PC_KIND_BINARY:
    case PC_KIND_TEXT:
    case PC_KIND_TIMESTAMP:
    case PC_KIND_STATUS:
    case PC_KIND_VARYING_TEXT:
    case PC_KIND_RECORD:
    case PC_KIND_RECORD_ARRAY:
    case PC_KIND_DISPLACEMENT:
    case PC_KIND_POINTER:
      return true;
    default:
      return false;
  }
}

bool NeedsLink(std::uint32_t kind) {
  return kind == PC_KIND_VARYING_TEXT || kind == PC_KIND_DISPLACEMENT || kind == PC_KIND_POINTER;
}

Status FieldError(std::size_t index, const std::string& what) {
  return Status::Error("field " + std::to_string(index) + ": " + what);
}

}  // namespace

std::shared_ptr<const FormatLayout> FormatLayout::Compile(const PcFormatDescriptor* table,
                                                          Status* why) {
  return CompileNested(table, 0, why);
}

std::shared_ptr<const FormatLayout> FormatLayout::CompileNested(const PcFormatDescriptor* table,
                                                                int depth, Status* why) {
  Status status;
  if (table == nullptr) {
    status = Status::Error("no format table");
  } else if (depth > kMaximumNesting) {
    status = Status::Error("sub-formats nest more than " + std::to_string(kMaximumNesting) +
                           " levels deep");
  } else if (table->fieldCount > kMaximumFields) {
    status = Status::Error("more than 65535 fields");
  } else if (table->fieldCount > 0 && table->fields == nullptr) {
    status = Status::Error("field entries missing");
  }
  if (!status.ok()) {
    if (why != nullptr) *why = status;
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<FormatLayout> layout(new FormatLayout());
  layout->table_ = table;
  // Only the low 16 bits are taken as the length: 0x00010088 gives 136.
  layout->maxEntryLength_ = table->maxEntryLength & 0xFFFFu;
  status = layout->CompileFields(depth);
  if (!status.ok()) {
    if (why != nullptr) *why = status;
    return nullptr;
  }
  return layout;
}

Status FormatLayout::CompileFields(int depth) {
  const std::uint32_t count = table_->fieldCount;
  fields_.reserve(count);
  for (std::uint32_t index = 0; index < count; ++index) {
    const PcFieldEntry& entry = table_->fields[index];
    if (!IsKnownKind(entry.kind)) {
      return FieldError(index, "unknown kind " + std::to_string(entry.kind));
    }
    if (entry.direction > PC_DIR_INPUT_OUTPUT) {
      return FieldError(index, "unknown direction " + std::to_string(entry.direction));
    }
    FieldLayout field;
    field.kind = static_cast<PcFieldKind>(entry.kind);
    field.length = PcFieldLength(entry);
    field.link = PcFieldLinkIndex(entry);
    field.direction = static_cast<PcDirection>(entry.direction);
    field.releaseGate = entry.releaseGate;
    field.subTable = entry.subFormat;
    field.nextEntry = (entry.options & PC_OPTION_NEXT_ENTRY) != 0;

    if ((field.kind == PC_KIND_TEXT || field.kind == PC_KIND_BYTES) && field.length == 0) {
      return FieldError(index, "a text or bytes field needs a length");
    }
    // A missing link is -1 and passes. In a table of 7 fields, index 7 is refused as "link 8", the
    // 1-based number the table stores.
    if (field.link >= static_cast<int>(count) || field.link == static_cast<int>(index)) {
      return FieldError(index, "link " + std::to_string(field.link + 1) + " out of range");
    }
    if (NeedsLink(field.kind) && field.link < 0) {
      return FieldError(index, "kind " + std::to_string(field.kind) + " needs a link");
    }
    // Looks in the raw table, not in fields_, because the link may name a later field that is not
    // compiled yet. The range check above must come first.
    if (field.link >= 0 && table_->fields[field.link].kind != PC_KIND_BINARY) {
      return FieldError(index, "linked field " + std::to_string(field.link) + " is not binary");
    }
    if (field.nextEntry) {
      if (field.kind != PC_KIND_DISPLACEMENT) {
        return FieldError(index, "only a displacement can lead to the next entry");
      }
      if (index + 1 != count) {
        return FieldError(index, "the displacement to the next entry must be the last field");
      }
      // The link cannot be -1 here, as a displacement without one was refused above.
      entryLengthField_ = field.link;
    }
    if ((field.kind == PC_KIND_RECORD || field.kind == PC_KIND_RECORD_ARRAY) &&
        field.subTable != nullptr) {
      Status why;
      // The growing depth ends a table that contains itself: depths 0 to 8 compile and depth 9
      // fails. Reasons nest on the way out, as in "field 2: sub-format: field 0: ...".
      field.sub = CompileNested(field.subTable, depth + 1, &why);
      if (!field.sub) return FieldError(index, "sub-format: " + why.reason());
    }
    fields_.push_back(std::move(field));
  }
  return Status();
}

std::uint32_t FormatLayout::FixedSize(std::uint32_t release) const {
  std::uint32_t size = 0;
  for (const FieldLayout& field : fields_) {
    // A field gated at 50300 adds nothing for release 50100.
    if (!field.PresentAt(release)) continue;
    switch (field.kind) {
      case PC_KIND_BINARY:
        size += 4;
        break;
      case PC_KIND_BYTES:
      case PC_KIND_TEXT:
      case PC_KIND_TIMESTAMP:
      case PC_KIND_STATUS:
        size += field.length;
        break;
      case PC_KIND_RECORD:
        // A nested record whose sub-format is given only at run time has no compiled layout here
        // and adds nothing.
        if (field.sub) size += field.sub->FixedSize(release);
        break;
      default:
        break;
    }
  }
  return size;
}

}  // namespace programcall
