/*
 * Binds the module's share exports by number and gives tests what they need to seed a simulated
 * host, load a share set and compare the outcome as plain values. A test adds systems and shares,
 * builds a share set through one of the two wrappers, and compares the lists Shares reads back
 * with BasicView or ExtendedView of the host's own records. Both wrappers keep a reference to the
 * export table, so they must not outlive the fixture that owns it. The registry helpers and the
 * two request readers check what a load did outside the object.
 */
#include "tests/support/HostSetup.h"
#include "tests/module/shares/ShareModuleTest.h"

#include "platform/afx/CString.h"
#include "platform/win32/Registry.h"
#include "simhost/store/JobLogEntry.h"
#include "tests/simhost/HostBytes.h"

namespace sharestest {
namespace {

// Both the wire requests and the job log entries are filtered by this program name.
constexpr const char* kListShares = "QSYS/QZLSOLST";

// The value of a binary parameter, or -1 when it is not the 4 bytes of one.
std::int32_t BinaryParameter(const transport::Bytes& bytes) {
  // The bytes are big-endian: 00 00 01 00 reads as 256. The -1 for any other size can't equal an
  // unsigned receiver length, so ListRequests reports such a parameter as a mismatch.
  return bytes.size() == 4 ? hostbytes::ReadBe32(bytes, 0) : -1;
}

constexpr LPCWSTR kSettingsRoot = _T("Software\\Orvane\\Quillon Express\\Console\\Tarvik Sendrel");

// The system name becomes the last key component in upper case: "sys1" gives the settings root
// followed by \SYS1. Every settings helper builds its path here, so tests may pass the name in
// either case.
CString SettingsKeyPath(const std::string& system) {
  CString upper = CString::FromUtf8(system);
  upper.MakeUpper();
  return CString(kSettingsRoot) + _T("\\") + upper;
}

std::string Utf8(const CString& text) { return text.ToUtf8(); }

// Holds an open registry key and closes it on every exit.
class OpenKey {
 public:
  // Takes ownership of the handle; null is allowed and is not closed.
  explicit OpenKey(HKEY key) : key_(key) {}
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  // A copy would close the same handle twice.
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_;
};

}  // namespace

ConstructedShareSet::ConstructedShareSet(const ShareExports& exports, const std::string& system)
    : exports_(exports) {
  // Until this call storage_ is only raw, aligned bytes. The export builds the object in place, so
  // get() has no valid object to offer before it.
  exports_.construct(get(), CString::FromUtf8(system));
}

// Ends the object's life but frees no memory: the bytes belong to this wrapper.
ConstructedShareSet::~ConstructedShareSet() { exports_.destruct(get()); }

AllocatedShareSet::AllocatedShareSet(const ShareExports& exports, const std::string& system)
    : exports_(exports) {
  // Before the call info_ is null and result_ is -1, so a call that writes neither leaves those
  // values for the test to see.
  exports_.getAndAllocate(info_, CString::FromUtf8(system), result_);
}

AllocatedShareSet::~AllocatedShareSet() {
  exports_.deallocate(info_);
  // EXPECT rather than ASSERT, because a fatal assertion returns from the function and can't be
  // used in a destructor.
  EXPECT_EQ(info_, nullptr) << "DeallocateSendrelSharesInfo leaves the pointer set";
}

void PrintTo(const ShareView& share, std::ostream* out) {
  *out << "{" << share.shareName << " | " << share.location << " | " << share.description << " | "
       << share.printType << " | " << share.printerText << " | " << share.printerFile << " | "
       << share.optionFlag << "}";
}

// "PRT01" with "QGPL" gives "PRT01", five blanks, then "QGPL". With a library the name must be at
// most 10 characters, since the pad count is unsigned; without one the name comes back unpadded.
std::string Qualified(const std::string& name, const std::string& library) {
  std::string text = name;
  if (!library.empty()) text += std::string(10 - name.size(), ' ') + library;
  return text;
}

// The location depends on the type: a file share shows its path, any other its qualified output
// queue. Print type and option flag stay 0 and the printer texts empty, even for a print share.
ShareView BasicView(const simhost::ShareRecord& share) {
  const bool file = share.type == simhost::DeviceType::File;
  ShareView view;
  view.shareName = share.name;
  view.location = file ? share.path : Qualified(share.outputQueue, share.outputQueueLibrary);
  view.description = share.description;
  return view;
}

// Adds the printer fields for print shares only, so a file share looks the same in both views.
ShareView ExtendedView(const simhost::ShareRecord& share) {
  ShareView view = BasicView(share);
  if (share.type == simhost::DeviceType::Print) {
    view.printType = share.printType;
    view.printerText = share.printerText;
    view.printerFile = Qualified(share.printerFile, share.printerFileLibrary);
    view.optionFlag = share.published ? 1 : 0;
  }
  return view;
}

// Each number must stay paired with its function type, as calling an export through the wrong
// signature is undefined behaviour.
ShareModuleTest::ShareModuleTest() {
  exports_.construct = module_.Export<ConstructFn>(199);
  exports_.destruct = module_.Export<DestructFn>(200);
  exports_.loadShares = module_.Export<LoadSharesFn>(202);
  exports_.getShareCount = module_.Export<entrypoints::GetShareCountFn>(207);
  exports_.getShare = module_.Export<entrypoints::GetShareFn>(209);
  exports_.serverName = module_.Export<entrypoints::GetSendrelServerNameFn>(215);
  exports_.deallocate = module_.Export<entrypoints::DeallocateSendrelSharesInfoFn>(216);
  exports_.isPrintShare = module_.Export<entrypoints::IsSendrelPrintShareFn>(217);
  exports_.getAndAllocate = module_.Export<entrypoints::GetAndAllocateSendrelSharesInfoFn>(218);
  exports_.kerberos = module_.Export<entrypoints::IsSendrelKerberosEnabledFn>(86);
}

void ShareModuleTest::AddSystem(const std::string& name, const std::string& release) {
  testsupport::AddSystem(module_.host(), name, release);
}

void ShareModuleTest::AddShare(const std::string& system, const simhost::ShareRecord& share) {
  testsupport::AddShare(module_.host(), system, share);
}

void ShareModuleTest::AddFileShare(const std::string& system, const std::string& name,
                                   const std::string& path) {
  // The type is not set here, so the record's default applies.
  simhost::ShareRecord share;
  share.name = name;
  share.path = path;
  share.description = "File share " + name;
  AddShare(system, share);
}

void ShareModuleTest::AddPrintShare(const std::string& system, const std::string& name,
                                    const std::string& queue, const std::string& library) {
  simhost::ShareRecord share;
  share.name = name;
  share.type = simhost::DeviceType::Print;
  share.description = "Print share " + name;
  share.outputQueue = queue;
  share.outputQueueLibrary = library;
  // A fixed print type other than the view's default 0, so ExtendedView differs from BasicView for
  // these shares.
  share.printType = 2;
  AddShare(system, share);
}

void ShareModuleTest::AddServer(const std::string& system, const std::string& release,
                                const std::string& serverName, bool reachedBySystemName,
                                const std::string& authentication) {
  testsupport::AddServer(module_.host(), system, release, serverName, reachedBySystemName,
                         authentication);
}

std::vector<simhost::ShareRecord> ShareModuleTest::HostShares(const std::string& system) {
  return testsupport::HostShares(module_.host(), system);
}

std::vector<simhost::ShareRecord> ShareModuleTest::HostShares(const std::string& system,
                                                              simhost::DeviceType type) {
  std::vector<simhost::ShareRecord> shares;
  // The loop runs over its own copy of the list, so records can be moved out of it; the host's
  // order is kept.
  for (simhost::ShareRecord& share : HostShares(system)) {
    if (share.type == type) shares.push_back(std::move(share));
  }
  return shares;
}

void ShareModuleTest::WriteSetting(const std::string& system, LPCWSTR value, DWORD data) {
  HKEY raw = nullptr;
  // Opens the key if it exists and creates it otherwise, so a setting can be written before any
  // load. A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKeyPath(system), 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &raw, nullptr),
            ERROR_SUCCESS);
  OpenKey key(raw);
  ASSERT_EQ(RegSetValueExW(key.get(), value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                           sizeof(data)),
            ERROR_SUCCESS);
}

