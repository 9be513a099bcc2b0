/*
 * Describes the formats of a CCSID list call as compile-time tables and wraps each in a
 * StaticFormat on first use. A field is known by its position alone, so the order of the entries
 * must agree with the index constants used for links and checks. The list information table comes
 * before the parameter table, which refers to it by address.
 */
#include "client/programcall/CcsidListFormats.h"

#include <iterator>

#include "client/programcall/FormatTable.h"

namespace programcall::ccsidlist {
namespace {

using namespace programcall::table;

// The lengths come to 4 * 4 + 1 + 13 + 1 + 34 = 65 bytes. The reserved field counts towards the
// size of the record, so it cannot be dropped as unused.
constexpr PcFieldEntry kListInformationFields[] = {
    Binary(PC_DIR_OUTPUT),    // 0 total entries
    Binary(PC_DIR_OUTPUT),    // 1 entries returned
    Binary(PC_DIR_OUTPUT),    // 2 request handle
    Binary(PC_DIR_OUTPUT),    // 3 entry length, 0 for entries of varying length
    Text(1, PC_DIR_OUTPUT),   // 4 information complete
    Text(13, PC_DIR_OUTPUT),  // 5 creation time
    Text(1, PC_DIR_OUTPUT),   // 6 information status
    Bytes(34, PC_DIR_OUTPUT), // 7 reserved
};
constexpr PcFormatDescriptor kListInformationTable = Format(kListInformationFields);

// The receiver has no link, so the encoder takes its length from the binary field right after it.
// Field 1 must therefore stay next to field 0. The receiver names no entry format either; the
// bound array brings its own.
constexpr PcFieldEntry kParameterFields[] = {
    RecordArray(nullptr, kNoLink, PC_DIR_OUTPUT),            // 0 receiver of entries
    Binary(PC_DIR_INPUT),                                    // 1 receiver length
    Record(&kListInformationTable, PC_DIR_OUTPUT),           // 2 list information
    Text(8, PC_DIR_INPUT),                                   // 3 format name
    Binary(PC_DIR_INPUT_OUTPUT),                             // 4 error code
};
constexpr PcFormatDescriptor kParameterTable = Format(kParameterFields);

// Fields 4 to 6 take their position or length from binaries earlier in the same entry, so those
// have to be read first.
constexpr PcFieldEntry kEntryFields[] = {
    Binary(PC_DIR_OUTPUT),                            // 0 entry length
    Binary(PC_DIR_OUTPUT),                            // 1 CCSID
    Binary(PC_DIR_OUTPUT),                            // 2 displacement of the description
    Binary(PC_DIR_OUTPUT),                            // 3 description length in bytes
    Displacement(kDescriptionDisplacement, PC_DIR_OUTPUT),  // 4 go to the description
    VaryingText(kDescriptionLength, PC_DIR_OUTPUT),   // 5 description
    NextEntry(kEntryLength),                          // 6 next entry
};
// The description has no fixed length, so the longest entry is stated here.
constexpr PcFormatDescriptor kEntryTable = Format(kEntryFields, kMaximumEntryLength);

static_assert(std::size(kListInformationFields) == 8);
static_assert(IsBinary(kListInformationTable, kTotalEntries) &&
              IsBinary(kListInformationTable, kEntriesReturned));
// Ties the index constants to the table: moving a checked field stops the build instead of sending
// or reading the wrong one.
static_assert(IsKind(kParameterTable, kReceiver, PC_KIND_RECORD_ARRAY) &&
              IsBinary(kParameterTable, kReceiverLength) &&
              SubFormatOf(kParameterTable, kListInformation) == &kListInformationTable &&
              IsText(kParameterTable, kFormatName, 8) && IsBinary(kParameterTable, kErrorCode));
static_assert(IsBinary(kEntryTable, kCcsid) && LinkOf(kEntryTable, kToDescription) ==
                                                   kDescriptionDisplacement &&
              LinkOf(kEntryTable, kDescription) == kDescriptionLength &&
              IsNextEntry(kEntryTable, kNextEntry, kEntryLength));

}  // namespace

// The local static is built once, on the first call, even with several threads, and the reference
// stays valid until the program ends. Other static objects can use it without depending on
// initialization order.
const StaticFormat& Parameters() {
  static const StaticFormat format(_T("CCSID list parameters"), kParameterTable);
  return format;
}

const StaticFormat& ListInformation() {
  static const StaticFormat format(_T("CCSID list information"), kListInformationTable);
  return format;
}

const StaticFormat& Entry() {
  static const StaticFormat format(kEntryFormatName, kEntryTable);
  return format;
}

}  // namespace programcall::ccsidlist
