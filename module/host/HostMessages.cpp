/*
 * Decides how a failed share or session call is explained to the user. ReportShareApiMessages
 * opens a text converter for the call's system, branches on the record's kind and walks host
 * messages until one of two known ids turns up; the handler for that id then picks a text by a
 * reason number in the substitution data. An answer of 0 means nothing was shown, which leaves the
 * error to the caller and ShowHostError. The helpers read the message the record is currently
 * positioned on, so the walk and the handlers share that position.
 */
#include "module/host/HostMessages.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "client/console/ConsoleMessageDialog.h"
#include "client/core/CoreHostText.h"
#include "platform/afx/AfxFormatString.h"
#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/CString.h"
#include "platform/win32/Window.h"

namespace {

constexpr UINT kShareExistsString = 68;
constexpr UINT kShareMissingString = 69;
constexpr UINT kServerStoppedString = 70;
constexpr UINT kExtensionsRefusedString = 71;
constexpr UINT kCommunicationString = 95;
constexpr UINT kAddPathMissingString = 106;
constexpr UINT kChangePathMissingString = 107;

// Counted in bytes: with the two-byte WCHAR of Windows each buffer holds 513 units.
constexpr DWORD kMessageBufferBytes = 1026;
// In "CPFB68A" data the share name fills bytes 10 to 21 and the reason follows in 22 to 25, so
// data long enough for the reason also holds the name.
constexpr DWORD kShareNameOffset = 10;
constexpr DWORD kShareNameBytes = 12;
constexpr DWORD kShareNameTargetBytes = 32;
constexpr DWORD kReasonOffset = 22;
constexpr DWORD kSecondReasonOffset = 44;
constexpr DWORD kPathReasonOffset = 10;
constexpr std::uint32_t kExtensionListReason = 9;
constexpr std::uint32_t kPathMissingReason = 6;
constexpr DWORD kUtf16LittleEndian = 1202;

// The error handle and the host converter of the call's system, released on every exit.
class HostTextConverter {
 public:
  // Each step needs the one before it, and a failure leaves the later flags false. The destructor
  // can therefore release a handle that was made even when no converter followed.
  explicit HostTextConverter(PcProgramCall* call) {
    if (CoreCreateErrorHandle(&errorHandle_) != 0) return;
    haveHandle_ = true;
    PcSystemHandle system{};
    if (call == nullptr || PcGetSystemHandle(call, &system) == 0) return;
    haveConverter_ = CoreOpenHostConverter(system, &converter_, errorHandle_) == 0;
  }
  ~HostTextConverter() {
    // The converter was opened with the error handle, so it is closed while that handle still
    // exists.
    if (haveConverter_) CoreCloseHostConverter(converter_);
    if (haveHandle_) CoreDeleteErrorHandle(errorHandle_);
  }
  HostTextConverter(const HostTextConverter&) = delete;
  HostTextConverter& operator=(const HostTextConverter&) = delete;

  bool ready() const { return haveConverter_; }

  // Host text to UTF-16, trailing blanks removed; nothing when the conversion fails.
  std::optional<CString> Convert(const std::uint8_t* bytes, DWORD length, DWORD targetBytes) {
    // The conversion is told of targetBytes only, so the extra unit stays zero and ends the text:
    // 32 bytes give 17 units, 16 to fill and one terminator.
    std::vector<WCHAR> target(targetBytes / sizeof(WCHAR) + 1, 0);
    DWORD unused1 = 0, unused2 = 0, unused3 = 0;
    if (CoreConvertHostText(converter_, kUtf16LittleEndian, length, targetBytes, bytes,
                            target.data(), &unused1, &unused2, &unused3, errorHandle_) != 0) {
      return std::nullopt;
    }
    CString text(target.data());
    text.TrimRight(_T(' '));
    return text;
  }

 private:
  CoreErrorHandle errorHandle_{};
  CoreHostConverter converter_{};
  bool haveHandle_ = false;
  bool haveConverter_ = false;
};

CString ReadMessageText(PcErrorRecord* record) {
  // Zero-filled, so a call that writes nothing yields an empty text.
  WCHAR text[kMessageBufferBytes / sizeof(WCHAR)] = {};
  record->messageText(text, sizeof(text));
  return CString(text);
}

CString ReadMessageId(PcErrorRecord* record) {
  WCHAR id[kMessageBufferBytes / sizeof(WCHAR)] = {};
  record->messageId(id, sizeof(id));
  return CString(id);
}

std::vector<std::uint8_t> ReadSubstitutionData(PcErrorRecord* record) {
  // A message without data gives an empty vector; BigEndianAt then finds no value and the handlers
  // answer 0.
  std::vector<std::uint8_t> data(record->substitutionDataLength());
  if (!data.empty()) record->substitutionData(data.data(), static_cast<DWORD>(data.size()));
  return data;
}

// The big-endian 32-bit value at offset, or nothing when the data is too short to hold it.
std::optional<std::uint32_t> BigEndianAt(const std::vector<std::uint8_t>& data, DWORD offset) {
  if (data.size() < offset + 4u) return std::nullopt;
  // Bytes 00 00 00 09 give 9. Each byte is widened to unsigned 32 bits first, because shifting a
  // promoted int by 24 could reach its sign bit.
  return (std::uint32_t{data[offset]} << 24) | (std::uint32_t{data[offset + 1]} << 16) |
         (std::uint32_t{data[offset + 2]} << 8) | std::uint32_t{data[offset + 3]};
}

CString LoadText(UINT id) {
  // The id is looked up in the current resource source, which RemoveShare switches to the message
  // library before it reports.
  CString text;
  text.LoadString(id);
  return text;
}

// String id with one insert.
CString FormatString(UINT id, LPCWSTR insert) {
  CString text;
  AfxFormatString1(text, LoadText(id), insert);
  return text;
}

void Show(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONWARNING); }

