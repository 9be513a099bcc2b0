/*
 * Asks a host program for the subdirectories of one directory and turns its reply into entries.
 * The constant tables describe the program's parameters, its summary record and its entries, and
 * the StaticFormat objects make records from them. ConsoleListDirectories drives one
 * DirectoryRequest: Call builds and binds the records and runs the program, Information reads the
 * counts, and Read copies the entries out. Information and Read use records that Call creates, so
 * they may run only after a Call that succeeded.
 */
#include "client/console/ConsoleDirectoryList.h"

#include <iterator>
#include <memory>

#include "client/console/ConsoleUtf16Argument.h"
#include "client/programcall/FormatTable.h"
#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecordArray.h"
#include "client/programcall/StaticFormat.h"

namespace {

using namespace programcall::table;

// --- Formats ---------------------------------------------------------------------------------

struct ListParameter {
  // These are positions in kListFields, not byte offsets. Inserting or moving a field there means
  // renumbering here; the assertions below catch a changed count and some of the possible mix-ups.
  static constexpr WORD kReceiver = 0;
  static constexpr WORD kReceiverLength = 1;
  static constexpr WORD kListInformation = 2;
  static constexpr WORD kFormatName = 3;
  static constexpr WORD kPath = 4;  // pointer to UTF-16 big-endian text
  static constexpr WORD kPathLength = 5;
  static constexpr WORD kPathCcsid = 6;
  static constexpr WORD kErrorCode = 7;
  static constexpr WORD kCount = 8;
};

struct ListInformationField {
  static constexpr WORD kTotal = 0;
  static constexpr WORD kReturned = 1;
};

struct EntryField {
  static constexpr WORD kEntryLength = 0;
  static constexpr WORD kNameDisplacement = 1;
  static constexpr WORD kNameLength = 2;
  static constexpr WORD kSubdirectories = 3;
  static constexpr WORD kName = 5;
  static constexpr DWORD kNameMaximumBytes = 1024;  // the host's path field
  // The four binary fields ahead of the name take 16 bytes, so with the longest name an entry has
  // 16 + 1024 = 1040 bytes.
  static constexpr DWORD kMaximumEntryLength = 16 + kNameMaximumBytes;
};

constexpr PcFieldEntry kListInformationFields[] = {
    Binary(),                                                   // 0 entries in all
    Binary(),                                                   // 1 entries returned
    Binary(),                                                   // 2 request handle
    Binary(),                                                   // 3 entry length
    Text(1),                                                    // 4 information complete
    Field(PC_KIND_TIMESTAMP, 13, kNoLink, PC_DIR_UNSPECIFIED),  // 5 creation time
    Field(PC_KIND_STATUS, 1, kNoLink, PC_DIR_UNSPECIFIED),      // 6 list status
    Bytes(34),                                                  // 7 reserved
};
constexpr PcFormatDescriptor kListInformation = Format(kListInformationFields);

// Entries vary in length, so the reply itself tells where things are: field 1 places the name,
// field 2 gives its size in bytes, and field 0 gives the step to the next entry. The links are
// field indexes within this table.
constexpr PcFieldEntry kEntryFields[] = {
    Binary(),                                      // 0 entry length
    Binary(),                                      // 1 displacement of the name
    Binary(),                                      // 2 name length in bytes
    Binary(),                                      // 3 subdirectories of the subdirectory
    Displacement(EntryField::kNameDisplacement),   // 4 go to the name
    VaryingText(EntryField::kNameLength),          // 5 name
    NextEntry(EntryField::kEntryLength),           // 6 next entry
};
constexpr PcFormatDescriptor kEntry = Format(kEntryFields, EntryField::kMaximumEntryLength);

constexpr PcFieldEntry kListFields[] = {
    RecordArray(nullptr, kNoLink, PC_DIR_OUTPUT),     // 0 receiver, its entries given at run time
    Binary(PC_DIR_INPUT),                             // 1 receiver length
    Record(&kListInformation, PC_DIR_OUTPUT),         // 2 list information
    Text(8, PC_DIR_INPUT),                            // 3 format name
    Pointer(ListParameter::kPathLength, PC_DIR_INPUT),  // 4 directory path
    Binary(PC_DIR_INPUT),                             // 5 its length in bytes
    Binary(PC_DIR_INPUT),                             // 6 its CCSID
    Binary(PC_DIR_INPUT_OUTPUT),                      // 7 error code
};
constexpr PcFormatDescriptor kList = Format(kListFields);

static_assert(std::size(kListFields) == ListParameter::kCount);
static_assert(IsKind(kList, ListParameter::kReceiver, PC_KIND_RECORD_ARRAY));
static_assert(IsText(kList, ListParameter::kFormatName, 8));
static_assert(IsKind(kList, ListParameter::kPath, PC_KIND_POINTER) &&
              LinkOf(kList, ListParameter::kPath) == ListParameter::kPathLength);
static_assert(IsBinary(kListInformation, ListInformationField::kTotal) &&
              IsBinary(kListInformation, ListInformationField::kReturned));
static_assert(IsBinary(kEntry, EntryField::kSubdirectories));
static_assert(IsKind(kEntry, EntryField::kName, PC_KIND_VARYING_TEXT) &&
              LinkOf(kEntry, EntryField::kName) == EntryField::kNameLength);
// The 6 is the position of the NextEntry field in kEntryFields, which has no named constant.
static_assert(IsNextEntry(kEntry, 6, EntryField::kEntryLength));

const programcall::StaticFormat gListInformation(_T("QZLSLDIR list information"), kListInformation);
// This name is also sent to the host as the format name parameter, so it must stay the one whose
// layout kEntry describes.
const programcall::StaticFormat gEntry(_T("ZLSD0100"), kEntry);
const programcall::StaticFormat gListParameters(_T("QZLSLDIR parameters"), kList);

// Enough for most directories in one call.
constexpr DWORD kFirstReceiverEntries = 64;

// The host's message for a directory its tree does not have.
constexpr win32::WideStringView kDirectoryNotFound = _T("CPFB6C0");

// --- One call --------------------------------------------------------------------------------

class DirectoryRequest {
 public:
  explicit DirectoryRequest(win32::WideStringView directory) : path_(directory) {}

