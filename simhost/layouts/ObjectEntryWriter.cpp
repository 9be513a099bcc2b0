/*
 * Writes an object as four consecutive text fields; the order of the appends alone sets their
 * offsets.
 */
#include "simhost/layouts/ObjectEntryWriter.h"

#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {

// Three, because the object type also takes a field of name length: 3 * 10 + 50 = 80.
static_assert(3 * kObjectNameLength + kDescriptionLength == kObjectEntryLength);

const char* ObjectTypeText(ObjectKind kind) {
  // Any kind other than OutputQueue becomes "*PRTF", so a new kind needs its own case.
  return kind == ObjectKind::OutputQueue ? "*OUTQ" : "*PRTF";
}

void AppendObjectEntry(const ListedObject& object, ObjectKind kind, HostTextCodec& codec,
                       std::vector<std::uint8_t>& out) {
  codec.AppendField(object.name, kObjectNameLength, out);
  codec.AppendField(object.library, kObjectNameLength, out);
  codec.AppendField(ObjectTypeText(kind), kObjectNameLength, out);
  codec.AppendField(object.description, kDescriptionLength, out);
}

}  // namespace simhost
