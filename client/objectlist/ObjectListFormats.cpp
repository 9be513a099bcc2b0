/*
 * Describes, as constant tables, the three formats of one host call: the nine parameters, the list
 * information the host returns beside the receiver, and one OBJL0100 entry. PageCall in
 * ObjectListPage.cpp makes its records from them through the three accessors at the end and
 * addresses fields by the header's indices. An entry's position in its table is therefore its
 * field index, and table and header constants must change together. The static_asserts stop the
 * build when counts, or the kinds and lengths they check, disagree.
 */
#include "client/objectlist/ObjectListFormats.h"

#include <iterator>

#include "client/programcall/FormatTable.h"

namespace objectlist {
namespace {

using namespace programcall::table;

constexpr PcDirection kIn = PC_DIR_INPUT;
constexpr PcDirection kOut = PC_DIR_OUTPUT;
constexpr PcDirection kInOut = PC_DIR_INPUT_OUTPUT;

// Read takes only fields 0 and 1. The later entries still have to stand here with their lengths,
// because the table describes the whole structure the host fills.
constexpr PcFieldEntry kListInformationFields[] = {
    Binary(),                                                   // 0 total entries
    Binary(),                                                   // 1 entries returned
    Binary(),                                                   // 2 request handle
    Binary(),                                                   // 3 entry length
    Text(1),                                                    // 4 information complete
    Field(PC_KIND_TIMESTAMP, 13, kNoLink, PC_DIR_UNSPECIFIED),  // 5 creation time
    Field(PC_KIND_STATUS, 1, kNoLink, PC_DIR_UNSPECIFIED),      // 6 list status
    Bytes(34),                                                  // 7 reserved
};
constexpr PcFormatDescriptor kListInformation = Format(kListInformationFields);

using Entry = OBJL0100Field;
// One entry is 10 + 10 + 10 + 50 = 80 characters, so a page of 512 entries gives the 40,960 bytes
// named at kPageObjects.
constexpr PcFieldEntry kOBJL0100Fields[] = {
    Text(Entry::kNameLength, kOut),         // 0 object name
    Text(Entry::kNameLength, kOut),         // 1 library
    Text(Entry::kNameLength, kOut),         // 2 object type
    Text(Entry::kDescriptionLength, kOut),  // 3 text description
};
constexpr PcFormatDescriptor kOBJL0100 = Format(kOBJL0100Fields);

// The directions are seen from the program: kIn fields are set before the call, kOut fields are
// filled by it. The receiver has no sub-format here; PageCall::Prepare attaches an array of
// OBJL0100 records to it.
constexpr PcFieldEntry kListObjectsFields[] = {
    RecordArray(nullptr, kNoLink, kOut),  // 0 receiver, its entries given at run time
    Binary(kIn),                          // 1 receiver length
    Record(&kListInformation, kOut),      // 2 list information
    Text(8, kIn),                         // 3 format name
    Text(Entry::kNameLength, kIn),        // 4 object type
    Text(Entry::kNameLength, kIn),        // 5 library
    Text(Entry::kNameLength, kIn),        // 6 object name
    Binary(kIn),                          // 7 starting entry
    Binary(kInOut),                       // 8 error code
};
constexpr PcFormatDescriptor kListObjects = Format(kListObjectsFields);

using Parameter = ListObjectsParameter;
static_assert(std::size(kListObjectsFields) == Parameter::kCount);
static_assert(IsKind(kListObjects, Parameter::kReceiver, PC_KIND_RECORD_ARRAY));
static_assert(IsBinary(kListObjects, Parameter::kReceiverLength));
// Compares addresses, so the parameter must point at this very descriptor and not at one that
// merely looks alike.
static_assert(SubFormatOf(kListObjects, Parameter::kListInformation) == &kListInformation);
static_assert(IsText(kListObjects, Parameter::kFormatName, 8));
static_assert(IsText(kListObjects, Parameter::kObjectType, 10));
static_assert(IsText(kListObjects, Parameter::kLibrary, 10));
static_assert(IsText(kListObjects, Parameter::kObjectName, 10));
static_assert(IsBinary(kListObjects, Parameter::kStartingEntry));
static_assert(IsBinary(kListObjects, Parameter::kErrorCode));

using Information = ObjectListInformationField;
static_assert(std::size(kListInformationFields) == Information::kCount);
static_assert(IsBinary(kListInformation, Information::kTotalEntries));
static_assert(IsBinary(kListInformation, Information::kEntriesReturned));

static_assert(std::size(kOBJL0100Fields) == Entry::kCount);
// The lengths are written as plain numbers on purpose of the check: altering kNameLength alone
// then fails here instead of silently changing the layout.
static_assert(IsText(kOBJL0100, Entry::kObjectName, 10) && IsText(kOBJL0100, Entry::kLibrary, 10));
static_assert(IsText(kOBJL0100, Entry::kDescription, 50));

// Registered in this order at load, released in reverse at unload.
const programcall::StaticFormat listInformationFormat(_T("QSROBJLS list information"), kListInformation);
// Prepare sends this format's name() as the format name parameter, so the text is part of the
// request and must fit that field's 8 characters.
const programcall::StaticFormat entryFormat(_T("OBJL0100"), kOBJL0100);
const programcall::StaticFormat parametersFormat(_T("QSROBJLS parameters"), kListObjects);

}  // namespace

const programcall::StaticFormat& ListObjectsParameters() { return parametersFormat; }
const programcall::StaticFormat& ObjectListInformation() { return listInformationFormat; }
const programcall::StaticFormat& OBJL0100() { return entryFormat; }

}  // namespace objectlist