  // Calls the program for a receiver of `count` entries; false with the reason in error.
  bool Call(LPCWSTR system, DWORD count, PcErrorRecordOwner& error) {
    // Each call starts with new records, so a second call with a larger count replaces the first
    // receiver and its contents. The three results are tested together before the first of them is
    // used.
    parameters_.reset(gListParameters.CreateRecord(error.slot()));
    receiver_.reset(gEntry.CreateRecordArray(count, error.slot()));
    information_.reset(gListInformation.CreateRecord(error.slot()));
    if (!parameters_ || !receiver_ || !information_) return NoteUnmade(count, error);
    // The array is sized before its buffer length is read, since that length is what the host is
    // told it may fill. A failure here puts nothing in the error record, and Failed then falls
    // back on the thread's last failure.
    if (PcSizeRecordArray(receiver_.get(), 0, count) != 0) return false;
    LONG length = static_cast<LONG>(PcArrayBufferSize(receiver_.get()));
    LONG zero = 0;
    // The chain stops at the first binding that fails, so a later one cannot add its own error on
    // top. The length and zero locals are passed by address with their sizes.
    bool bound =
        parameters_->setRecord(ListParameter::kReceiver, receiver_.get(), error.slot()) == 0 &&
        parameters_->setData(ListParameter::kReceiverLength, &length, sizeof(length),
                             PC_KIND_BINARY, error.slot()) == 0 &&
        parameters_->setRecord(ListParameter::kListInformation, information_.get(),
                               error.slot()) == 0 &&
        parameters_->setText(ListParameter::kFormatName, gEntry.name(), error.slot()) == 0 &&
        path_.Bind(*parameters_,
                   {ListParameter::kPath, ListParameter::kPathLength, ListParameter::kPathCcsid},
                   error.slot()) &&
        parameters_->setData(ListParameter::kErrorCode, &zero, sizeof(zero), PC_KIND_BINARY,
                             error.slot()) == 0;
    if (!bound) return false;
    // The call object lives only until this method returns. The records are members and stay,
    // which is what lets Information and Read look at the reply afterwards.
    std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), system, error.slot(), 1));
    return call && PcCallProgram(call.get(), _T("QSYS/QZLSLDIR"), parameters_.get(),
                                 error.slot()) == 0;
  }

  // Answers -1 for a field that cannot be read, so the caller's test for negative counts covers an
  // unreadable field and a nonsensical one alike.
  LONG Information(WORD field) const {
    LONG value = -1;
    return information_->getBinary(field, &value) == 0 ? value : -1;
  }

  // Reads `count` received entries; false when one is missing or unreadable.
  bool Read(LONG count, std::vector<ConsoleDirectoryEntry>* entries) const {
    // One buffer serves all the entries. Even if each of the 1024 name bytes became one character,
    // the name and its terminator would fit.
    std::vector<WCHAR> name(EntryField::kNameMaximumBytes + 1);
    for (LONG index = 0; index < count; ++index) {
      // The cast keeps the index intact only because the caller has checked count against
      // kMaximumElements before calling Read.
      PcRecordArray* entry = PcSelectElement(receiver_.get(), static_cast<WORD>(index));
      LONG subdirectories = 0;
      if (entry == nullptr ||
          entry->getText(EntryField::kName, name.data(),
                         static_cast<DWORD>(name.size() * sizeof(WCHAR))) != 0 ||
          entry->getBinary(EntryField::kSubdirectories, &subdirectories) != 0) {
        // Entries read before this one stay in the vector; the caller clears them.
        return false;
      }
      entries->push_back({win32::WideString(name.data()), static_cast<int>(subdirectories)});
    }
    return true;
  }

 private:
  // A record that could not be made: a refused format or a count above what an array can
  // hold has said why already; otherwise memory ran out.
  static bool NoteUnmade(DWORD count, const PcErrorRecordOwner& error) {
    if (!error.failed() && count <= PcRecordArray::kMaximumElements) {
      programcall::NoteFailure(PC_FAILURE_OUT_OF_MEMORY, "No memory for the directory list.");
    }
    return false;
  }

  ConsoleUtf16Argument path_;
  std::unique_ptr<PcParameterRecord> parameters_;
  std::unique_ptr<PcRecordArray> receiver_;
  std::unique_ptr<PcParameterRecord> information_;
};