// "CPFB68A": the share API refused the request; the reason says why. Answers 1 when shown.
// Substitution data too short for the share name and reason is not read: the caller then
// shows the whole error instead.
int ReportShareRefused(PcErrorRecord** error, HostTextConverter& converter) {
  CString text = ReadMessageText(*error);
  std::vector<std::uint8_t> data = ReadSubstitutionData(*error);
  std::optional<std::uint32_t> reason = BigEndianAt(data, kReasonOffset);
  if (!reason) return 0;
  std::optional<CString> share =
      converter.Convert(data.data() + kShareNameOffset, kShareNameBytes, kShareNameTargetBytes);
  if (!share) return 0;
  switch (*reason) {
    case 1:
      Show(text + _T("\n\n") + FormatString(kShareExistsString, *share));
      return 1;
    case 2:
      Show(text + _T("\n\n") + FormatString(kShareMissingString, *share));
      // The message text was copied above, before the record goes. The null pointer left behind
      // reads as "no error" in HostShareCall, and neither this function nor its callers here touch
      // the record again.
      PcErrorRecordOwner::Discard(error);
      return 1;
    case 6:
      Show(LoadText(kServerStoppedString));
      return 1;
    case kExtensionListReason:
      Show(FormatString(kExtensionsRefusedString, *share));
      return 1;
    default:
      return 0;
  }
}

// "CPFB682": a path was not found. Answers 1 when shown.
int ReportPathMissing(PcErrorRecord* record, int context) {
  // The reason sits in bytes 10 to 13 of this message, so fewer than 14 bytes of data answer 0.
  std::optional<std::uint32_t> value = BigEndianAt(ReadSubstitutionData(record), kPathReasonOffset);
  if (!value || *value != kPathMissingReason) return 0;
  if (context == kAddContext) {
    Show(FormatString(kAddPathMissingString, _T("")));
  } else if (context == kChangeContext) {
    Show(FormatString(kChangePathMissingString, _T("")));
  } else {
    Show(CString(_T(" ")));
  }
  return 1;
}

// Walks the messages from the first one, whatever position an earlier reader left. The first known
// id settles the answer: if its handler returns 0, later messages are not tried.
int ReportHostMessages(PcErrorRecord** error, HostTextConverter& converter, int context) {
  PcErrorRecord* record = *error;
  int count = record->messageCount();
  if (!record->firstMessage()) return 0;
  // The count bounds the walk even if nextMessage keeps succeeding; with a count of 3 at most
  // three ids are read.
  while (count > 0) {
    CString id = ReadMessageId(record);
    // The handler must run while the record still stands on this message, since it reads the text
    // and data from that position.
    if (id == _T("CPFB68A")) return ReportShareRefused(error, converter);
    if (id == _T("CPFB682")) return ReportPathMissing(record, context);
    if (!record->nextMessage()) break;
    --count;
  }
  return 0;
}

}  // namespace

int ReportShareApiMessages(PcErrorRecord** error, PcProgramCall* call, int context) {
  // The marker of a record that could not be allocated has nothing to read.
  if (!PcIsValidErrorRecord(*error)) return 0;
  HostTextConverter converter(call);
  // Without a converter even a kind 3 error is answered with 0, and its display is left to the
  // caller.
  if (!converter.ready()) return 0;
  switch ((*error)->kind()) {
    case 4:
      return ReportHostMessages(error, converter, context);
    case 3: {
      WCHAR text[kMessageBufferBytes / sizeof(WCHAR)] = {};
      (*error)->getText(text, sizeof(text));
      Show(CString(text) + _T("  ") + LoadText(kCommunicationString));
      return 1;
    }
    default:
      return 0;
  }
}

int IsExtensionListRejected(PcErrorRecord** error, PcProgramCall* call, int) {
  if (!PcIsValidErrorRecord(*error)) return 0;
  HostTextConverter converter(call);
  if (!converter.ready() || (*error)->kind() != 4) return 0;
  // Looks at the current message only and does not move the record.
  if (ReadMessageId(*error) != _T("CPFB68A")) return 0;
  // Needs at least 48 bytes of data, as the value is read from bytes 44 to 47. A 9 there answers
  // 1, on which SendFileShare drops the error and calls again with an extension count of 0.
  std::optional<std::uint32_t> reason = BigEndianAt(ReadSubstitutionData(*error), kSecondReasonOffset);
  return reason && *reason == kExtensionListReason ? 1 : 0;
}

void ShowHostError(PcErrorRecord** error, LPCWSTR system) {
  if (!PcIsValidErrorRecord(*error)) return;
  HWND owner = GetActiveWindow();
  if (owner == nullptr) {
    // Callers that still need the record must check for a window first, as
    // HostShareCall::ReportAndKeep does.
    PcErrorRecordOwner::Discard(error);
    return;
  }
  if ((*error)->kind() == 4) {
    ConsoleMessageDialog dialog(owner, _T("TOVIN"), system, *error, nullptr, 0);
    dialog.Show();
  } else {
    (*error)->show(owner, 0);
  }
}
