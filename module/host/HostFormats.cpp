#include "module/host/HostFormats.h"

#include <iterator>

namespace hostformats {
namespace {

// Builders for one field entry each; a link is given as the linked field's 0-based index.
constexpr std::uint16_t kNoLink = 0xFFFF;

constexpr PcFieldEntry Field(std::uint32_t kind, std::uint16_t length, std::uint16_t link,
                             std::uint32_t direction, std::uint32_t gate,
                             const PcFormatDescriptor* sub = nullptr, std::uint32_t options = 0) {
  std::uint16_t storedLink = link == kNoLink ? 0 : static_cast<std::uint16_t>(link + 1);
  return PcFieldEntry{kind, PcLengthAndLink(length, storedLink), 0, direction, sub, 0, options,
                      gate};
}
constexpr PcFieldEntry Binary(std::uint32_t direction = PC_DIR_UNSPECIFIED, std::uint32_t gate = 0) {
  return Field(PC_KIND_BINARY, 4, kNoLink, direction, gate);
}
constexpr PcFieldEntry Text(std::uint16_t length, std::uint32_t direction = PC_DIR_UNSPECIFIED,
                            std::uint32_t gate = 0, std::uint32_t options = 0) {
  return Field(PC_KIND_TEXT, length, kNoLink, direction, gate, nullptr, options);
}
constexpr PcFieldEntry Bytes(std::uint16_t length, std::uint32_t direction = PC_DIR_UNSPECIFIED,
                             std::uint32_t gate = 0) {
  return Field(PC_KIND_BYTES, length, kNoLink, direction, gate);
}
constexpr PcFieldEntry Displacement(std::uint16_t link, std::uint32_t direction = PC_DIR_UNSPECIFIED,
                                    std::uint32_t gate = 0, std::uint32_t options = 0) {
  return Field(PC_KIND_DISPLACEMENT, 0, link, direction, gate, nullptr, options);
}
constexpr PcFieldEntry NextEntry() {
  return Displacement(0, PC_DIR_OUTPUT, 0, PC_OPTION_NEXT_ENTRY);
}

constexpr std::uint32_t kIn = PC_DIR_INPUT;
constexpr std::uint32_t kOut = PC_DIR_OUTPUT;
constexpr std::uint32_t kInOut = PC_DIR_INPUT_OUTPUT;
constexpr std::uint32_t kFrom040400 = 40400;
constexpr std::uint32_t kFrom050100 = 50100;
constexpr std::uint32_t kFrom050200 = 50200;

template <std::size_t N>
constexpr PcFormatDescriptor Format(const PcFieldEntry (&fields)[N], std::uint32_t maxEntry = 0) {
  return PcFormatDescriptor{static_cast<std::uint32_t>(N), fields, maxEntry};
}

// --- File share parameters -----------------------------------------------------------------

constexpr PcFieldEntry kExtensionEntrySentFields[] = {
    Binary(kIn, kFrom040400),     // 0 length of the extension text in bytes
    Bytes(46, kIn, kFrom040400),  // 1 extension text, UTF-16 big-endian, zero-padded
};
constexpr PcFormatDescriptor kExtensionEntrySent = Format(kExtensionEntrySentFields);

constexpr PcFieldEntry kExtensionListFields[] = {
    Field(PC_KIND_RECORD_ARRAY, 0, 1, kIn, kFrom040400, &kExtensionEntrySent),  // 0 entries
    Binary(kIn, kFrom040400),                                                  // 1 count
};
constexpr PcFormatDescriptor kExtensionList = Format(kExtensionListFields);

constexpr PcFieldEntry kFileShareFields[] = {
    Text(12, kIn),                                   // 0 share name
    Field(PC_KIND_POINTER, 0, 2, kIn, 0),            // 1 path name, UTF-16 big-endian
    Binary(kIn),                                     // 2 path length in bytes
    Binary(kIn),                                     // 3 path CCSID
    Text(50, kIn),                                   // 4 text description
    Binary(kIn),                                     // 5 permission
    Binary(kIn),                                     // 6 maximum users
    Binary(kInOut),                                  // 7 error code
    Binary(kIn, kFrom040400),                        // 8 text-conversion CCSID
    Text(1, kIn, kFrom040400),                       // 9 text-conversion setting
    Field(PC_KIND_RECORD, 0, kNoLink, kIn, kFrom040400, &kExtensionList),  // 10 extensions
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

constexpr PcFieldEntry kRemoveShareFields[] = {
    Text(12, kIn),   // 0 share name
    Binary(kInOut),  // 1 error code
};
constexpr PcFormatDescriptor kRemoveShare = Format(kRemoveShareFields);

constexpr PcFieldEntry kEndSessionFields[] = {
    Text(15, kIn),   // 0 selector
    Binary(kInOut),  // 1 error code
    Bytes(8, kIn),   // 2 session identifier
};
constexpr PcFormatDescriptor kEndSession = Format(kEndSessionFields);

constexpr PcFieldEntry kEndSessionExpandedFields[] = {
    Text(15, kIn),   // 0 "*EXPANDED"
    Binary(kInOut),  // 1 error code
    Text(50, kIn),   // 2 expanded address
};
constexpr PcFormatDescriptor kEndSessionExpanded = Format(kEndSessionExpandedFields);

// --- List shares and server information ---------------------------------------------------

constexpr PcFieldEntry kListInformationFields[] = {
    Binary(),                              // 0 total entries
    Binary(),                              // 1 entries returned
    Binary(),                              // 2
    Binary(),                              // 3
    Text(1),                               // 4 information complete, "C"
    Field(PC_KIND_TIMESTAMP, 13, kNoLink, PC_DIR_UNSPECIFIED, 0),  // 5 creation time
    Field(PC_KIND_STATUS, 1, kNoLink, PC_DIR_UNSPECIFIED, 0),      // 6 list status
    Bytes(34),                             // 7 reserved
};
constexpr PcFormatDescriptor kListInformation = Format(kListInformationFields);

constexpr PcFieldEntry kListSharesFields[] = {
    Field(PC_KIND_RECORD_ARRAY, 0, kNoLink, kOut, 0),                     // 0 receiver
    Binary(kIn),                                                          // 1 receiver length
    Field(PC_KIND_RECORD, 0, kNoLink, kOut, 0, &kListInformation),        // 2 list information
    Text(8, kIn),                                                         // 3 format name
    Text(15, kIn),                                                        // 4 qualifier
    Binary(kInOut),                                                       // 5 error code
    Text(10, kIn, kFrom040400),                                           // 6 "*ALL"
    Bytes(8, kIn, kFrom050100),                                           // 7 never set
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

constexpr PcFieldEntry kZLSL0100Fields[] = {
    SHARE_ENTRY_COMMON_FIELDS,
    Displacement(7),                             // 12 go to the path name
    Field(PC_KIND_VARYING_TEXT, 0, 8, 0, 0),     // 13 path name
    NextEntry(),                                 // 14 next entry
};
constexpr PcFormatDescriptor kZLSL0100 = Format(kZLSL0100Fields, 1188);

constexpr PcFieldEntry kExtensionEntryListedFields[] = {
    Binary(kOut, kFrom040400),                                      // 0 length in bytes
    Field(PC_KIND_TEXT, 46, 0, kOut, kFrom040400),                  // 1 extension
};
constexpr PcFormatDescriptor kExtensionEntryListed = Format(kExtensionEntryListedFields);

constexpr PcFieldEntry kZLSL0101Fields[] = {
    SHARE_ENTRY_COMMON_FIELDS,
    Text(20, kOut, kFrom040400),                 // 12 qualified printer file
    Binary(kOut, kFrom040400),                   // 13 text-conversion CCSID
    Binary(kOut, kFrom040400),                   // 14 displacement of the extension entries
    Binary(kOut, kFrom040400),                   // 15 number of extension entries
    Text(1, kOut, kFrom040400),                  // 16 text-conversion setting
    Text(1, kOut, kFrom050100),                  // 17 print-share yes/no setting
    Displacement(7),                             // 18 go to the path name
    Field(PC_KIND_VARYING_TEXT, 0, 8, 0, 0),     // 19 path name
    Displacement(14, kOut, kFrom040400),         // 20 go to the extension entries
    Field(PC_KIND_RECORD_ARRAY, 0, 15, 0, 0, &kExtensionEntryListed),  // 21 extension entries
    NextEntry(),                                 // 22 next entry
};
constexpr PcFormatDescriptor kZLSL0101 = Format(kZLSL0101Fields, 6222);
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

constexpr PcFieldEntry kZLSL0200Fields[] = {SERVER_INFORMATION_COMMON_FIELDS};
constexpr PcFormatDescriptor kZLSL0200 = Format(kZLSL0200Fields);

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

static_assert(std::size(kFileShareFields) == 12);
static_assert(std::size(kPrintShareFields) == 8);
static_assert(std::size(kListSharesFields) == 8);
static_assert(std::size(kZLSL0100Fields) == 15);
static_assert(std::size(kZLSL0101Fields) == 23);
static_assert(std::size(kZLSL0200Fields) == 26);
static_assert(std::size(kZLSL0201Fields) == 32);

// A format object registered for the lifetime of the module.
class RegisteredFormat {
 public:
  explicit RegisteredFormat(const PcFormatDescriptor& table) { PcRegisterFormat(&object_, &table); }
  ~RegisteredFormat() { PcReleaseFormat(&object_); }
  RegisteredFormat(const RegisteredFormat&) = delete;
  RegisteredFormat& operator=(const RegisteredFormat&) = delete;
  const PcFormatObject& object() const { return object_; }

 private:
  PcFormatObject object_;
};

// Defined in one translation unit, so they are registered in this order at load and released
// in the reverse order at unload.
const RegisteredFormat gExtensionEntrySent(kExtensionEntrySent);
const RegisteredFormat gExtensionList(kExtensionList);
const RegisteredFormat gFileShare(kFileShare);
const RegisteredFormat gPrintShare(kPrintShare);
const RegisteredFormat gRemoveShare(kRemoveShare);
const RegisteredFormat gEndSession(kEndSession);
const RegisteredFormat gEndSessionExpanded(kEndSessionExpanded);
const RegisteredFormat gListInformation(kListInformation);
const RegisteredFormat gListShares(kListShares);
const RegisteredFormat gZLSL0100(kZLSL0100);
const RegisteredFormat gExtensionEntryListed(kExtensionEntryListed);
const RegisteredFormat gZLSL0101(kZLSL0101);
const RegisteredFormat gZLSL0200(kZLSL0200);
const RegisteredFormat gZLSL0201(kZLSL0201);

}  // namespace

const PcFormatObject& FileShareParameters() { return gFileShare.object(); }
const PcFormatObject& ExtensionList() { return gExtensionList.object(); }
const PcFormatObject& ExtensionEntrySent() { return gExtensionEntrySent.object(); }
const PcFormatObject& PrintShareParameters() { return gPrintShare.object(); }
const PcFormatObject& RemoveShareParameters() { return gRemoveShare.object(); }
const PcFormatObject& EndSessionParameters() { return gEndSession.object(); }
const PcFormatObject& EndSessionExpandedParameters() { return gEndSessionExpanded.object(); }
const PcFormatObject& ListSharesParameters() { return gListShares.object(); }
const PcFormatObject& ListInformation() { return gListInformation.object(); }
const PcFormatObject& ZLSL0100() { return gZLSL0100.object(); }
const PcFormatObject& ZLSL0101() { return gZLSL0101.object(); }
const PcFormatObject& ExtensionEntryListed() { return gExtensionEntryListed.object(); }
const PcFormatObject& ZLSL0200() { return gZLSL0200.object(); }
const PcFormatObject& ZLSL0201() { return gZLSL0201.object(); }

const PcFormatDescriptor& ZLSL0100Table() { return kZLSL0100; }
const PcFormatDescriptor& ZLSL0101Table() { return kZLSL0101; }

}  // namespace hostformats
