/*
 * Asks a host for its session list by a program call and turns the returned records into
 * HostSession values. ReadHostSessions runs the sequence: SessionListRequest builds the records
 * and makes the call, the reported counts decide whether a second call with a longer receiver
 * follows, and SessionOf then converts entry by entry. The result is all or nothing, so one
 * unreadable entry fails the whole read. FailureOf words the failures of the component, while bad
 * counts and bad entries get messages of their own.
 */
#include "console/HostSessions.h"

#include <algorithm>
#include <memory>

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"
#include "console/HostQuestion.h"
#include "console/SessionListFormats.h"

namespace {

using namespace sessionformats;

// Room for a usual server's sessions in the first call; a longer list gets a second one.
constexpr DWORD kFirstRoom = 64;

// One call of the session list program with the records it needs, deleted with it.
class SessionListRequest {
 public:
  // Makes the records for a receiver of `count` entries; false with the reason in *error,
  // or with *error null when memory or the component's limits refused.
  bool Prepare(DWORD count, PcErrorRecord** error) {
    // Each reset replaces the record of an earlier attempt, so a second call starts from new
    // records sized for its own count.
    parameters_.reset(ListSessionsParameters().CreateRecord(error));
    receiver_.reset(SessionEntry().CreateRecordArray(count, error));
    information_.reset(ListInformation().CreateRecord(error));
    if (!parameters_ || !receiver_ || !information_) return false;
    // The array is sized before its buffer length is read, because that length goes into the
    // receiver length parameter.
    if (PcSizeRecordArray(receiver_.get(), 0, count) != 0) return false;
    LONG length = static_cast<LONG>(PcArrayBufferSize(receiver_.get()));
    LONG zero = 0;
    return parameters_->setRecord(kReceiver, receiver_.get(), error) == 0 &&
           parameters_->setData(kReceiverLength, &length, sizeof(length), PC_KIND_BINARY, error) ==
               0 &&
           parameters_->setRecord(kListInformation, information_.get(), error) == 0 &&
           parameters_->setText(kFormatName, kEntryFormatName, error) == 0 &&
           parameters_->setData(kErrorCode, &zero, sizeof(zero), PC_KIND_BINARY, error) == 0;
  }

  // A zero return is not enough: an error record left in *error also makes the call count as
  // failed.
  bool Call(PcProgramCall& call, PcErrorRecord** error) {
    return PcCallProgram(&call, kProgram, parameters_.get(), error) == 0 && *error == nullptr;
  }

  // A field that cannot be read gives -1, which ReadHostSessions refuses as a count, so a failed
  // read does not pass for an empty list.
  LONG Information(WORD field) const {
    LONG value = -1;
    return information_->getBinary(field, &value) == 0 ? value : -1;
  }

  PcRecordBase* Entry(WORD index) const { return PcSelectElement(receiver_.get(), index); }

 private:
  std::unique_ptr<PcParameterRecord> parameters_;
  std::unique_ptr<PcRecordArray> receiver_;
  std::unique_ptr<PcParameterRecord> information_;
};

std::optional<CString> TextOf(PcRecordBase& entry, WORD field) {
  WCHAR buffer[kTextBufferBytes / sizeof(WCHAR)] = {};
  if (entry.getText(field, buffer, sizeof(buffer)) != 0) return std::nullopt;
  return CString(buffer);
}

std::optional<LONG> BinaryOf(PcRecordBase& entry, WORD field) {
  LONG value = 0;
  if (entry.getBinary(field, &value) != 0) return std::nullopt;
  return value;
}

// A blank field and an unreadable one differ: a blank start time still gives a session, with an
// empty started text, while a field that cannot be read rejects the entry.
std::optional<HostSession> SessionOf(PcRecordBase& entry) {
  auto high = BinaryOf(entry, kIdentifierHigh);
  auto low = BinaryOf(entry, kIdentifierLow);
  auto openFiles = BinaryOf(entry, kOpenFiles);
  auto user = TextOf(entry, kUser);
  auto workstation = TextOf(entry, kWorkstationName);
  auto address = TextOf(entry, kAddress);
  auto started = TextOf(entry, kStarted);
  if (!high || !low || !openFiles || !user || !workstation || !address || !started) {
    return std::nullopt;
  }
  HostSession session;
  // Both halves go through an unsigned 32-bit value first, since a negative low half would
  // otherwise sign-extend over the high one. With high 1 and low -1 the result is 0x1FFFFFFFF,
  // which is 8589934591.
  session.id = static_cast<std::int64_t>((std::uint64_t{static_cast<std::uint32_t>(*high)} << 32) |
                                         std::uint64_t{static_cast<std::uint32_t>(*low)});
  session.openFiles = *openFiles;
  session.user = *user;
  session.workstationName = *workstation;
  session.workstationAddress = *address;
  session.started = StartedText(*started);
  return session;
}

// The reason of a failed step: the error record's text, else the component's latest failure;
// a host may well fail a call with a message of no text.
std::string FailureOf(const PcErrorRecordOwner& error, const HostQuestion& question) {
  std::string reason;
  if (const PcErrorRecord* record = error.record()) reason = OneLine(record->text());
  if (reason.empty()) reason = question.Failure().value_or("");
  if (reason.empty()) reason = "the program-call component could not make the request";
  return reason;
}

}  // namespace

