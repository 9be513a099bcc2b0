#include "fuzz/ShareListCase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "client/console/ConsoleRegistryKey.h"
#include "fuzz/support/Invariant.h"
#include "platform/afx/CString.h"

namespace fuzzing {
namespace {

using namespace entrypoints;

using LoadSharesFn = int (*)(CSendrelSharesInfo* info, int force);
// Exported by number only; the console itself never reloads a set.
constexpr EntryPoint<LoadSharesFn> kLoadShares{202, "LoadShares"};

constexpr std::uint8_t kHideShares = 1;
constexpr std::uint8_t kReload = 2;
constexpr std::uint8_t kForceReload = 4;
constexpr int kListKinds[] = {0, 1};  // file shares, print shares
constexpr int kPrintShares = 1;
constexpr int kQueueNameWidth = 10;

// Stores or removes one DWORD of the system's settings key, as a console's earlier runs left it.
void PresetSetting(HKEY key, LPCWSTR name, bool store, DWORD value) {
  if (store) {
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  } else {
    RegDeleteValueW(key, name);
  }
}

void PresetSettings(const ShareListCase& run) {
  CString subkey = CString(_T("Tarvik Sendrel\\")) + kFuzzSystem + _T("\\");
  HKEY key = nullptr;
  Require(ConsoleCreateRegistryKey(HKEY_CURRENT_USER, subkey, _T("MervokRegistryKey"), 0,
                                   KEY_ALL_ACCESS, nullptr, &key) == ERROR_SUCCESS,
          "the system's settings key can be made");
  PresetSetting(key, _T("Records"), run.records != 0, run.records);
  PresetSetting(key, _T("Show shares"), run.hideShares, 0);
  RegCloseKey(key);
}

// The module's share set through its exports, as the console binds them.
struct SharesExports {
  explicit SharesExports(const LoadedModule& module)
      : getAndAllocate(module.Export(kGetAndAllocateSendrelSharesInfo)),
        deallocate(module.Export(kDeallocateSendrelSharesInfo)),
        count(module.Export(kGetShareCount)),
        share(module.Export(kGetShare)),
        loadShares(module.Export(kLoadShares)),
        isPrintShare(module.Export(kIsSendrelPrintShare)) {}

