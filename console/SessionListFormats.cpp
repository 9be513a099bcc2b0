/*
 * Lays out, as constant tables, the parameters of one host program call and the records it
 * returns, and wraps each table in a StaticFormat. A field's place in its table is its number, so
 * the order must match the header's enums; the static_asserts check that at compile time for the
 * fields they name. The parameter table refers to the list information table, while the receiver's
 * entries get their format separately, from SessionEntry.
 */
#include "console/SessionListFormats.h"

#include <iterator>

#include "client/programcall/FormatTable.h"

namespace sessionformats {
namespace {

using namespace programcall::table;
using programcall::StaticFormat;

constexpr PcFieldEntry kListInformationFields[] = {
    Binary(),                                                   // 0 total entries
    Binary(),                                                   // 1 entries returned
    Binary(),                                                   // 2 request handle
    Binary(),                                                   // 3 entry length
    Text(1),                                                    // 4 information complete
    Field(PC_KIND_TIMESTAMP, 13, kNoLink, PC_DIR_UNSPECIFIED),  // 5 creation time
    Field(PC_KIND_STATUS, 1, kNoLink, PC_DIR_UNSPECIFIED),      // 6 information status
    Bytes(34),                                                  // 7 reserved
};
constexpr PcFormatDescriptor kInformationTable = Format(kListInformationFields);

// kInformationTable is linked by address, so it has to be defined above this table.
constexpr PcFieldEntry kListSessionsFields[] = {
    RecordArray(nullptr, kNoLink, PC_DIR_OUTPUT),  // 0 receiver, its entries given at run time
    Binary(PC_DIR_INPUT),                          // 1 receiver length
    Record(&kInformationTable, PC_DIR_OUTPUT),      // 2 list information
    Text(8, PC_DIR_INPUT),                         // 3 format name
    Binary(PC_DIR_INPUT_OUTPUT),                   // 4 error code
};
constexpr PcFormatDescriptor kParameterTable = Format(kListSessionsFields);

// Fields 0 to 8 are the fixed part: six 4-byte binaries and texts of 13, 10 and 15 bytes make 62
// bytes. Fields 9 to 11 depend on earlier ones: 9 goes to the displacement in field 7, 10 takes
// its length from field 8, and 11 moves on by the entry length in field 0.
constexpr PcFieldEntry kSessionEntryFields[] = {
    Binary(),                            // 0 entry length
    Binary(),                            // 1 identifier, high half
    Binary(),                            // 2 identifier, low half
    Binary(),                            // 3 open files
    Text(13),                            // 4 session start
    Text(10),                            // 5 user
    Text(15),                            // 6 workstation name
    Binary(),                            // 7 displacement of the workstation address
    Binary(),                            // 8 its length in bytes
    Displacement(kAddressDisplacement),  // 9 go to the address
    VaryingText(kAddressLength),         // 10 workstation address
    NextEntry(kEntryLength),             // 11 next entry
};
constexpr PcFormatDescriptor kEntryTable = Format(kSessionEntryFields, kMaximumEntryLength);

// The last enum value plus one must equal the table's size, so a field added on one side alone
// stops the build: kErrorCode is 4 and the table has 5 fields.
static_assert(std::size(kListSessionsFields) == kErrorCode + 1);
static_assert(IsKind(kParameterTable, kListInformation, PC_KIND_RECORD) &&
              SubFormatOf(kParameterTable, kListInformation) == &kInformationTable);
static_assert(IsText(kParameterTable, kFormatName, 8) && IsBinary(kParameterTable, kErrorCode));
static_assert(IsBinary(kInformationTable, kTotalEntries) &&
              IsBinary(kInformationTable, kEntriesReturned));
static_assert(std::size(kSessionEntryFields) == kNextEntry + 1);
static_assert(IsBinary(kEntryTable, kIdentifierHigh) && IsBinary(kEntryTable, kIdentifierLow));
static_assert(IsText(kEntryTable, kStarted, 13) && IsText(kEntryTable, kUser, 10) &&
              IsText(kEntryTable, kWorkstationName, 15));
// Links are field numbers, so a field inserted ahead of their targets would make them point at the
// wrong one; these checks catch that.
static_assert(LinkOf(kEntryTable, kGoToAddress) == kAddressDisplacement &&
              LinkOf(kEntryTable, kAddress) == kAddressLength);
static_assert(IsNextEntry(kEntryTable, kNextEntry, kEntryLength));

}  // namespace

const StaticFormat& ListSessionsParameters() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const StaticFormat format(_T("QZLSLSTS parameters"), kParameterTable);
  return format;
}

const StaticFormat& ListInformation() {
  static const StaticFormat format(_T("session list information"), kInformationTable);
  return format;
}

const StaticFormat& SessionEntry() {
  static const StaticFormat format(kEntryFormatName, kEntryTable);
  return format;
}

}  // namespace sessionformats