void ShareModuleTest::DeleteSetting(const std::string& system, LPCWSTR value) {
  HKEY raw = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, SettingsKeyPath(system), 0, KEY_ALL_ACCESS, &raw) !=
      ERROR_SUCCESS) {
    return;
  }
  OpenKey key(raw);
  // The result is ignored, so a missing value, like a missing key above, is no failure.
  RegDeleteValueW(key.get(), value);
}

std::optional<DWORD> ShareModuleTest::ReadSetting(const std::string& system, LPCWSTR value) {
  HKEY raw = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, SettingsKeyPath(system), 0, KEY_READ, &raw) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  OpenKey key(raw);
  DWORD data = 0;
  DWORD type = 0;
  // In: the room in data. Out: the bytes the value holds. Both type and size are checked after the
  // call, so a 4-byte binary value yields nullopt too.
  DWORD size = sizeof(data);
  if (RegQueryValueExW(key.get(), value, nullptr, &type, reinterpret_cast<LPBYTE>(&data), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof(data)) {
    return std::nullopt;
  }
  return data;
}

DWORD ShareModuleTest::SettingsKeyCount() {
  HKEY raw = nullptr;
  // A missing root counts as no settings at all, not as a failure.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsRoot, 0, KEY_READ, &raw) != ERROR_SUCCESS) return 0;
  OpenKey key(raw);
  DWORD subkeys = 0;
  EXPECT_EQ(RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  return subkeys;
}

std::vector<ListRequest> ShareModuleTest::ListRequests() {
  std::vector<ListRequest> requests;
  for (const transport::CallRequest& request : module_.log().requests) {
    if (request.program != kListShares) continue;
    // Parameters 0 and 1 are indexed below, so a shorter request is reported and skipped.
    if (request.parameters.size() < 2) {
      ADD_FAILURE() << "a list request with " << request.parameters.size() << " parameters";
      continue;
    }
    ListRequest seen{request.parameters[0].outputLength, BinaryParameter(request.parameters[1].data)};
    // Widening to 64 bits compares the two by value: a length of -1 doesn't pass for 4294967295
    // bytes. A mismatch fails the test, yet the request is still returned.
    EXPECT_EQ(static_cast<std::int64_t>(seen.receiverBytes), seen.receiverLength)
        << "the receiver and its stated length differ";
    requests.push_back(seen);
  }
  return requests;
}

std::vector<std::string> ShareModuleTest::HostFormats(const std::string& system) {
  std::vector<simhost::JobLogEntry> entries;
  simhost::Status status = module_.host().ReadJobLog(system, &entries);
  EXPECT_TRUE(status.ok()) << status.message();
  std::vector<std::string> formats;
  for (const simhost::JobLogEntry& entry : entries) {
    // Other programs' entries in the same log are passed over, and the log's order is kept.
    if (entry.program == kListShares) formats.push_back(entry.Find("format"));
  }
  return formats;
}

std::vector<ShareView> ShareModuleTest::Shares(CSendrelSharesInfo* info, int listKind) const {
  std::vector<ShareView> views;
  // The count is taken once for the whole walk; zero or less gives an empty list.
  const int count = exports_.getShareCount(info, listKind);
  for (int index = 0; index < count; ++index) {
    const ShareData* share = exports_.getShare(info, listKind, index);
    // A missing entry fails the test but doesn't end the walk, so the remaining shares still show
    // up in the comparison.
    if (share == nullptr) {
      ADD_FAILURE() << "no entry " << index << " of " << count << " in list kind " << listKind;
      continue;
    }
    // Texts are copied out as UTF-8, so the views stay valid after the share set is destroyed.
    views.push_back(ShareView{Utf8(share->shareName), Utf8(share->location),
                              Utf8(share->description), share->printType,
                              Utf8(share->printerText), Utf8(share->printerFile),
                              share->optionFlag});
  }
  return views;
}

}  // namespace sharestest
