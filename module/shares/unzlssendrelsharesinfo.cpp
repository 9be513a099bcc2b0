// The share list loaders: one request to "QSYS/QZLSOLST" for all shares in a list format,
// a receiver sized from the remembered "Records" setting, one retry when the list has grown,
// and each returned entry turned into a ShareData on the file-share or the print-share list.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "module/host/HostFormats.h"
#include "module/host/HostMessages.h"
#include "module/host/ListSharesRequest.h"
#include "module/shares/BackslashRuns.h"
#include "module/shares/CSendrelSharesInfo.h"
#include "module/shares/ShareListSettings.h"

namespace {

constexpr DWORD kMinimumRecords = 50;
constexpr DWORD kMaximumRecords = 0xFFFF;  // the record array counts in 16 bits
constexpr DWORD kRecordsMargin = 10;
constexpr DWORD kTextBufferBytes = ListSharesRequest::kTextBufferBytes;
constexpr const char* kSourcePath = "unzlssendrelsharesinfo";

// What distinguishes the two loaders.
struct ShareListFormat {
  const hostformats::StaticFormat& (*entryFormat)();
  DWORD maxEntryLength;
  WORD pathField;
  bool extended;
};

using Basic = hostformats::ZLSL0100Field;
using Extended = hostformats::ZLSL0101Field;
using ShareEntry = hostformats::ShareEntryField;
using Information = hostformats::ListInformationField;

const ShareListFormat kBasicList{&hostformats::ZLSL0100, Basic::kMaximumEntryLength,
                                 Basic::kPathName, false};
const ShareListFormat kExtendedList{&hostformats::ZLSL0101, Extended::kMaximumEntryLength,
                                    Extended::kPathName, true};

// The print-share yes/no setting: of the two one-character fields, the one that is a flag.
constexpr WORD kOptionFlagField = Extended::kPublished;

// The request count: at least the minimum, at most what a record array can count.
DWORD ClampRecords(DWORD count) {
  return std::clamp(count, kMinimumRecords, kMaximumRecords);
}

// The count for the second call: the total plus a margin, at most what an array can count. A
// total beyond that stays as it is: no receiver can take the list, so the request for one
// fails before the host is asked again, naming the count.
DWORD GrownRecords(DWORD total) {
  if (total > kMaximumRecords) return total;
  return std::min(total + kRecordsMargin, kMaximumRecords);
}

void RecordOutOfMemory(PcErrorRecord** error, int line) {
  PcErrorRecord* record = PcCreateErrorRecord(kOutOfMemoryMessageCode, kSourcePath, line, 0);
  if (PcIsValidErrorRecord(record)) record->addText(_T("Out of memory - cannot continue."));
  *error = record;
}

bool Succeeded(ListSharesRequest::Outcome outcome, PcErrorRecord** error, int line) {
  if (outcome == ListSharesRequest::Outcome::OutOfMemory) RecordOutOfMemory(error, line);
  return outcome == ListSharesRequest::Outcome::Ok;
}

// Entry index of the receiver as a ShareData, or null when the host sent fewer entries than
// it said it returned.
std::unique_ptr<ShareData> ReadEntry(const ListSharesRequest& request, WORD index,
                                     const ShareListFormat& format, bool& isFileShare) {
  auto share = std::make_unique<ShareData>();
  CString deviceType;
  if (!request.ReadText(index, ShareEntry::kShareName, kTextBufferBytes, share->shareName) ||
      !request.ReadText(index, ShareEntry::kDescription, kTextBufferBytes, share->description) ||
      !request.ReadText(index, ShareEntry::kDeviceType, kTextBufferBytes, deviceType)) {
    return nullptr;
  }
  isFileShare = deviceType == _T("0");
  if (isFileShare) {
    CString path;
    request.ReadText(index, format.pathField, kTextBufferBytes, path);
    share->location = CollapseDoubledBackslashes(path);
  } else {
    request.ReadText(index, ShareEntry::kOutputQueue, kTextBufferBytes, share->location);
  }
  if (format.extended) {
    CString flag;
    LONG printType = 0;
    request.ReadText(index, Extended::kPrinterFile, kTextBufferBytes, share->printerFile);
    request.ReadText(index, ShareEntry::kPrinterText, kTextBufferBytes, share->printerText);
    request.ReadText(index, kOptionFlagField, kTextBufferBytes, flag);
    share->optionFlag = flag == _T("1") ? 1 : 0;
    request.Entry(index)->getBinary(ShareEntry::kPrintType, &printType);
    share->printType = printType;
  }
  return share;
}

// The shared path of both loaders. Every host step comes first, and the lists are appended to
// only when every returned entry could be read, so a failure leaves them as they were.
int LoadShareList(LPCWSTR system, const ShareListFormat& format,
                  CSendrelSharesInfo::ShareList* fileShares,
                  CSendrelSharesInfo::ShareList* printShares) {
  if (system[0] == 0) return 0;
  PcErrorRecordOwner error;
  DWORD count = ClampRecords(ReadRecordsSetting(system));
  ListSharesRequest request(format.entryFormat(), _T("*ALL"));
  if (!Succeeded(request.Prepare(count, count * format.maxEntryLength,
                                 error.slot()),
                 error.slot(), __LINE__) ||
      !request.Call(system, error.slot())) {
    return 0;
  }
  DWORD total = request.ListInformationValue(Information::kTotalEntries);
  DWORD returned = request.ListInformationValue(Information::kEntriesReturned);
  if (total > returned) {
    count = GrownRecords(total);
    if (!Succeeded(request.Resize(count, count * format.maxEntryLength,
                                  error.slot()),
                   error.slot(), __LINE__) ||
        !request.Call(system, error.slot())) {
      return 0;
    }
    returned = request.ListInformationValue(Information::kEntriesReturned);
  }
  WriteRecordsSetting(system, count);

  // The host fills the receiver by bytes, so more short entries than count may have come; an
  // entry it counted but did not send fails the load below, before any is appended.
  if (returned > kMaximumRecords) return 0;
  std::vector<std::pair<bool, std::unique_ptr<ShareData>>> entries;
  entries.reserve(returned);
  for (DWORD index = 0; index < returned; ++index) {
    bool isFileShare = false;
    auto share = ReadEntry(request, static_cast<WORD>(index), format, isFileShare);
    if (!share) return 0;
    entries.emplace_back(isFileShare, std::move(share));
  }
  for (auto& [isFileShare, share] : entries) {
    CSendrelSharesInfo::ShareList* list = isFileShare ? fileShares : printShares;
    if (list != nullptr) list->AddTail(share.release());
  }
  return 1;
}

}  // namespace

int CSendrelSharesInfo::LoadShares(int force) {
  if (ReadShowSharesSetting(systemName_) == 0 && force == 0) return 1;
  return LoadShareList(systemName_, kBasicList, fileShares_, printShares_);
}

int CSendrelSharesInfo::LoadSharesExtended() {
  return LoadShareList(systemName_, kExtendedList, fileShares_, printShares_);
}