// The first digit picks the century and the pairs after it are copied as they stand, so
// "1240305143000" becomes "2024-03-05 14:30:00". Checking the length first keeps each substr
// within the text.
CString StartedText(const CString& hostDateTime) {
  win32::WideStringView text = hostDateTime.View();
  if (text.size() != 13 || (text[0] != _T('0') && text[0] != _T('1')) ||
      !std::all_of(text.begin(), text.end(), [](WCHAR c) { return c >= _T('0') && c <= _T('9'); })) {
    return CString();
  }
  auto part = [&](std::size_t at) { return win32::WideString(text.substr(at, 2)); };
  win32::WideString readable = win32::WideString(text[0] == _T('0') ? _T("19") : _T("20")) +
                               part(1) + _T("-") + part(3) + _T("-") + part(5) + _T(" ") +
                               part(7) + _T(":") + part(9) + _T(":") + part(11);
  return CString(readable.c_str());
}

std::optional<std::vector<HostSession>> ReadHostSessions(const CString& system,
                                                         std::string* failure) {
  HostQuestion question;
  PcErrorRecordOwner error;
  std::unique_ptr<PcProgramCall> call(
      PcCreateProgramCall(_T("SENDREL-ADMIN"), system, error.slot(), 1));
  if (!call) {
    *failure = FailureOf(error, question);
    return std::nullopt;
  }
  SessionListRequest request;
  DWORD room = kFirstRoom;
  // With 100 sessions the first call has room for 64 and learns the total, so the second is made
  // with room for 100. A list that arrives whole leaves the loop after one call.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!request.Prepare(room, error.slot()) || !request.Call(*call, error.slot())) {
      *failure = FailureOf(error, question);
      return std::nullopt;
    }
    const LONG total = request.Information(kTotalEntries);
    if (total < 0 || request.Information(kEntriesReturned) >= total) break;
    if (static_cast<DWORD>(total) > PcRecordArray::kMaximumElements) {
      *failure = "the host lists " + std::to_string(total) + " sessions; at most " +
                 std::to_string(PcRecordArray::kMaximumElements) + " can be shown";
      return std::nullopt;
    }
    room = static_cast<DWORD>(total);
  }
  // A list that grew between the two calls is shown as far as the host sent it.
  const LONG total = request.Information(kTotalEntries);
  const LONG returned = request.Information(kEntriesReturned);
  // These counts bound the loop below. Fewer entries than the total are accepted here, since the
  // list may have grown, but more than the total or a negative count means the reply cannot be
  // relied on.
  if (total < 0 || returned < 0 || returned > total) {
    *failure = "the host's session list reports " + std::to_string(returned) + " of " +
               std::to_string(total) + " sessions";
    return std::nullopt;
  }
  std::vector<HostSession> sessions;
  for (LONG index = 0; index < returned; ++index) {
    PcRecordBase* entry = request.Entry(static_cast<WORD>(index));
    std::optional<HostSession> session = entry ? SessionOf(*entry) : std::nullopt;
    if (!session) {
      *failure = "the host's session list reports " + std::to_string(returned) +
                 " sessions, but entry " + std::to_string(index + 1) + " is missing or incomplete";
      return std::nullopt;
    }
    sessions.push_back(std::move(*session));
  }
  return sessions;
}
