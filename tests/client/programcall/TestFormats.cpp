#include "tests/client/programcall/TestFormats.h"

#include <cstdlib>
#include <iterator>

namespace pctest {
namespace {

constexpr std::uint16_t kNoLink = 0xFFFF;

constexpr PcFieldEntry Field(std::uint32_t kind, std::uint16_t length, std::uint16_t link,
                             std::uint32_t direction, std::uint32_t gate = 0,
                             const PcFormatDescriptor* sub = nullptr, std::uint32_t options = 0) {
  const std::uint16_t stored = link == kNoLink ? 0 : static_cast<std::uint16_t>(link + 1);
  return PcFieldEntry{kind, PcLengthAndLink(length, stored), 0, direction, sub, 0, options, gate};
}
constexpr PcFieldEntry Binary(std::uint32_t direction = PC_DIR_UNSPECIFIED, std::uint32_t gate = 0) {
  return Field(PC_KIND_BINARY, 4, kNoLink, direction, gate);
}
constexpr PcFieldEntry Text(std::uint16_t length, std::uint32_t direction = PC_DIR_UNSPECIFIED,
                            std::uint32_t gate = 0) {
  return Field(PC_KIND_TEXT, length, kNoLink, direction, gate);
}

template <std::size_t N>
constexpr PcFormatDescriptor Format(const PcFieldEntry (&fields)[N], std::uint32_t maxEntry = 0) {
  return PcFormatDescriptor{static_cast<std::uint32_t>(N), fields, maxEntry};
}

constexpr PcFieldEntry kExtensionSentFields[] = {
    Binary(PC_DIR_INPUT),                                   // 0 length in bytes
    Field(PC_KIND_BYTES, 4, kNoLink, PC_DIR_INPUT),         // 1 extension bytes
};
constexpr PcFormatDescriptor kExtensionSent = Format(kExtensionSentFields);

constexpr PcFieldEntry kExtensionListFields[] = {
    Field(PC_KIND_RECORD_ARRAY, 0, 1, PC_DIR_INPUT, 0, &kExtensionSent),  // 0 entries
    Binary(PC_DIR_INPUT),                                                // 1 count
};
constexpr PcFormatDescriptor kExtensionList = Format(kExtensionListFields);

constexpr PcFieldEntry kChangeFields[] = {
    Text(10, PC_DIR_INPUT),                                                        // 0
    Field(PC_KIND_POINTER, 0, 2, PC_DIR_INPUT),                                    // 1
    Binary(PC_DIR_INPUT),                                                          // 2
    Field(PC_KIND_BYTES, 8, kNoLink, PC_DIR_INPUT),                                // 3
    Binary(PC_DIR_INPUT, 50100),                                                   // 4
    Field(PC_KIND_RECORD, 0, kNoLink, PC_DIR_INPUT, 40400, &kExtensionList),       // 5
    Binary(PC_DIR_INPUT_OUTPUT),                                                   // 6
};
constexpr PcFormatDescriptor kChange = Format(kChangeFields);

constexpr PcFieldEntry kListInformationFields[] = {
    Binary(),                                                // 0 total
    Binary(),                                                // 1 returned
    Text(1),                                                 // 2 complete
    Field(PC_KIND_TIMESTAMP, 3, kNoLink, PC_DIR_UNSPECIFIED),  // 3 opaque
};
constexpr PcFormatDescriptor kListInformation = Format(kListInformationFields);

constexpr PcFieldEntry kListFields[] = {
    Field(PC_KIND_RECORD_ARRAY, 0, kNoLink, PC_DIR_OUTPUT),                    // 0 receiver
    Binary(PC_DIR_INPUT),                                                      // 1 length
    Field(PC_KIND_RECORD, 0, kNoLink, PC_DIR_OUTPUT, 0, &kListInformation),    // 2 list info
    Text(8, PC_DIR_INPUT),                                                     // 3 format name
    Binary(PC_DIR_INPUT_OUTPUT),                                               // 4 error code
};
constexpr PcFormatDescriptor kList = Format(kListFields);

constexpr PcFieldEntry kExtensionListedFields[] = {
    Binary(PC_DIR_OUTPUT),                               // 0 length in bytes
    Field(PC_KIND_TEXT, 4, 0, PC_DIR_OUTPUT),            // 1 extension, used length in 0
};
constexpr PcFormatDescriptor kExtensionListed = Format(kExtensionListedFields);

constexpr PcFieldEntry kListEntryFields[] = {
    Binary(),                                                           // 0 entry length
    Text(4),                                                            // 1 name
    Binary(),                                                           // 2 path displacement
    Binary(),                                                           // 3 path length
    Binary(),                                                           // 4 ext displacement
    Binary(),                                                           // 5 ext count
    Text(1, PC_DIR_OUTPUT, 50100),                                      // 6 flag
    Field(PC_KIND_DISPLACEMENT, 0, 2, PC_DIR_UNSPECIFIED),              // 7 go to path
    Field(PC_KIND_VARYING_TEXT, 0, 3, PC_DIR_UNSPECIFIED),              // 8 path
    Field(PC_KIND_DISPLACEMENT, 0, 4, PC_DIR_UNSPECIFIED),              // 9 go to extensions
    Field(PC_KIND_RECORD_ARRAY, 0, 5, PC_DIR_UNSPECIFIED, 0, &kExtensionListed),  // 10
    Field(PC_KIND_DISPLACEMENT, 0, 0, PC_DIR_OUTPUT, 0, nullptr, PC_OPTION_NEXT_ENTRY),  // 11
};
constexpr PcFormatDescriptor kListEntry = Format(kListEntryFields, 200);

constexpr PcFieldEntry kServerRecordFields[] = {
    Binary(),                          // 0
    Text(6),                           // 1 server name
    Text(2, PC_DIR_OUTPUT, 50200),     // 2 from 050200
};
constexpr PcFormatDescriptor kServerRecord = Format(kServerRecordFields);

// Registered for the test program's lifetime, as the module registers its own.
class Registered {
 public:
  explicit Registered(const PcFormatDescriptor& table) {
    if (PcRegisterFormat(&object_, &table) != 0) std::abort();
  }
  ~Registered() { PcReleaseFormat(&object_); }
  const PcFormatObject& object() const { return object_; }

 private:
  PcFormatObject object_;
};

}  // namespace

// Function statics: each format is registered on first use and released at exit.
#define REGISTERED_FORMAT(name, table)          \
  const PcFormatObject& name() {                \
    static const Registered registered(table);  \
    return registered.object();                 \
  }

REGISTERED_FORMAT(ChangeParameters, kChange)
REGISTERED_FORMAT(ExtensionList, kExtensionList)
REGISTERED_FORMAT(ExtensionSent, kExtensionSent)
REGISTERED_FORMAT(ListParameters, kList)
REGISTERED_FORMAT(ListInformation, kListInformation)
REGISTERED_FORMAT(ListEntry, kListEntry)
REGISTERED_FORMAT(ExtensionListed, kExtensionListed)
REGISTERED_FORMAT(ServerRecord, kServerRecord)
#undef REGISTERED_FORMAT

const PcFormatDescriptor& ListEntryTable() { return kListEntry; }

}  // namespace pctest