  GetAndAllocateSendrelSharesInfoFn getAndAllocate;
  DeallocateSendrelSharesInfoFn deallocate;
  GetShareCountFn count;
  GetShareFn share;
  LoadSharesFn loadShares;
  IsSendrelPrintShareFn isPrintShare;
};

using ShareSnapshot = std::vector<std::vector<const ShareData*>>;

// Every share of both lists, each text read through (so a bad one shows under the sanitizers),
// checking that the lists end where their counts say.
ShareSnapshot ReadEveryShare(const SharesExports& exports, CSendrelSharesInfo* info) {
  ShareSnapshot snapshot;
  for (int kind : kListKinds) {
    const int count = exports.count(info, kind);
    Require(count >= 0, "a share count is never negative");
    std::vector<const ShareData*>& shares = snapshot.emplace_back();
    for (int index = 0; index < count; ++index) {
      const ShareData* share = exports.share(info, kind, index);
      Require(share != nullptr, "every share below the count is there");
      std::u16string texts;
      for (const CString* text : {&share->shareName, &share->location, &share->description,
                                  &share->printerText, &share->printerFile}) {
        texts.append(text->View());
      }
      Require(share->optionFlag == 0 || share->optionFlag == 1, "the option flag is 0 or 1");
      shares.push_back(share);
    }
    Require(exports.share(info, kind, count) == nullptr, "no share at the count");
    Require(exports.share(info, kind, -1) == nullptr, "no share at index -1");
  }
  Require(exports.count(info, 2) == 0 && exports.count(info, -1) == 0,
          "an unknown list kind counts 0");
  return snapshot;
}

std::size_t ShareCount(const ShareSnapshot& snapshot) {
  return snapshot[0].size() + snapshot[1].size();
}

// "Entries returned" of the list information in the host's reply, read as the host API lays
// it out (the third parameter; the second 4-byte big-endian number), when there is one.
std::optional<std::int64_t> EntriesReturned(const transport::CallReply* reply) {
  constexpr std::size_t kListInformation = 2;
  constexpr std::size_t kReturnedAt = 4;
  if (reply == nullptr || reply->status != transport::CallReply::Status::Completed ||
      reply->outputs.size() <= kListInformation ||
      reply->outputs[kListInformation].size() < kReturnedAt + 4) {
    return std::nullopt;
  }
  const transport::Bytes& bytes = reply->outputs[kListInformation];
  std::uint32_t value = 0;
  for (std::size_t i = kReturnedAt; i < kReturnedAt + 4; ++i) value = (value << 8) | bytes[i];
  return static_cast<std::int32_t>(value);
}

// A load that asked the host and succeeded took exactly the entries the host said it returned.
void CheckLoadedCount(const LoadedModule& module, int result, std::size_t added) {
  if (result != 1) return;
  if (std::optional<std::int64_t> returned = EntriesReturned(module.LastReply())) {
    Require(static_cast<std::int64_t>(added) == *returned,
            "a load takes exactly the entries the host returned");
  }
}

// A second load appends to the lists on success and leaves them as they were on failure.
void CheckReload(const ShareSnapshot& before, const ShareSnapshot& after, int result) {
  Require(result == 0 || result == 1, "LoadShares answers 0 or 1");
  for (std::size_t kind = 0; kind < before.size(); ++kind) {
    if (result == 0) Require(after[kind] == before[kind], "a failed load leaves the lists alone");
    Require(after[kind].size() >= before[kind].size() &&
                std::equal(before[kind].begin(), before[kind].end(), after[kind].begin()),
            "a load only appends");
  }
}

CString Upper(CString text) { return text.MakeUpper(); }

// Looks up the output queue of one loaded print share. A location already in upper case and at
// least a queue name wide is exactly the key the lookup builds, so it must be found whenever
// a print share with that location has a name that fits the buffer.
void CheckPrintShareLookup(const SharesExports& exports, CSendrelSharesInfo* info,
                           const std::vector<const ShareData*>& printShares,
                           const ShareListCase& run) {
  if (printShares.empty()) return;
  const CString& location = printShares[run.lookup % printShares.size()]->location;
  CString queue = location.Left(kQueueNameWidth);
  queue.TrimRight(u' ');
  CString library = location.Mid(kQueueNameWidth);

  const DWORD size = run.lookupBufferSize;
  std::vector<WCHAR> buffer(std::max<DWORD>(size, 1), u'#');
  int result = -1;
  exports.isPrintShare(info, queue, library, buffer.data(), size, result);
  Require(result == 0 || result == 1, "IsSendrelPrintShare answers 0 or 1");

  bool expected = false;
  if (location.GetLength() >= kQueueNameWidth && location == Upper(location)) {
    expected = std::any_of(printShares.begin(), printShares.end(), [&](const ShareData* share) {
      return share->location == location && static_cast<DWORD>(share->shareName.GetLength()) < size;
    });
  }
  if (expected) Require(result == 1, "a print share serving the queue is found");
  if (result != 1) return;
  auto end = std::find(buffer.begin(), buffer.end(), u'\0');
  Require(end != buffer.end(), "a found share name is terminated inside the buffer");
  CString found(buffer.data());
  Require(std::any_of(printShares.begin(), printShares.end(),
                      [&](const ShareData* share) { return share->shareName == found; }),
          "the name found is a print share's");
}

}  // namespace

ShareListCase ShareListCase::Read(FuzzInput& input) {
  ShareListCase run;
  run.records = input.BigEndian16();
  std::uint8_t flags = input.Byte();
  run.hideShares = (flags & kHideShares) != 0;
  run.reload = (flags & kReload) != 0;
  run.forceReload = (flags & kForceReload) != 0;
  run.lookup = input.Byte();
  run.lookupBufferSize = input.Byte();
  return run;
}

void ShareListCase::Write(FuzzInputWriter& output) const {
  output.BigEndian16(records);
  output.Byte(static_cast<std::uint8_t>((hideShares ? kHideShares : 0) | (reload ? kReload : 0) |
                                        (forceReload ? kForceReload : 0)));
  output.Byte(lookup);
  output.Byte(lookupBufferSize);
}

void RunShareListCase(LoadedModule& module, const ShareListCase& run) {
  PresetSettings(run);
  SharesExports exports(module);
  CSendrelSharesInfo* info = nullptr;
  int result = -1;
  exports.getAndAllocate(info, kFuzzSystem, result);
  Require(info != nullptr, "a share set is always made");
  Require(result == 0 || result == 1, "GetAndAllocateSendrelSharesInfo answers 0 or 1");

  ShareSnapshot loaded = ReadEveryShare(exports, info);
  if (result == 0) {
    Require(loaded[0].empty() && loaded[1].empty(), "a failed load leaves both lists empty");
  }
  CheckLoadedCount(module, result, ShareCount(loaded));
  if (run.reload) {
    module.ForgetLastReply();
    int reloaded = exports.loadShares(info, run.forceReload ? 1 : 0);
    ShareSnapshot after = ReadEveryShare(exports, info);
    CheckReload(loaded, after, reloaded);
    CheckLoadedCount(module, reloaded, ShareCount(after) - ShareCount(loaded));
    loaded = std::move(after);
  }
  CheckPrintShareLookup(exports, info, loaded[kPrintShares], run);

  exports.deallocate(info);
  Require(info == nullptr, "DeallocateSendrelSharesInfo clears the pointer");
}

}  // namespace fuzzing
