#include "module/host/ListSharesRequest.h"

#include <algorithm>

#include "module/host/HostFormats.h"

namespace {

constexpr WORD kReceiverParameter = 0;
constexpr WORD kReceiverLengthParameter = 1;
constexpr WORD kListInformationParameter = 2;
constexpr WORD kFormatNameParameter = 3;
constexpr WORD kQualifierParameter = 4;
constexpr WORD kErrorCodeParameter = 5;
constexpr WORD kSecondQualifierParameter = 6;
// The largest text buffer any caller reads a field into.
constexpr DWORD kLargestTextBytes = 2050;

}  // namespace

ListSharesRequest::ListSharesRequest(const PcFormatObject& entryFormat, LPCWSTR formatName,
                                     LPCWSTR qualifier)
    : entryFormat_(entryFormat), formatName_(formatName), qualifier_(qualifier) {}

ListSharesRequest::Outcome ListSharesRequest::Prepare(WORD count, DWORD receiverLength,
                                                      PcErrorRecord** error) {
  parameters_.reset(PcCreateRecord(hostformats::ListSharesParameters()));
  if (!parameters_) return Outcome::OutOfMemory;
  if (Outcome bound = BindReceiver(count, receiverLength, error); bound != Outcome::Ok) return bound;
  listInformation_.reset(PcCreateRecord(hostformats::ListInformation()));
  if (!listInformation_) return Outcome::OutOfMemory;

  LONG zero = 0;
  parameters_->setRecord(kListInformationParameter, listInformation_.get(), error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setText(kFormatNameParameter, formatName_, error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setText(kQualifierParameter, qualifier_, error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setData(kErrorCodeParameter, &zero, sizeof(zero), PC_KIND_BINARY, error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setText(kSecondQualifierParameter, _T("*ALL"), error);
  return *error == nullptr ? Outcome::Ok : Outcome::Failed;
}

ListSharesRequest::Outcome ListSharesRequest::Resize(WORD count, DWORD receiverLength,
                                                     PcErrorRecord** error) {
  receiver_.reset();
  if (Outcome bound = BindReceiver(count, receiverLength, error); bound != Outcome::Ok) return bound;
  parameters_->setText(kSecondQualifierParameter, _T("*ALL"), error);
  return *error == nullptr ? Outcome::Ok : Outcome::Failed;
}

ListSharesRequest::Outcome ListSharesRequest::BindReceiver(WORD count, DWORD receiverLength,
                                                           PcErrorRecord** error) {
  receiver_.reset(PcCreateRecordArray(entryFormat_, count));
  if (!receiver_ || PcSizeRecordArray(receiver_.get(), 0, count) != 0) return Outcome::OutOfMemory;
  LONG length = static_cast<LONG>(receiverLength != 0 ? receiverLength
                                                      : PcArrayBufferSize(receiver_.get()));
  parameters_->setRecord(kReceiverParameter, receiver_.get(), error);
  if (*error != nullptr) return Outcome::Failed;
  parameters_->setData(kReceiverLengthParameter, &length, sizeof(length), PC_KIND_BINARY, error);
  return *error == nullptr ? Outcome::Ok : Outcome::Failed;
}

bool ListSharesRequest::Call(LPCWSTR system, PcErrorRecord** error) {
  ProgramCallPtr call(PcCreateProgramCall(_T("TOVIN"), system, error, 1));
  if (*error != nullptr || !call) return false;
  return PcCallProgram(call.get(), _T("QSYS/QZLSOLST"), parameters_.get(), error) == 0 &&
         *error == nullptr;
}

DWORD ListSharesRequest::ListInformationValue(WORD field) const {
  LONG value = 0;
  if (listInformation_) listInformation_->getBinary(field, &value);
  return static_cast<DWORD>(value);
}

PcRecordBase* ListSharesRequest::Entry(WORD index) const {
  return receiver_ ? PcSelectElement(receiver_.get(), index) : nullptr;
}

bool ListSharesRequest::ReadText(WORD entry, WORD field, DWORD bufferBytes, CString& text) const {
  PcRecordBase* record = Entry(entry);
  if (record == nullptr) return false;
  WCHAR buffer[kLargestTextBytes / sizeof(WCHAR)] = {};
  if (record->getText(field, buffer, std::min<DWORD>(bufferBytes, sizeof(buffer))) != 0) return false;
  text = buffer;
  return true;
}
