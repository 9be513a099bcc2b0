#include "tests/client/programcall/TestFormats.h"

#include <cstdio>
#include <cstdlib>

#include "client/programcall/FormatTable.h"
#include "client/programcall/StaticFormat.h"
#include "platform/extras/TextEdges.h"

namespace pctest {
namespace {

using namespace programcall::table;

constexpr PcFieldEntry kExtensionSentFields[] = {
    Binary(PC_DIR_INPUT),        // 0 length in bytes
    Bytes(4, PC_DIR_INPUT),      // 1 extension bytes
};
constexpr PcFormatDescriptor kExtensionSent = Format(kExtensionSentFields);

constexpr PcFieldEntry kExtensionListFields[] = {
    RecordArray(&kExtensionSent, 1, PC_DIR_INPUT),  // 0 entries
    Binary(PC_DIR_INPUT),                           // 1 count
};
constexpr PcFormatDescriptor kExtensionList = Format(kExtensionListFields);

constexpr PcFieldEntry kChangeFields[] = {
    Text(10, PC_DIR_INPUT),                          // 0
    Pointer(2, PC_DIR_INPUT),                        // 1
    Binary(PC_DIR_INPUT),                            // 2
    Bytes(8, PC_DIR_INPUT),                          // 3
    Binary(PC_DIR_INPUT, 50100),                     // 4
    Record(&kExtensionList, PC_DIR_INPUT, 40400),    // 5
    Binary(PC_DIR_INPUT_OUTPUT),                     // 6
};
constexpr PcFormatDescriptor kChange = Format(kChangeFields);

constexpr PcFieldEntry kListInformationFields[] = {
    Binary(),                                                  // 0 total
    Binary(),                                                  // 1 returned
    Text(1),                                                   // 2 complete
    Field(PC_KIND_TIMESTAMP, 3, kNoLink, PC_DIR_UNSPECIFIED),  // 3 opaque
};
constexpr PcFormatDescriptor kListInformation = Format(kListInformationFields);

constexpr PcFieldEntry kListFields[] = {
    RecordArray(nullptr, kNoLink, PC_DIR_OUTPUT),     // 0 receiver
    Binary(PC_DIR_INPUT),                             // 1 length
    Record(&kListInformation, PC_DIR_OUTPUT),         // 2 list info
    Text(8, PC_DIR_INPUT),                            // 3 format name
    Binary(PC_DIR_INPUT_OUTPUT),                      // 4 error code
};
constexpr PcFormatDescriptor kList = Format(kListFields);

constexpr PcFieldEntry kExtensionListedFields[] = {
    Binary(PC_DIR_OUTPUT),               // 0 length in bytes
    LinkedText(4, 0, PC_DIR_OUTPUT),     // 1 extension, used length in 0
};
constexpr PcFormatDescriptor kExtensionListed = Format(kExtensionListedFields);

constexpr PcFieldEntry kListEntryFields[] = {
    Binary(),                              // 0 entry length
    Text(4),                               // 1 name
    Binary(),                              // 2 path displacement
    Binary(),                              // 3 path length
    Binary(),                              // 4 ext displacement
    Binary(),                              // 5 ext count
    Text(1, PC_DIR_OUTPUT, 50100),         // 6 flag
    Displacement(2),                       // 7 go to path
    VaryingText(3),                        // 8 path
    Displacement(4),                       // 9 go to extensions
    RecordArray(&kExtensionListed, 5),     // 10
    NextEntry(0),                          // 11
};
constexpr PcFormatDescriptor kListEntry = Format(kListEntryFields, 200);

constexpr PcFieldEntry kServerRecordFields[] = {
    Binary(),                          // 0
    Text(6),                           // 1 server name
    Text(2, PC_DIR_OUTPUT, 50200),     // 2 from 050200
};
constexpr PcFormatDescriptor kServerRecord = Format(kServerRecordFields);

// A test format the component refused would fail every test that uses it for a reason far
// away; stop the program at once and say why.
const PcFormatObject& Checked(const programcall::StaticFormat& format) {
  if (!format.registered()) {
    std::fprintf(stderr, "test format %s refused: %s\n",
                 win32::Utf16ToUtf8(win32::WideView(format.name())).c_str(),
                 format.registration().reason().c_str());
    std::abort();
  }
  return format.object();
}

}  // namespace

// Function statics: each format is registered on first use and released at exit, as the
// module registers its own for its lifetime.
#define REGISTERED_FORMAT(name, table)                                 \
  const PcFormatObject& name() {                                       \
    static const programcall::StaticFormat registered(_T(#name), table); \
    return Checked(registered);                                        \
  }

REGISTERED_FORMAT(ChangeParameters, kChange)
REGISTERED_FORMAT(ExtensionList, kExtensionList)
REGISTERED_FORMAT(ExtensionSent, kExtensionSent)
REGISTERED_FORMAT(ListParameters, kList)
REGISTERED_FORMAT(ListInformation, kListInformation)
REGISTERED_FORMAT(ListEntry, kListEntry)
REGISTERED_FORMAT(ServerRecord, kServerRecord)
#undef REGISTERED_FORMAT

const PcFormatDescriptor& ListEntryTable() { return kListEntry; }

}  // namespace pctest
