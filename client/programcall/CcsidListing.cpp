/*
 * Calls the host's listing program and turns its reply into CCSID descriptions. ListCcsids hands a
 * local vector to ListInto, which calls with room for 128 entries first and, when the counts tell
 * of more, once again with room for the total. Call makes the records and runs the program,
 * ReadCounts checks the list information, and ReadEntries reads, sorts and checks the entries. The
 * counts must be read first, since they bound the entry loop. A ListingCall carries the records of
 * one call from step to step.
 */
#include "client/programcall/CcsidListing.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "client/programcall/CcsidListFormats.h"
#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"

namespace programcall {
namespace {

namespace list = ccsidlist;

// Room for the listing of a usual host in one call.
constexpr DWORD kFirstReceiverEntries = 128;
constexpr LONG kHighestCcsid = 0xFFFF;

// The name is converted once, on first use, and the same string serves every later message.
const std::string& ProgramName() {
  static const std::string name = win32::Utf16ToUtf8(list::kProgram);
  return name;
}

Status Malformed(const std::string& what) {
  return Status::Error(PC_FAILURE_MALFORMED_REPLY,
                       ProgramName() + " sent a malformed reply: " + what + ".");
}

// The failure a step left: the kind the component noted and the text of its record. A step
// that made nothing and stored no record ran out of memory.
Status StepFailure(const PcErrorRecordOwner& error) {
  if (!PcIsValidErrorRecord(error.record())) {
    return Status::Error(PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot list the CCSIDs.");
  }
  // A record may be there without a noted kind; the failure then counts as the host's.
  const PcFailure latest = PcGetLastFailure();
  return Status::Error(latest.kind != PC_FAILURE_NONE ? latest.kind : PC_FAILURE_HOST,
                       win32::Utf16ToUtf8(error.record()->text()));
}

// The objects of one call of the listing, deleted with it.
struct ListingCall {
  // The parameter record is given the other two as plain pointers, so all three are kept together
  // until the reply has been read.
  std::unique_ptr<PcParameterRecord> parameters;
  std::unique_ptr<PcRecordArray> receiver;
  std::unique_ptr<PcParameterRecord> information;
};

// Makes the records for a receiver of `entries` entries and calls the program on the system.
Status Call(LPCWSTR system, DWORD entries, ListingCall& call) {
  PcErrorRecordOwner error;
  call.parameters.reset(list::Parameters().CreateRecord(error.slot()));
  if (!call.parameters) return StepFailure(error);
  call.receiver.reset(list::Entry().CreateRecordArray(entries, error.slot()));
  // The array is made and sized before its buffer size is taken below, because that size goes to
  // the host as the receiver length.
  if (!call.receiver || PcSizeRecordArray(call.receiver.get(), 0, entries) != 0) {
    return StepFailure(error);
  }
  call.information.reset(list::ListInformation().CreateRecord(error.slot()));
  if (!call.information) return StepFailure(error);

  const LONG receiverLength = static_cast<LONG>(PcArrayBufferSize(call.receiver.get()));
  // Four zero bytes tell the host that no error structure is provided, so it reports an error by
  // ending the call with messages instead of filling this parameter.
  const LONG noExceptions = 0;
  PcParameterRecord& parameters = *call.parameters;
  // The chain stops at the first setter that fails, so StepFailure reports that step and the
  // program is not called with a half-filled parameter list.
  if (parameters.setRecord(list::kReceiver, call.receiver.get(), error.slot()) != 0 ||
      parameters.setData(list::kReceiverLength, &receiverLength, sizeof(receiverLength),
                         PC_KIND_BINARY, error.slot()) != 0 ||
      parameters.setRecord(list::kListInformation, call.information.get(), error.slot()) != 0 ||
      parameters.setText(list::kFormatName, list::kEntryFormatName, error.slot()) != 0 ||
      parameters.setData(list::kErrorCode, &noExceptions, sizeof(noExceptions), PC_KIND_BINARY,
                         error.slot()) != 0) {
    return StepFailure(error);
  }
  // The program call object is deleted on return; the reply is read afterwards through the records
  // in call.
  std::unique_ptr<PcProgramCall> program(
      PcCreateProgramCall(_T("TOVIN"), system, error.slot(), 1));
  if (!program || PcCallProgram(program.get(), list::kProgram, &parameters, error.slot()) != 0) {
    return StepFailure(error);
  }
  return Status();
}

struct Counts {
  LONG total = 0;
  LONG returned = 0;
};

Status ReadCounts(PcParameterRecord& information, Counts* counts) {
  if (information.getBinary(list::kTotalEntries, &counts->total) != 0 ||
      information.getBinary(list::kEntriesReturned, &counts->returned) != 0) {
    return Malformed("the list information holds no entry counts");
  }
  // Requires 0 <= returned <= total, with returned no more than an array holds. 128 returned of
  // 200 passes and leads to the second call; 5 returned of 3 is malformed.
  if (counts->returned < 0 || counts->total < counts->returned ||
      static_cast<DWORD>(counts->returned) > PcRecordArray::kMaximumElements) {
    return Malformed("the list information counts " + std::to_string(counts->returned) +
                     " entries returned of " + std::to_string(counts->total));
  }
  return Status();
}

Status ReadEntry(PcRecordArray& receiver, WORD index, CcsidDescription* entry) {
  const std::string where = "entry " + std::to_string(index);
  LONG ccsid = 0;
  // Entries are read in order from 0, so a failure at index 5 means that 0 to 4 were there and
  // exactly five were sent, which is the number the message gives.
  if (PcSelectElement(&receiver, index) == nullptr || receiver.getBinary(list::kCcsid, &ccsid) != 0) {
    return Malformed("the list information counts more entries than the " +
                     std::to_string(index) + " sent");
  }
  // Tested while the value is still signed, so that a negative one cannot become a large DWORD
  // below.
  if (ccsid <= 0 || ccsid > kHighestCcsid) {
    return Malformed(where + " has the CCSID " + std::to_string(ccsid));
  }
  // One character more than a description may have, to see one that is too long.
  WCHAR text[list::kMaximumDescriptionChars + 2] = {};
  if (receiver.getText(list::kDescription, text, sizeof(text)) != 0) {
    return Malformed(where + " has no description");
  }
  entry->ccsid = static_cast<DWORD>(ccsid);
  entry->description = text;
  // The buffer takes 61 characters and a terminator, so a size of 61 here shows a description over
  // the limit of 60.
  if (entry->description.size() > list::kMaximumDescriptionChars) {
    return Malformed(where + " has a description longer than " +
                     std::to_string(list::kMaximumDescriptionChars) + " characters");
  }
  return Status();
}

// True when the receiver holds an entry at index: one the counts did not announce.
bool HoldsEntry(PcRecordArray& receiver, DWORD index) {
  LONG ccsid = 0;
  // The bound is tested before the index is narrowed: 65536 as a WORD would be 0 and select the
  // first entry.
  return index <= PcRecordArray::kMaximumElements &&
         PcSelectElement(&receiver, static_cast<WORD>(index)) != nullptr &&
         receiver.getBinary(list::kCcsid, &ccsid) == 0;
}

Status ReadEntries(ListingCall& call, const Counts& counts,
                   std::vector<CcsidDescription>* entries) {
  entries->resize(static_cast<std::size_t>(counts.returned));
  for (LONG index = 0; index < counts.returned; ++index) {
    Status status = ReadEntry(*call.receiver, static_cast<WORD>(index),
                              &(*entries)[static_cast<std::size_t>(index)]);
    if (!status.ok()) return status;
  }
  // Probes the first index past the count: with 128 counted, 0 to 127 were read and 128 must be
  // empty. With none counted the loop is skipped and index 0 is probed.
  if (HoldsEntry(*call.receiver, static_cast<DWORD>(counts.returned))) {
    return Malformed("more entries came back than the " + std::to_string(counts.returned) +
                     " the list information counts");
  }
  // Sorting gives the caller ascending order and also brings equal CCSIDs side by side, which the
  // search for duplicates below depends on.
  std::sort(entries->begin(), entries->end(),
            [](const CcsidDescription& a, const CcsidDescription& b) { return a.ccsid < b.ccsid; });
  auto twice = std::adjacent_find(
      entries->begin(), entries->end(),
      [](const CcsidDescription& a, const CcsidDescription& b) { return a.ccsid == b.ccsid; });
  if (twice != entries->end()) {
    return Malformed("the CCSID " + std::to_string(twice->ccsid) + " is listed twice");
  }
  return Status();
}

Status ListInto(LPCWSTR system, std::vector<CcsidDescription>* descriptions) {
  ListingCall call;
  Counts counts;
  Status status = Call(system, kFirstReceiverEntries, call);
  if (status.ok()) status = ReadCounts(*call.information, &counts);
  // With 200 entries in total and 128 returned, the first reply is dropped and the call repeated
  // with room for 200.
  if (status.ok() && counts.total > counts.returned) {
    if (static_cast<DWORD>(counts.total) > PcRecordArray::kMaximumElements) {
      return Status::Error(PC_FAILURE_LIST_TOO_LONG,
                           ProgramName() + " listed " + std::to_string(counts.total) +
                               " CCSIDs, more than a list can hold.");
    }
    // Frees the first call's records before the larger ones are made.
    call = ListingCall();
    status = Call(system, static_cast<DWORD>(counts.total), call);
    if (status.ok()) status = ReadCounts(*call.information, &counts);
  }
  if (!status.ok()) return status;
  return ReadEntries(call, counts, descriptions);
}

}  // namespace

Status ListCcsids(LPCWSTR system, std::vector<CcsidDescription>* descriptions) {
  try {
    std::vector<CcsidDescription> listed;
    Status status = ListInto(system, &listed);
    // The caller's vector is touched only here, after every check has passed, so a failed step or
    // an exception leaves it unchanged.
    if (status.ok()) *descriptions = std::move(listed);
    return status;
  } catch (const std::bad_alloc&) {
    return Status::Error(PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot list the CCSIDs.");
  }
}

}  // namespace programcall
