#include "client/console/ConsoleShareNameCheck.h"

#include <iterator>
#include <memory>

#include "client/console/ConsoleUtf16Argument.h"
#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/FormatTable.h"
#include "client/programcall/StaticFormat.h"

namespace {

using namespace programcall::table;

// "QSYS/QZLSCKSN": the host's verdict on a share name.
struct CheckParameter {
  static constexpr WORD kResult = 0;
  static constexpr WORD kName = 1;  // pointer to UTF-16 big-endian text
  static constexpr WORD kNameLength = 2;
  static constexpr WORD kNameCcsid = 3;
  static constexpr WORD kErrorCode = 4;
  static constexpr WORD kCount = 5;
};

constexpr PcFieldEntry kCheckFields[] = {
    Binary(PC_DIR_OUTPUT),                               // 0 result, 0 = acceptable
    Pointer(CheckParameter::kNameLength, PC_DIR_INPUT),  // 1 share name
    Binary(PC_DIR_INPUT),                                // 2 its length in bytes
    Binary(PC_DIR_INPUT),                                // 3 its CCSID
    Binary(PC_DIR_INPUT_OUTPUT),                         // 4 error code
};
constexpr PcFormatDescriptor kCheck = Format(kCheckFields);
static_assert(std::size(kCheckFields) == CheckParameter::kCount);
static_assert(IsBinary(kCheck, CheckParameter::kResult));
static_assert(IsKind(kCheck, CheckParameter::kName, PC_KIND_POINTER) &&
              LinkOf(kCheck, CheckParameter::kName) == CheckParameter::kNameLength);
static_assert(IsBinary(kCheck, CheckParameter::kNameCcsid) &&
              IsBinary(kCheck, CheckParameter::kErrorCode));

const programcall::StaticFormat gCheckParameters(_T("QZLSCKSN parameters"), kCheck);

// What a check answers when the host could not be asked.
constexpr int kNotAsked = -1;

constexpr const char* kNoHandle = "No system handle was given for the share-name check.";
constexpr const char* kUnknownHandle =
    "The system handle of the share-name check is unknown or was released.";

// The name of the system behind the handle, or empty (with the failure noted) when there is none.
win32::WideString SystemOf(PcSystemHandle system) {
  WCHAR name[32] = {};
  if (system == nullptr || PcGetSystemName(system, name, sizeof(name)) != 0) {
    programcall::NoteFailure(PC_FAILURE_UNREACHABLE, system == nullptr ? kNoHandle : kUnknownHandle);
    return {};
  }
  return name;
}

// The parameters with the name bound; null when a step failed (the failure is noted).
std::unique_ptr<PcParameterRecord> Parameters(const ConsoleUtf16Argument& name,
                                              PcErrorRecordOwner& error) {
  std::unique_ptr<PcParameterRecord> parameters(gCheckParameters.CreateRecord(error.slot()));
  if (!parameters) {
    if (!error.failed()) {
      programcall::NoteFailure(PC_FAILURE_OUT_OF_MEMORY, "No memory for the share-name check.");
    }
    return nullptr;
  }
  LONG zero = 0;
  bool bound =
      name.Bind(*parameters,
                {CheckParameter::kName, CheckParameter::kNameLength, CheckParameter::kNameCcsid},
                error.slot()) &&
      parameters->setData(CheckParameter::kErrorCode, &zero, sizeof(zero), PC_KIND_BINARY,
                          error.slot()) == 0;
  return bound ? std::move(parameters) : nullptr;
}

}  // namespace

int ConsoleCheckShareName(PcSystemHandle system, LPCWSTR shareName) {
  win32::WideString systemName = SystemOf(system);
  if (systemName.empty()) return kNotAsked;

  PcErrorRecordOwner error;  // nobody is shown the record; the latest failure tells
  ConsoleUtf16Argument name(shareName != nullptr ? win32::WideView(shareName)
                                                 : win32::WideStringView());
  std::unique_ptr<PcParameterRecord> parameters = Parameters(name, error);
  if (!parameters) return kNotAsked;
  std::unique_ptr<PcProgramCall> call(
      PcCreateProgramCall(_T("TOVIN"), systemName.c_str(), error.slot(), 1));
  if (!call ||
      PcCallProgram(call.get(), _T("QSYS/QZLSCKSN"), parameters.get(), error.slot()) != 0) {
    return kNotAsked;
  }
  LONG result = kNotAsked;
  if (parameters->getBinary(CheckParameter::kResult, &result) != 0) {
    programcall::NoteFailure(PC_FAILURE_MALFORMED_REPLY, "QSYS/QZLSCKSN answered no result.");
    return kNotAsked;
  }
  return static_cast<int>(result);
}