// Looks only at the first host message, and only in a record of the host message kind. The id
// buffer starts zeroed, so an id that was not written compares as different.
bool IsDirectoryNotFound(PcErrorRecord* record) {
  if (record == nullptr || record->kind() != PcErrorRecord::kHostMessages ||
      !record->firstMessage()) {
    return false;
  }
  WCHAR id[16] = {};
  record->messageId(id, sizeof(id));
  return win32::WideView(id) == kDirectoryNotFound;
}

// Prefers the error record's text, since it belongs to this request, and takes the thread's last
// failure when there is no record, as after a failed sizing.
ConsoleDirectoryListing Failed(const PcErrorRecordOwner& error, win32::WideString* failureText) {
  *failureText = error.record() != nullptr ? error.record()->text() : PcGetLastFailure().text;
  return ConsoleDirectoryListing::kFailed;
}

ConsoleDirectoryListing Malformed(win32::WideString* failureText) {
  // The failure is noted first and its text read back, so the thread's latest failure and the
  // caller's text come from one source.
  programcall::NoteFailure(PC_FAILURE_MALFORMED_REPLY,
                           "QSYS/QZLSLDIR answered entry counts that do not fit its receiver.");
  *failureText = PcGetLastFailure().text;
  return ConsoleDirectoryListing::kFailed;
}

}  // namespace

ConsoleDirectoryListing ConsoleListDirectories(LPCWSTR system, win32::WideStringView directory,
                                               std::vector<ConsoleDirectoryEntry>* entries,
                                               win32::WideString* failureText) {
  // Clearing first means that every result other than kListed leaves the entries empty.
  entries->clear();
  failureText->clear();
  DirectoryRequest request(directory);
  PcErrorRecordOwner error;
  if (!request.Call(system, kFirstReceiverEntries, error)) {
    if (!IsDirectoryNotFound(error.record())) return Failed(error, failureText);
    *failureText = error.record()->text();
    return ConsoleDirectoryListing::kNotFound;
  }
  LONG total = request.Information(ListInformationField::kTotal);
  LONG returned = request.Information(ListInformationField::kReturned);
  // Rejects unreadable counts, which arrive as -1, and a reply that claims more entries returned
  // than exist. The later cast of total to DWORD relies on this.
  if (total < 0 || returned < 0 || returned > total) return Malformed(failureText);
  // With 200 subdirectories and 64 of them returned, the second call asks for 200. There is no
  // third call, so the new counts are checked again and the returned count alone decides how many
  // entries are read.
  if (returned < total) {
    // The list grew past the first receiver: ask once more with room for every entry.
    if (!request.Call(system, static_cast<DWORD>(total), error)) return Failed(error, failureText);
    total = request.Information(ListInformationField::kTotal);
    returned = request.Information(ListInformationField::kReturned);
    if (total < 0 || returned < 0 || returned > total) return Malformed(failureText);
  }
  // The returned count is not negative here, so the cast keeps its value. The limit is tested
  // before Read because Read narrows its index to a WORD.
  if (static_cast<DWORD>(returned) > PcRecordArray::kMaximumElements ||
      !request.Read(returned, entries)) {
    entries->clear();
    return Malformed(failureText);
  }
  return ConsoleDirectoryListing::kListed;
}
