/*
 * Fetches one page of a host object list in three steps that must run in order: Prepare builds the
 * records and fills in the request, Call runs the host program on them, and Read checks the reply
 * and copies it into plain structures. The records belong to a PageCall that lives for a single
 * fetch, so nothing of one call reaches the next. The first step that fails ends the fetch, and
 * its Status carries the reason.
 */
#include "client/objectlist/ObjectListPage.h"

#include <memory>

#include "client/objectlist/ObjectListFormats.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"

namespace objectlist {
namespace {

using programcall::Status;
using Parameter = ListObjectsParameter;
using Entry = OBJL0100Field;

// The reason an error-record pointer holds, or a fallback when it holds none.
Status Failed(PcErrorRecord** error, const char* fallback) {
  // The owner takes over the record and the caller's pointer is cleared, so it is not left
  // pointing at a record the owner gives up. The text is converted into the Status before the
  // owner goes out of scope.
  PcErrorRecordOwner owner(*error);
  *error = nullptr;
  if (PcErrorRecord* record = owner.record()) {
    return Status::Error(win32::Utf16ToUtf8(record->text()));
  }
  return Status::Error(PC_FAILURE_OUT_OF_MEMORY, fallback);
}

// The objects of one call and the records they travel in, deleted with it.
class PageCall {
 public:
  Status Prepare(const ObjectSelectionText& selection, std::uint32_t first) {
    PcErrorRecord* error = nullptr;
    parameters_.reset(ListObjectsParameters().CreateRecord(&error));
    receiver_.reset(OBJL0100().CreateRecordArray(kPageObjects, &error));
    information_.reset(ObjectListInformation().CreateRecord(&error));
    // The array is sized to the full page before PcArrayBufferSize is asked below, since that size
    // is what the host is told it may fill.
    if (!parameters_ || !receiver_ || !information_ ||
        PcSizeRecordArray(receiver_.get(), 0, kPageObjects) != 0) {
      return Failed(&error, "Out of memory - cannot list the objects.");
    }
    LONG receiverLength = static_cast<LONG>(PcArrayBufferSize(receiver_.get()));
    // Callers count from 0 and the host from 1: first 0 asks for entry 1, first 512 for entry 513.
    LONG start = static_cast<LONG>(first) + 1;
    LONG zero = 0;
    // The results of the setters are not looked at one by one; each is given the same error
    // pointer, which is examined once at the end.
    parameters_->setRecord(Parameter::kReceiver, receiver_.get(), &error);
    parameters_->setData(Parameter::kReceiverLength, &receiverLength, 4, PC_KIND_BINARY, &error);
    parameters_->setRecord(Parameter::kListInformation, information_.get(), &error);
    parameters_->setText(Parameter::kFormatName, OBJL0100().name(), &error);
    parameters_->setText(Parameter::kObjectType, selection.objectType, &error);
    parameters_->setText(Parameter::kLibrary, selection.library.c_str(), &error);
    parameters_->setText(Parameter::kObjectName, selection.name.c_str(), &error);
    parameters_->setData(Parameter::kStartingEntry, &start, 4, PC_KIND_BINARY, &error);
    parameters_->setData(Parameter::kErrorCode, &zero, 4, PC_KIND_BINARY, &error);
    return error == nullptr ? Status() : Failed(&error, "The list request cannot be made.");
  }

  Status Call(const win32::WideString& system) {
    PcErrorRecord* error = nullptr;
    std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), system.c_str(), &error, 1));
    if (!call) return Failed(&error, "Out of memory - cannot list the objects.");
    // An error record counts as a failure even when the call itself returned 0.
    if (PcCallProgram(call.get(), _T("QSYS/QSROBJLS"), parameters_.get(), &error) != 0 ||
        error != nullptr) {
      return Failed(&error, "The object list program failed.");
    }
    return Status();
  }

  // Writes to the page before all entries are read, so after a malformed entry the page is partly
  // filled. Callers pass a local page and keep it only when the Status is ok.
  Status Read(std::uint32_t first, ObjectListPage* page) {
    LONG total = 0;
    LONG returned = 0;
    // These numbers come from the host and are checked before use. A returned count above 512
    // would select elements past the receiver's end; within that limit the cast to WORD below
    // loses nothing.
    if (information_->getBinary(ObjectListInformationField::kTotalEntries, &total) != 0 ||
        information_->getBinary(ObjectListInformationField::kEntriesReturned, &returned) != 0 ||
        total < 0 || returned < 0 || returned > static_cast<LONG>(kPageObjects)) {
      return Status::Error(PC_FAILURE_MALFORMED_REPLY,
                           "The object list program sent list information that cannot be read.");
    }
    page->first = first;
    page->total = static_cast<std::uint32_t>(total);
    page->objects.clear();
    for (WORD index = 0; index < static_cast<WORD>(returned); ++index) {
      PcRecordArray* entry = PcSelectElement(receiver_.get(), index);
      ListedObjectText object;
      if (entry == nullptr || !ReadText(*entry, Entry::kObjectName, object.name) ||
          !ReadText(*entry, Entry::kLibrary, object.library) ||
          !ReadText(*entry, Entry::kDescription, object.description)) {
        // The message counts entries from 1, so a failure at index 0 is reported as entry 1.
        return Status::Error(PC_FAILURE_MALFORMED_REPLY,
                             "The object list program sent " + std::to_string(returned) +
                                 " entries, but entry " + std::to_string(index + 1) +
                                 " cannot be read.");
      }
      page->objects.push_back(std::move(object));
    }
    return Status();
  }

 private:
  static bool ReadText(PcRecordBase& entry, WORD field, win32::WideString& text) {
    // Sized for the longest field, the 50-character description, plus its terminator; the
    // 10-character names fit as well.
    WCHAR buffer[Entry::kDescriptionLength + 1] = {};
    if (entry.getText(field, buffer, sizeof(buffer)) != 0) return false;
    text = buffer;
    return true;
  }

  // The receiver and list information are attached to the parameters in Prepare, and Read takes
  // the reply directly from them, so all three must live from Prepare to Read.
  std::unique_ptr<PcParameterRecord> parameters_;
  std::unique_ptr<PcRecordArray> receiver_;
  std::unique_ptr<PcParameterRecord> information_;
};

}  // namespace

// The page is left untouched when Prepare or Call fails, because only Read writes to it.
Status FetchObjectListPage(const ObjectSelectionText& selection, std::uint32_t first,
                           ObjectListPage* page) {
  PageCall call;
  if (Status status = call.Prepare(selection, first); !status.ok()) return status;
  if (Status status = call.Call(selection.system); !status.ok()) return status;
  return call.Read(first, page);
}

}  // namespace objectlist
