// The share-information exports of the real hkrunnss.dll, bound by number as the console binds
// them, over a simulated host that holds only the systems and shares each test adds. The
// fixture also reaches the two other places a load leaves traces: the per-system settings in
// the temporary home's registry, and the "QSYS/QZLSOLST" requests as they crossed the wire
// (with the host's own job log of the formats it was asked for).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/ModuleEntryPoints.h"
#include "module/shares/CSendrelSharesInfo.h"
#include "simhost/store/ShareRecord.h"
#include "tests/support/HostedModule.h"

namespace sharestest {

inline constexpr int kFileShares = 0;
inline constexpr int kPrintShares = 1;

// Member entry points take the object as their first argument.
using ConstructFn = void (*)(CSendrelSharesInfo* self, LPCWSTR system);
using DestructFn = void (*)(CSendrelSharesInfo* self);
using LoadSharesFn = int (*)(CSendrelSharesInfo* self, int force);

// Every share-information export, bound once per test.
struct ShareExports {
  ConstructFn construct = nullptr;                                      // 199
  DestructFn destruct = nullptr;                                        // 200
  LoadSharesFn loadShares = nullptr;                                    // 202
  entrypoints::GetShareCountFn getShareCount = nullptr;                 // 207
  entrypoints::GetShareFn getShare = nullptr;                           // 209
  entrypoints::GetSendrelServerNameFn serverName = nullptr;             // 215
  entrypoints::DeallocateSendrelSharesInfoFn deallocate = nullptr;      // 216
  entrypoints::IsSendrelPrintShareFn isPrintShare = nullptr;            // 217
  entrypoints::GetAndAllocateSendrelSharesInfoFn getAndAllocate = nullptr;  // 218
  entrypoints::IsSendrelKerberosEnabledFn kerberos = nullptr;           // 86
};

// A share set built in the caller's storage through the exported constructor and destroyed
// through the exported destructor, as a console that embeds the object would.
class ConstructedShareSet {
 public:
  ConstructedShareSet(const ShareExports& exports, const std::string& system);
  ~ConstructedShareSet();
  ConstructedShareSet(const ConstructedShareSet&) = delete;
  ConstructedShareSet& operator=(const ConstructedShareSet&) = delete;

  CSendrelSharesInfo* get() { return reinterpret_cast<CSendrelSharesInfo*>(storage_); }

 private:
  const ShareExports& exports_;
  alignas(CSendrelSharesInfo) unsigned char storage_[sizeof(CSendrelSharesInfo)];
};

// A share set got through GetAndAllocateSendrelSharesInfo and freed through
// DeallocateSendrelSharesInfo.
class AllocatedShareSet {
 public:
  AllocatedShareSet(const ShareExports& exports, const std::string& system);
  ~AllocatedShareSet();
  AllocatedShareSet(const AllocatedShareSet&) = delete;
  AllocatedShareSet& operator=(const AllocatedShareSet&) = delete;

  CSendrelSharesInfo* get() const { return info_; }
  int result() const { return result_; }

 private:
  const ShareExports& exports_;
  CSendrelSharesInfo* info_ = nullptr;
  int result_ = -1;
};

// One ShareData as plain values, so whole lists compare at once and print readably.
struct ShareView {
  std::string shareName;
  std::string location;
  std::string description;
  int printType = 0;
  std::string printerText;
  std::string printerFile;
  int optionFlag = 0;

  bool operator==(const ShareView&) const = default;
};
void PrintTo(const ShareView& share, std::ostream* out);

// A qualified object name as a 20-character host field reads: the name blank-padded to 10,
// then the library, trailing blanks gone.
std::string Qualified(const std::string& name, const std::string& library);
// What the basic and the extended loader should make of a host share.
ShareView BasicView(const simhost::ShareRecord& share);
ShareView ExtendedView(const simhost::ShareRecord& share);

// One "QSYS/QZLSOLST" request as it crossed the wire.
struct ListRequest {
  std::uint32_t receiverBytes = 0;   // the receiver the host may fill
  std::int32_t receiverLength = 0;   // parameter 1, as the host reads it
};

class ShareModuleTest : public testing::Test {
 protected:
  ShareModuleTest();

  // Host set-up; a refusal fails the test.
  void AddSystem(const std::string& name, const std::string& release);
  void AddShare(const std::string& system, const simhost::ShareRecord& share);
  void AddFileShare(const std::string& system, const std::string& name, const std::string& path);
  void AddPrintShare(const std::string& system, const std::string& name, const std::string& queue,
                     const std::string& library);
  // A new system whose server answers with these server-information values.
  void AddServer(const std::string& system, const std::string& release,
                 const std::string& serverName, bool reachedBySystemName,
                 const std::string& authentication);
  // The system's shares in the host's order (file shares, then print shares, each by name).
  std::vector<simhost::ShareRecord> HostShares(const std::string& system);
  std::vector<simhost::ShareRecord> HostShares(const std::string& system, simhost::DeviceType type);

  // A REG_DWORD value of the system's key "Tarvik Sendrel\<SYSTEM>\" below the console root.
  void WriteSetting(const std::string& system, LPCWSTR value, DWORD data);
  void DeleteSetting(const std::string& system, LPCWSTR value);
  std::optional<DWORD> ReadSetting(const std::string& system, LPCWSTR value);
  // How many keys the settings key "Tarvik Sendrel" holds: one per system a load kept settings for.
  DWORD SettingsKeyCount();

  // The list requests since the start or the last ClearLog; both receiver lengths of each
  // must agree (checked here).
  std::vector<ListRequest> ListRequests();
  int ListCalls() const { return module_.CallsOf("QSYS/QZLSOLST"); }
  // The entry formats the system's host was asked for, oldest first.
  std::vector<std::string> HostFormats(const std::string& system);

  // A list of a share set as plain values.
  std::vector<ShareView> Shares(CSendrelSharesInfo* info, int listKind) const;

  testsupport::HostedModule module_;
  ShareExports exports_;
};

}  // namespace sharestest
