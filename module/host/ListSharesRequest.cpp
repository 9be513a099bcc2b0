/*
 * Builds and sends a request for the host's share list and reads the answer. Prepare makes the
 * parameters, the receiver array and the list information; Call sends them; the readers then take
 * values from the last two. When the list has outgrown the receiver, Resize swaps in a new array
 * and Call can run again. The class never clears *error, so it must be null on entry: each step
 * takes a non-null pointer as its own failure.
 */
#include "module/host/ListSharesRequest.h"

#include <algorithm>

#include "module/host/HostFormats.h"

namespace {

using Parameter = hostformats::ListSharesParameter;

// A record the request could not make: an unusable format has already said why in *error;
// otherwise memory ran out.
ListSharesRequest::Outcome NotMade(PcErrorRecord** error) {
  return *error != nullptr ? ListSharesRequest::Outcome::Failed
                           : ListSharesRequest::Outcome::OutOfMemory;
}

}  // namespace

// Keeps a reference and a bare pointer, not copies: the format must outlive the request, and the
// qualifier must stay valid until Prepare has run.
ListSharesRequest::ListSharesRequest(const programcall::StaticFormat& entryFormat,
                                     LPCWSTR qualifier)
    : entryFormat_(entryFormat), qualifier_(qualifier) {}

ListSharesRequest::Outcome ListSharesRequest::Prepare(DWORD count, DWORD receiverLength,
                                                      PcErrorRecord** error) {
  parameters_.reset(hostformats::ListSharesParameters().CreateRecord(error));
  if (!parameters_) return NotMade(error);
  if (Outcome bound = BindReceiver(count, receiverLength, error); bound != Outcome::Ok) return bound;
  listInformation_.reset(hostformats::ListInformation().CreateRecord(error));
  if (!listInformation_) return NotMade(error);

  LONG zero = 0;
  parameters_->setRecord(Parameter::kListInformation, listInformation_.get(), error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setText(Parameter::kFormatName, entryFormat_.name(), error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setText(Parameter::kQualifier, qualifier_, error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setData(Parameter::kErrorCode, &zero, sizeof(zero), PC_KIND_BINARY, error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setText(Parameter::kShareKind, _T("*ALL"), error);
  return *error == nullptr ? Outcome::Ok : Outcome::Failed;
}

// Relies on an earlier successful Prepare, whose format name, qualifier, error code and list
// information stay in place. Call again only after Ok.
ListSharesRequest::Outcome ListSharesRequest::Resize(DWORD count, DWORD receiverLength,
                                                     PcErrorRecord** error) {
  // Frees the old array first, so the two are not held in memory together.
  receiver_.reset();
  if (Outcome bound = BindReceiver(count, receiverLength, error); bound != Outcome::Ok) return bound;
  parameters_->setText(Parameter::kShareKind, _T("*ALL"), error);
  return *error == nullptr ? Outcome::Ok : Outcome::Failed;
}

ListSharesRequest::Outcome ListSharesRequest::BindReceiver(DWORD count, DWORD receiverLength,
                                                           PcErrorRecord** error) {
  receiver_.reset(entryFormat_.CreateRecordArray(count, error));
  if (!receiver_) {
    // A list longer than an array can count is no lack of memory: the component refused it
    // and keeps the count as its latest failure.
    return count > PcRecordArray::kMaximumElements ? Outcome::Failed : NotMade(error);
  }
  if (PcSizeRecordArray(receiver_.get(), 0, count) != 0) return Outcome::OutOfMemory;
  // The length sent must describe this array, so a receiverLength of 0 is replaced by its size,
  // measured after the entries have been sized.
  LONG length = static_cast<LONG>(receiverLength != 0 ? receiverLength
                                                      : PcArrayBufferSize(receiver_.get()));
  parameters_->setRecord(Parameter::kReceiver, receiver_.get(), error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setData(Parameter::kReceiverLength, &length, sizeof(length), PC_KIND_BINARY, error);
  return *error == nullptr ? Outcome::Ok : Outcome::Failed;
}

bool ListSharesRequest::Call(LPCWSTR system, PcErrorRecord** error) {
  // The call object lives for this one call and is deleted on every return.
  ProgramCallPtr call(PcCreateProgramCall(_T("TOVIN"), system, error, 1));
  if (*error != nullptr || !call) return false;
  return PcCallProgram(call.get(), _T("QSYS/QZLSOLST"), parameters_.get(), error) == 0 &&
         *error == nullptr;
}

DWORD ListSharesRequest::ListInformationValue(WORD field) const {
  // Stays 0 when there is no list information or the field cannot be read, so 0 does not prove
  // that the host sent a zero.
  LONG value = 0;
  if (listInformation_) listInformation_->getBinary(field, &value);
  return static_cast<DWORD>(value);
}

PcRecordBase* ListSharesRequest::Entry(WORD index) const {
  // Do not keep the entry across Resize, which deletes the array behind it.
  return receiver_ ? PcSelectElement(receiver_.get(), index) : nullptr;
}

bool ListSharesRequest::ReadText(WORD entry, WORD field, DWORD bufferBytes, CString& text) const {
  PcRecordBase* record = Entry(entry);
  if (record == nullptr) return false;
  WCHAR buffer[kTextBufferBytes / sizeof(WCHAR)] = {};
  // The limit keeps the read inside the buffer: a request for 4000 bytes is cut to 2050. On
  // failure the caller's text is left unchanged.
  if (record->getText(field, buffer, std::min<DWORD>(bufferBytes, sizeof(buffer))) != 0) return false;
  text = buffer;
  return true;
}
