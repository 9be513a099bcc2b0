/*
 * Lists one share from the host into the module-wide current-share array and reports whether it
 * arrived. LoadCurrentShare obtains the array, the list information and the parameter record,
 * FillParameters ties them together, and CallListShares runs the host program. One error pointer
 * runs through these steps and at the end decides between a message to the user and a result read
 * from the list information.
 */
#include "module/pages/LoadCurrentShare.h"

#include <memory>

#include "client/programcall/PcProgramCall.h"
#include "module/host/HostFormats.h"
#include "module/host/HostMessages.h"
#include "module/host/HostRelease.h"
#include "module/host/HostShareCall.h"
#include "module/host/PcObjects.h"
#include "module/pages/CurrentShare.h"
#include "platform/afx/CString.h"

namespace {

using Parameter = hostformats::ListSharesParameter;
using ListField = hostformats::ListInformationField;

// The indicator and its terminator.
constexpr DWORD kIndicatorBufferBytes = 4;

// Fills the lookup parameters in the order the host's list takes them; stops at the first
// step that leaves an error.
bool FillParameters(PcParameterRecord* parameters, PcRecordArray* entries,
                    PcParameterRecord* listInformation, LPCWSTR formatName, LPCWSTR share,
                    PcErrorRecord** error) {
  // The receiver length is taken from the array itself, so it follows the format chosen for the
  // release.
  const LONG receiverLength = static_cast<LONG>(PcArrayBufferSize(entries));
  const LONG zero = 0;
  // The value passed is the pointer itself, 4 bytes long, hence the address of the pointer
  // variable; the list information below goes the same way.
  parameters->setData(Parameter::kReceiver, &entries, 4, PC_KIND_RECORD_ARRAY, error);
  if (*error == nullptr) {
    parameters->setData(Parameter::kReceiverLength, &receiverLength, sizeof(receiverLength),
                        PC_KIND_BINARY, error);
  }
  if (*error == nullptr) parameters->setText(Parameter::kFormatName, formatName, error);
  if (*error == nullptr) {
    parameters->setData(Parameter::kListInformation, &listInformation, 4, PC_KIND_RECORD, error);
  }
  if (*error == nullptr) parameters->setText(Parameter::kQualifier, share, error);
  if (*error == nullptr) {
    // Zero bytes provided: the host then signals a failure as an exception message and does not
    // describe it in this parameter.
    parameters->setData(Parameter::kErrorCode, &zero, sizeof(zero), PC_KIND_BINARY, error);
  }
  if (*error == nullptr) parameters->setText(Parameter::kShareKind, _T("*ALL"), error);
  return *error == nullptr;
}

// The objects of the lookup could not be made and nothing said why: memory ran out.
void NoteOutOfMemory(PcErrorRecord** error, int line) {
  if (*error == nullptr) SetShareCallError(error, line, kOutOfMemoryAction);
}

void CallListShares(LPCWSTR system, PcParameterRecord* parameters, PcErrorRecord** error) {
  ProgramCallPtr call(PcCreateProgramCall(_T("TOVIN"), system, error, 1));
  if (!call) {
    NoteOutOfMemory(error, __LINE__);
    return;
  }
  PcCallProgram(call.get(), _T("QSYS/QZLSOLST"), parameters, error);
}

// Shows the error as the host message reporting does, and deletes it whatever was shown.
void ShowAndDelete(PcErrorRecord** error, LPCWSTR system) {
  ShowHostError(error, system);
  PcErrorRecordOwner::Discard(error);
}

}  // namespace

int LoadCurrentShare(LPCWSTR system, LPCWSTR share) {
  CString upperSystem(system);
  upperSystem.MakeUpper();
  const CString release = GetHostRelease(upperSystem);
  const programcall::StaticFormat& format =
      CurrentShareIsExtended(release) ? hostformats::ZLSL0101() : hostformats::ZLSL0100();

  PcErrorRecord* error = nullptr;
  PcRecordArray* entries = CurrentShareArray(release, &error);
  // Each object is asked for only when the one before it was made, so a null parameters covers a
  // failure of any of the three.
  PcParameterRecord* listInformation = entries ? CurrentShareListInformation(&error) : nullptr;
  PcParameterRecord* parameters = listInformation ? CurrentShareParameters(&error) : nullptr;
  if (parameters == nullptr) {
    NoteOutOfMemory(&error, __LINE__);
  } else if (FillParameters(parameters, entries, listInformation, format.name(),
                            share != nullptr ? share : _T(""), &error)) {
    CallListShares(upperSystem, parameters, &error);
  }

  LONG returned = 0;
  WCHAR indicator[kIndicatorBufferBytes / sizeof(WCHAR)] = {};
  // The list information outlives this call, so after a failure it can still hold an earlier
  // lookup's count and indicator; the error check below has to come before they are used.
  if (listInformation != nullptr) {
    listInformation->getBinary(ListField::kEntriesReturned, &returned);
    listInformation->getText(ListField::kInformationComplete, indicator, sizeof(indicator));
  }
  if (PcIsValidErrorRecord(error)) {
    ShowAndDelete(&error, upperSystem);
    return 0;
  }
  // Both conditions are needed: "C" with 1 entry gives 1, "C" with 0 entries gives 0, and another
  // indicator gives 0 whatever the count.
  return CString(indicator) == _T("C") && returned != 0 ? 1 : 0;
}
