/*
 * Describes the host's parameter lists and records as constant field tables, wraps each table in a
 * descriptor, and hands the descriptors out through named StaticFormat objects. A table entry
 * gives a field's kind, its length or the index of the field that governs it, its direction and
 * the first release that has it. A nested record refers to the descriptor of its inner record, so
 * inner tables stand before the outer ones. The position of an entry in its table is its field
 * index, which the assertions compare with the constants that callers use.
 */
#include "module/host/HostFormats.h"

#include <iterator>

#include "client/programcall/FormatTable.h"

namespace hostformats {
namespace {

using namespace programcall::table;

// kIn marks what the caller sends and kOut what it gets back; kInOut is used for the error codes,
// which travel both ways.
constexpr PcDirection kIn = PC_DIR_INPUT;
constexpr PcDirection kOut = PC_DIR_OUTPUT;
constexpr PcDirection kInOut = PC_DIR_INPUT_OUTPUT;
// Release numbers are written without their leading zero, because 040400 would be an octal literal
// with the value 16640. As plain decimals they also sort by release: 40400 < 50100 < 50200.
constexpr std::uint32_t kFrom040400 = 40400;
constexpr std::uint32_t kFrom050100 = 50100;
constexpr std::uint32_t kFrom050200 = 50200;

// --- File share parameters -----------------------------------------------------------------

using Sent = ExtensionEntrySentField;
// The text takes 46 bytes in each element, room for 23 UTF-16 units, and field 0 says how many
// bytes count. Nothing links the two here, so the writer has to set both: "TXT" gives a length of
// 6 and 40 bytes of padding.
constexpr PcFieldEntry kExtensionEntrySentFields[] = {
    Binary(kIn, kFrom040400),                    // 0 length of the extension text in bytes
    Bytes(Sent::kTextBytes, kIn, kFrom040400),   // 1 extension text, UTF-16 big-endian
};
// At namespace scope the descriptor has a fixed address, which the list table below stores as the
// layout of its elements.
constexpr PcFormatDescriptor kExtensionEntrySent = Format(kExtensionEntrySentFields);

using List = ExtensionListField;
// The array stands before its count, so its link points forward: field 0 names field 1 as the
// holder of the number of entries.
constexpr PcFieldEntry kExtensionListFields[] = {
    RecordArray(&kExtensionEntrySent, List::kEntryCount, kIn, kFrom040400),  // 0 entries
    Binary(kIn, kFrom040400),                                               // 1 count
};
constexpr PcFormatDescriptor kExtensionList = Format(kExtensionListFields);

using File = FileShareParameter;
// The order is that of the program's parameters, so inserting an entry moves the index of each one
// after it. The path is not held in the list itself: field 1 points to it and field 2 tells its
// size in bytes, so ten UTF-16 units give 20. The number of extensions appears twice, in field 11
// and inside the record of field 10, and the two have to agree.
constexpr PcFieldEntry kFileShareFields[] = {
    Text(12, kIn),                                   // 0 share name
    Pointer(File::kPathLength, kIn),                 // 1 path name, UTF-16 big-endian
    Binary(kIn),                                     // 2 path length in bytes
    Binary(kIn),                                     // 3 path CCSID
    Text(50, kIn),                                   // 4 text description
    Binary(kIn),                                     // 5 permission
    Binary(kIn),                                     // 6 maximum users
    Binary(kInOut),                                  // 7 error code
    Binary(kIn, kFrom040400),                        // 8 text-conversion CCSID
    Text(1, kIn, kFrom040400),                       // 9 text-conversion setting
    Record(&kExtensionList, kIn, kFrom040400),       // 10 extensions
    Binary(kIn, kFrom040400),                        // 11 number of extensions
};
constexpr PcFormatDescriptor kFileShare = Format(kFileShareFields);

// --- Print share, remove share, end session parameters ------------------------------------

constexpr PcFieldEntry kPrintShareFields[] = {
    Text(12, kIn),               // 0 share name
    Text(20, kIn),               // 1 qualified output queue
    Text(50, kIn),               // 2 text description
    Binary(kIn),                 // 3 print type
    Text(50, kIn),               // 4 second print-share text
    Binary(kInOut),              // 5 error code
    Text(20, kIn),               // 6 qualified printer file
    Text(1, kIn, kFrom050100),   // 7 print-share yes/no setting
};
constexpr PcFormatDescriptor kPrintShare = Format(kPrintShareFields);

// The share name is the one input besides the error code, so nothing in this list says whether a
// file share or a print share is meant.
constexpr PcFieldEntry kRemoveShareFields[] = {
    Text(12, kIn),   // 0 share name
    Binary(kInOut),  // 1 error code
};
constexpr PcFormatDescriptor kRemoveShare = Format(kRemoveShareFields);

// This list and the expanded one below are for the same program. They agree in fields 0 and 1 and
// part at field 2, which holds 8 bytes here and 50 characters of text there.
constexpr PcFieldEntry kEndSessionFields[] = {
    Text(15, kIn),                                     // 0 selector
    Binary(kInOut),                                    // 1 error code
    Bytes(EndSessionParameter::kSessionIdBytes, kIn),  // 2 session identifier
};
constexpr PcFormatDescriptor kEndSession = Format(kEndSessionFields);

// The selector keeps the 15 characters it has in the session form, so "*EXPANDED" with its 9
// characters leaves 6 to pad.
constexpr PcFieldEntry kEndSessionExpandedFields[] = {
    Text(15, kIn),                                            // 0 "*EXPANDED"
    Binary(kInOut),                                           // 1 error code
    Text(EndSessionExpandedParameter::kAddressLength, kIn),   // 2 expanded address
};
constexpr PcFormatDescriptor kEndSessionExpanded = Format(kEndSessionExpandedFields);

// --- List shares and server information ---------------------------------------------------

constexpr PcFieldEntry kListInformationFields[] = {
    Binary(),                                                 // 0 total entries
    Binary(),                                                 // 1 entries returned
    Binary(),                                                 // 2
    Binary(),                                                 // 3
    Text(1),                                                  // 4 information complete, "C"
    Field(PC_KIND_TIMESTAMP, 13, kNoLink, PC_DIR_UNSPECIFIED),  // 5 creation time
    Field(PC_KIND_STATUS, 1, kNoLink, PC_DIR_UNSPECIFIED),      // 6 list status
    Bytes(34),                                                // 7 reserved
};
// The header names fields 0, 1 and 4 only. The others hold the later fields at their positions and
// the record at its full length, so none of them can be dropped as unused.
constexpr PcFormatDescriptor kListInformation = Format(kListInformationFields);

// One list serves all four entry formats, which is why the receiver has no layout of its own. The
// layout supplied at run time has to match the format name in field 3, or the received bytes are
// divided into the wrong fields. The gates rise along the list, from none through 040400 to
// 050100, so an older host takes a leading part of it without gaps.
constexpr PcFieldEntry kListSharesFields[] = {
    RecordArray(nullptr, kNoLink, kOut),        // 0 receiver, its entries given at run time
    Binary(kIn),                                // 1 receiver length
    Record(&kListInformation, kOut),            // 2 list information
    Text(8, kIn),                               // 3 format name
    Text(15, kIn),                              // 4 qualifier
    Binary(kInOut),                             // 5 error code
    Text(10, kIn, kFrom040400),                 // 6 "*ALL"
    Bytes(8, kIn, kFrom050100),                 // 7 never set
};
constexpr PcFormatDescriptor kListShares = Format(kListSharesFields);

// Fields 0 to 11, common to both share entry formats.
#define SHARE_ENTRY_COMMON_FIELDS                                                       \
  Binary(),   /* 0 entry length */                                                      \
      Text(12), /* 1 share name */                                                      \
      Binary(), /* 2 device type: 0 file share, otherwise print share */                \
      Binary(), /* 3 permission */                                                      \
      Binary(), /* 4 maximum users */                                                   \
      Binary(), /* 5 */                                                                 \
      Binary(), /* 6 print type */                                                      \
      Binary(), /* 7 displacement of the path name */                                   \
      Binary(), /* 8 length of the path name in bytes */                                \
      Text(20), /* 9 qualified output queue */                                          \
      Text(50), /* 10 second print-share text */                                        \
      Text(50)  /* 11 text description */

using Basic = ZLSL0100Field;
// The path name has no fixed place: field 7 says where it is and field 8 how many bytes it has.
// Field 12 moves there, field 13 reads it, and field 14 goes on by the entry length, not from the
// end of the path. An entry of length 200 is therefore followed by one 200 bytes after its start,
// whatever lies behind the path.
constexpr PcFieldEntry kZLSL0100Fields[] = {
    SHARE_ENTRY_COMMON_FIELDS,
    Displacement(Basic::kPathDisplacement),      // 12 go to the path name
    VaryingText(Basic::kPathLength),             // 13 path name
    NextEntry(Basic::kEntryLength),              // 14 next entry
};
// The path varies in length, so the table alone gives no upper bound for an entry; the descriptor
// carries it separately.
constexpr PcFormatDescriptor kZLSL0100 = Format(kZLSL0100Fields, Basic::kMaximumEntryLength);

using Listed = ExtensionEntryListedField;
// Here, unlike in the entry that is sent, the text is linked to its length. The room stays 46
// bytes, and a length of 6 means that the first 6 of them are in use.
constexpr PcFieldEntry kExtensionEntryListedFields[] = {
    Binary(kOut, kFrom040400),                                            // 0 length in bytes
    LinkedText(Listed::kTextBytes, Listed::kTextLength, kOut, kFrom040400),  // 1 extension
};
constexpr PcFormatDescriptor kExtensionEntryListed = Format(kExtensionEntryListedFields);

using Extended = ZLSL0101Field;
// The added fields 12 to 17 push the path from index 13 to 19, so the names of the basic format do
// not fit this table beyond field 11. There are two jumps, each directly before what it leads to.
// With 3 in field 15, field 20 moves by the displacement in field 14 and field 21 then covers
// three extension entries.
constexpr PcFieldEntry kZLSL0101Fields[] = {
    SHARE_ENTRY_COMMON_FIELDS,
    Text(20, kOut, kFrom040400),                 // 12 qualified printer file
    Binary(kOut, kFrom040400),                   // 13 text-conversion CCSID
    Binary(kOut, kFrom040400),                   // 14 displacement of the extension entries
    Binary(kOut, kFrom040400),                   // 15 number of extension entries
    Text(1, kOut, kFrom040400),                  // 16 text-conversion setting
    Text(1, kOut, kFrom050100),                  // 17 print-share yes/no setting
    Displacement(Extended::kPathDisplacement),   // 18 go to the path name
    VaryingText(Extended::kPathLength),          // 19 path name
    Displacement(Extended::kExtensionDisplacement, kOut, kFrom040400),  // 20 go to extensions
    RecordArray(&kExtensionEntryListed, Extended::kExtensionCount),     // 21 extension entries
    NextEntry(Extended::kEntryLength),           // 22 next entry
};
// The bound is 6222 against 1188 for the basic format, so a buffer sized for one basic entry may
// be too small for one of these.
constexpr PcFormatDescriptor kZLSL0101 = Format(kZLSL0101Fields, Extended::kMaximumEntryLength);
#undef SHARE_ENTRY_COMMON_FIELDS

// Fields 0 to 25, common to both server information formats.
#define SERVER_INFORMATION_COMMON_FIELDS                                                     \
  Binary(), Binary(), Binary(), Binary(), Binary(), Binary(), /* 0-5 */                      \
      Binary(), Binary(), Binary(), Binary(), Binary(), Binary(), /* 6-11 */                 \
      Text(10), Text(10),                                         /* 12-13 */                \
      Text(15), /* 14 server name */                                                         \
      Text(15), Text(15), Text(15),                               /* 15-17 */                \
      Text(50), Text(50),                                         /* 18-19 */                \
      Text(15), Text(15), Text(15), Text(15),                     /* 20-23 */                \
      Text(224), Text(224)                                        /* 24-25 */

// Only field 14, the server name, has a name of its own. The 25 fields around it keep it in place,
// so their lengths matter even where their meaning is not given.
constexpr PcFieldEntry kZLSL0200Fields[] = {SERVER_INFORMATION_COMMON_FIELDS};
constexpr PcFormatDescriptor kZLSL0200 = Format(kZLSL0200Fields);

// The common fields come first, so the server name keeps index 14 in both formats. Gates apply
// field by field: a host at 050100 has fields 26 and 27 but not 28 and 29, so choosing this format
// does not mean that each field is there.
constexpr PcFieldEntry kZLSL0201Fields[] = {
    SERVER_INFORMATION_COMMON_FIELDS,
    Text(1, kOut, kFrom040400),  // 26 "1": the server is reached by the system name
    Text(1, kOut, kFrom040400),  // 27
    Text(1, kOut, kFrom050200, PC_OPTION_OPTIONAL_VALUE),  // 28 network authentication
    Text(1, kOut, kFrom050200, PC_OPTION_OPTIONAL_VALUE),  // 29
    Binary(kOut),                // 30
    Binary(kOut),                // 31
};
constexpr PcFormatDescriptor kZLSL0201 = Format(kZLSL0201Fields);
#undef SERVER_INFORMATION_COMMON_FIELDS

// --- What the names stand for ----------------------------------------------------------------
// Each name is pinned to the kind, length, link and release gate its readers and writers rely
// on, so a field moved in a table, or a name moved off its field, stops the build.

static_assert(std::size(kFileShareFields) == File::kCount);
// The length is tested with the kind, so exchanging this field with the 50-character description
// stops the build.
static_assert(IsText(kFileShare, File::kShareName, 12));
// The CCSID in field 3 is binary too, so only the test of the link would notice a path measured by
// the wrong field.
static_assert(IsKind(kFileShare, File::kPathName, PC_KIND_POINTER) &&
              LinkOf(kFileShare, File::kPathName) == File::kPathLength);
static_assert(IsBinary(kFileShare, File::kPathLength) && IsBinary(kFileShare, File::kPathCcsid));
static_assert(IsText(kFileShare, File::kDescription, 50));
// Both are plain binary fields with the same gate, so the compiler cannot tell them apart; their
// order in the table has to be kept by hand.
static_assert(IsBinary(kFileShare, File::kPermission) && IsBinary(kFileShare, File::kMaximumUsers));
// The error code has to exist at every release, so it must not carry a gate.
static_assert(IsBinary(kFileShare, File::kErrorCode) &&
              GateOf(kFileShare, File::kErrorCode) == kUngated);
// The parameters a host below 040400 does not know come last.
static_assert(GateOf(kFileShare, File::kConversionCcsid) == kFrom040400 &&
              File::kConversionCcsid == File::kErrorCode + 1);
static_assert(IsBinary(kFileShare, File::kConversionCcsid));
static_assert(IsText(kFileShare, File::kConversionSetting, 1));
// The sub-format is compared by address, so an equal copy of the descriptor would not pass.
static_assert(IsKind(kFileShare, File::kExtensionList, PC_KIND_RECORD) &&
              SubFormatOf(kFileShare, File::kExtensionList) == &kExtensionList);
static_assert(IsBinary(kFileShare, File::kExtensionCount));

static_assert(std::size(kExtensionListFields) == 2);
// A record array is right only when its kind, its element layout and its count field all are; a
// wrong link would take the number of elements from some other field.
static_assert(IsKind(kExtensionList, List::kEntries, PC_KIND_RECORD_ARRAY) &&
              SubFormatOf(kExtensionList, List::kEntries) == &kExtensionEntrySent &&
              LinkOf(kExtensionList, List::kEntries) == List::kEntryCount);
static_assert(IsBinary(kExtensionList, List::kEntryCount));
static_assert(std::size(kExtensionEntrySentFields) == 2);
static_assert(IsBinary(kExtensionEntrySent, Sent::kTextLength));
// The table and this check both take the 46 from kTextBytes, so one edit changes both. Lengths
// written as plain numbers, such as 12 or 50, have to be changed in the table and in the check.
static_assert(IsBytes(kExtensionEntrySent, Sent::kText, Sent::kTextBytes));

using Print = PrintShareParameter;
static_assert(std::size(kPrintShareFields) == Print::kCount);
static_assert(IsText(kPrintShare, Print::kShareName, 12));
// The output queue and the printer file are alike in kind and length, and so are the two
// 50-character texts. Exchanging the table rows within such a pair would still build.
static_assert(IsText(kPrintShare, Print::kOutputQueue, 20));
static_assert(IsText(kPrintShare, Print::kDescription, 50));
static_assert(IsBinary(kPrintShare, Print::kPrintType));
static_assert(IsText(kPrintShare, Print::kPrinterText, 50));
static_assert(IsBinary(kPrintShare, Print::kErrorCode));
static_assert(IsText(kPrintShare, Print::kPrinterFile, 20));
// Without this gate a host below 050100 would be offered one parameter more than it takes.
static_assert(IsText(kPrintShare, Print::kPublished, 1) &&
              GateOf(kPrintShare, Print::kPublished) == kFrom050100);

static_assert(std::size(kRemoveShareFields) == RemoveShareParameter::kCount);
static_assert(IsText(kRemoveShare, RemoveShareParameter::kShareName, 12));
static_assert(IsBinary(kRemoveShare, RemoveShareParameter::kErrorCode));

using Session = EndSessionParameter;
using Expanded = EndSessionExpandedParameter;
static_assert(std::size(kEndSessionFields) == Session::kCount);
static_assert(IsText(kEndSession, Session::kSelector, 15));
static_assert(IsBinary(kEndSession, Session::kErrorCode));
static_assert(IsBytes(kEndSession, Session::kSessionId, Session::kSessionIdBytes));
static_assert(std::size(kEndSessionExpandedFields) == Expanded::kCount);
static_assert(IsText(kEndSessionExpanded, Expanded::kSelector, 15));
static_assert(IsBinary(kEndSessionExpanded, Expanded::kErrorCode));
// The session form has 8 bytes at the same index, so this check also catches the two tables being
// mixed up.
static_assert(IsText(kEndSessionExpanded, Expanded::kAddress, Expanded::kAddressLength));

using Solst = ListSharesParameter;
static_assert(std::size(kListSharesFields) == Solst::kCount);
// The receiver has to stay open: a layout fixed here would suit only one of the entry formats.
static_assert(IsKind(kListShares, Solst::kReceiver, PC_KIND_RECORD_ARRAY) &&
              LinkOf(kListShares, Solst::kReceiver) == kNoLink &&
              SubFormatOf(kListShares, Solst::kReceiver) == nullptr);
// The receiver has no link to this length, so whoever sets up the call has to keep the two in
// step.
static_assert(IsBinary(kListShares, Solst::kReceiverLength));
static_assert(IsKind(kListShares, Solst::kListInformation, PC_KIND_RECORD) &&
              SubFormatOf(kListShares, Solst::kListInformation) == &kListInformation);
// Eight characters hold a format name such as "ZLSL0100" exactly, with nothing left to pad.
static_assert(IsText(kListShares, Solst::kFormatName, 8));
static_assert(IsText(kListShares, Solst::kQualifier, 15));
static_assert(IsBinary(kListShares, Solst::kErrorCode));
static_assert(IsText(kListShares, Solst::kShareKind, 10) &&
              GateOf(kListShares, Solst::kShareKind) == kFrom040400);
static_assert(IsBytes(kListShares, Solst::kReserved, 8) &&
              GateOf(kListShares, Solst::kReserved) == kFrom050100);

using Information = ListInformationField;
static_assert(std::size(kListInformationFields) == Information::kCount);
static_assert(IsBinary(kListInformation, Information::kTotalEntries));
static_assert(IsBinary(kListInformation, Information::kEntriesReturned));
static_assert(IsText(kListInformation, Information::kInformationComplete, 1));

// Both share entry formats read alike through the common names.
template <typename Entry>
constexpr bool HasCommonShareFields(const PcFormatDescriptor& table) {
  // Entry supplies the names and table the layout they should fit. Fields 0 to 11 have the same
  // indices in both formats, but kGoToPath is 12 in one and 18 in the other, so the names have to
  // come from Entry. The path name must follow its jump directly, since a field put between them
  // would be taken from the place the jump leads to. One false term makes the whole result false,
  // and the assertions below then stop the build.
  return IsBinary(table, Entry::kEntryLength) && IsText(table, Entry::kShareName, 12) &&
         IsBinary(table, Entry::kDeviceType) && IsBinary(table, Entry::kPermission) &&
         IsBinary(table, Entry::kMaximumUsers) && IsBinary(table, Entry::kPrintType) &&
         IsBinary(table, Entry::kPathDisplacement) && IsBinary(table, Entry::kPathLength) &&
         IsText(table, Entry::kOutputQueue, 20) && IsText(table, Entry::kPrinterText, 50) &&
         IsText(table, Entry::kDescription, 50) &&
         IsKind(table, Entry::kGoToPath, PC_KIND_DISPLACEMENT) &&
         LinkOf(table, Entry::kGoToPath) == Entry::kPathDisplacement &&
         IsKind(table, Entry::kPathName, PC_KIND_VARYING_TEXT) &&
         LinkOf(table, Entry::kPathName) == Entry::kPathLength &&
         Entry::kPathName == Entry::kGoToPath + 1 &&
         IsNextEntry(table, Entry::kNextEntry, Entry::kEntryLength) &&
         table.maxEntryLength == Entry::kMaximumEntryLength;
}
// kCount is one past the last index, 15 for fields 0 to 14, so a field added at the end of the
// table needs a new count as well.
static_assert(std::size(kZLSL0100Fields) == Basic::kCount);
static_assert(HasCommonShareFields<Basic>(kZLSL0100));
static_assert(std::size(kZLSL0101Fields) == Extended::kCount);
static_assert(HasCommonShareFields<Extended>(kZLSL0101));
static_assert(IsText(kZLSL0101, Extended::kPrinterFile, 20));
static_assert(IsBinary(kZLSL0101, Extended::kConversionCcsid));
// This field and the count in field 15 are numbers that steer the reading of fields 20 and 21, so
// they have to be binary.
static_assert(IsBinary(kZLSL0101, Extended::kExtensionDisplacement));
static_assert(IsBinary(kZLSL0101, Extended::kExtensionCount));
static_assert(IsText(kZLSL0101, Extended::kConversionSetting, 1) &&
              GateOf(kZLSL0101, Extended::kConversionSetting) == kFrom040400);
static_assert(IsText(kZLSL0101, Extended::kPublished, 1) &&
              GateOf(kZLSL0101, Extended::kPublished) == kFrom050100);
// The extensions follow the same rule as the path: the array has to come directly after the jump
// that leads to it.
static_assert(IsKind(kZLSL0101, Extended::kGoToExtensions, PC_KIND_DISPLACEMENT) &&
              LinkOf(kZLSL0101, Extended::kGoToExtensions) == Extended::kExtensionDisplacement &&
              Extended::kExtensions == Extended::kGoToExtensions + 1);
// The elements must use the listed layout, not the sent one. Both have a length and 46 bytes, but
// only the listed one ties the text to its length.
static_assert(IsKind(kZLSL0101, Extended::kExtensions, PC_KIND_RECORD_ARRAY) &&
              LinkOf(kZLSL0101, Extended::kExtensions) == Extended::kExtensionCount &&
              SubFormatOf(kZLSL0101, Extended::kExtensions) == &kExtensionEntryListed);
static_assert(std::size(kExtensionEntryListedFields) == 2);
static_assert(IsBinary(kExtensionEntryListed, Listed::kTextLength));
static_assert(IsText(kExtensionEntryListed, Listed::kText, Listed::kTextBytes) &&
              LinkOf(kExtensionEntryListed, Listed::kText) == Listed::kTextLength);

static_assert(std::size(kZLSL0200Fields) == ZLSL0200Field::kCount);
static_assert(IsText(kZLSL0200, ZLSL0200Field::kServerName, 15));
// The kCount of ZLSL0201Field hides the inherited 26, so the table is held to 32 fields here.
static_assert(std::size(kZLSL0201Fields) == ZLSL0201Field::kCount);
// kServerName is inherited from ZLSL0200Field, so this tests the same index 14 against the second
// table.
static_assert(IsText(kZLSL0201, ZLSL0201Field::kServerName, 15));
static_assert(IsText(kZLSL0201, ZLSL0201Field::kReachedBySystemName, 1) &&
              GateOf(kZLSL0201, ZLSL0201Field::kReachedBySystemName) == kFrom040400);
static_assert(IsText(kZLSL0201, ZLSL0201Field::kNetworkAuthentication, 1) &&
              GateOf(kZLSL0201, ZLSL0201Field::kNetworkAuthentication) == kFrom050200);

// Defined in one translation unit, so they are registered in this order at load and released
// in the reverse order at unload.
const StaticFormat gExtensionEntrySent(_T("extension entry as sent"), kExtensionEntrySent);
// Inner formats come before those that refer to them: the entry before this list, and this list
// before the file share parameters. When they are released in reverse, the outer ones go first.
const StaticFormat gExtensionList(_T("extension list"), kExtensionList);
// One object serves both programs, so a change to its table affects the calls to each of them.
const StaticFormat gFileShare(_T("QZLSADFS and QZLSCHFS parameters"), kFileShare);
const StaticFormat gPrintShare(_T("QZLSADPS and QZLSCHPS parameters"), kPrintShare);
const StaticFormat gRemoveShare(_T("QZLSRMS parameters"), kRemoveShare);
const StaticFormat gEndSession(_T("QZLSENSS parameters"), kEndSession);
const StaticFormat gEndSessionExpanded(_T("QZLSENSS expanded parameters"), kEndSessionExpanded);
const StaticFormat gListInformation(_T("list information"), kListInformation);
const StaticFormat gListShares(_T("QZLSOLST parameters"), kListShares);
// From here on the names are more than labels: another spelling would ask the host for another
// format.
const StaticFormat gZLSL0100(_T("ZLSL0100"), kZLSL0100);
// The layout of the extension entries has no StaticFormat of its own; it is reached through the
// table of this format.
const StaticFormat gZLSL0101(_T("ZLSL0101"), kZLSL0101);
const StaticFormat gZLSL0200(_T("ZLSL0200"), kZLSL0200);
const StaticFormat gZLSL0201(_T("ZLSL0201"), kZLSL0201);

}  // namespace

// The accessors return references to objects that live as long as the module, so callers own
// nothing. Initialisers of static objects in other translation units must not use them, because
// the order of construction between units is not fixed.
const StaticFormat& FileShareParameters() { return gFileShare; }
const StaticFormat& ExtensionList() { return gExtensionList; }
const StaticFormat& ExtensionEntrySent() { return gExtensionEntrySent; }
const StaticFormat& PrintShareParameters() { return gPrintShare; }
const StaticFormat& RemoveShareParameters() { return gRemoveShare; }
const StaticFormat& EndSessionParameters() { return gEndSession; }
const StaticFormat& EndSessionExpandedParameters() { return gEndSessionExpanded; }
const StaticFormat& ListSharesParameters() { return gListShares; }
const StaticFormat& ListInformation() { return gListInformation; }
// Each entry format has to be read with the field names of the struct called after it. The path
// name is 13 in ZLSL0100Field and 19 in ZLSL0101Field, and both are plain WORD constants, so a
// mix-up would compile.
const StaticFormat& ZLSL0100() { return gZLSL0100; }
const StaticFormat& ZLSL0101() { return gZLSL0101; }
const StaticFormat& ZLSL0200() { return gZLSL0200; }
const StaticFormat& ZLSL0201() { return gZLSL0201; }

}  // namespace hostformats
