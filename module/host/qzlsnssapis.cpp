// The share and session calls that change the host.
#include "module/host/qzlsnssapis.h"

#include <algorithm>
#include <vector>

#include "client/core/CoreCcsid.h"
#include "client/programcall/PcHostRelease.h"
#include "client/programcall/PcMessageLibrary.h"
#include "module/address/CZLSValidIpAddr.h"
#include "module/host/HostFormats.h"
#include "module/host/HostMessages.h"
#include "module/host/HostRelease.h"
#include "module/host/HostShareCall.h"
#include "platform/afx/ModuleState.h"
#include "platform/win32/Modules.h"

namespace {

using File = hostformats::FileShareParameter;
using Print = hostformats::PrintShareParameter;
using Remove = hostformats::RemoveShareParameter;
using Session = hostformats::EndSessionParameter;
using Expanded = hostformats::EndSessionExpandedParameter;
using ListField = hostformats::ExtensionListField;
using EntryField = hostformats::ExtensionEntrySentField;

constexpr DWORD kPathCcsidUtf16 = 1200;
constexpr DWORD kPathCcsidUcs2 = 13488;
constexpr DWORD kExtensionBytes = EntryField::kTextBytes;
constexpr DWORD kExtensionCharacters = kExtensionBytes / 2;
constexpr DWORD kMaximumExtensions = 0xFFFF;

// UTF-16 text in big-endian byte order, as the host reads paths and extensions.
std::vector<BYTE> BigEndianUtf16(const CString& text) {
  std::vector<BYTE> bytes(static_cast<std::size_t>(text.GetLength()) * 2);
  for (int i = 0; i < text.GetLength(); ++i) {
    const WCHAR unit = text[i];
    bytes[2 * i] = static_cast<BYTE>(unit >> 8);
    bytes[2 * i + 1] = static_cast<BYTE>(unit & 0xFF);
  }
  return bytes;
}

// The extension list of a file share request: the entries and the list record that binds them.
// Both stay alive until the call is made.
struct ExtensionList {
  RecordArrayPtr entries;
  ParameterRecordPtr list;
};

// Makes the entries and the list record; false with the error in the pointer when a format was
// refused at registration or memory ran out.
bool MakeExtensionList(DWORD count, PcErrorRecord** error, ExtensionList& built) {
  built.entries.reset(
      hostformats::ExtensionEntrySent().CreateRecordArray(static_cast<WORD>(count), error));
  if (built.entries) built.list.reset(hostformats::ExtensionList().CreateRecord(error));
  if (built.entries && built.list) return true;
  if (*error == nullptr) SetShareCallError(error, __LINE__, kOutOfMemoryAction);
  return false;
}

// Fills the extension entries; false with the error in the pointer when an extension cannot be
// sent whole or the objects cannot be made.
bool BuildExtensionList(HostShareCall& request, const CStringArray* extensions, DWORD count,
                        ExtensionList& built) {
  PcErrorRecord** error = request.error();
  if (!MakeExtensionList(count, error, built)) return false;
  for (DWORD i = 0; i < count; ++i) {
    CString extension = extensions->GetAt(static_cast<int>(i));
    extension.TrimRight();
    // The entry holds 23 characters; a longer extension would reach the host as another one.
    if (static_cast<DWORD>(extension.GetLength()) > kExtensionCharacters) {
      SetShareCallError(error, __LINE__,
                        CString(_T("The file extension is longer than 23 characters: ")) + extension);
      return false;
    }
    std::vector<BYTE> bytes = BigEndianUtf16(extension);
    bytes.resize(kExtensionBytes, 0);
    LONG length = extension.GetLength() * 2;
    PcRecordBase* entry = PcSelectElement(built.entries.get(), static_cast<WORD>(i));
    entry->setData(EntryField::kText, bytes.data(), kExtensionBytes, PC_KIND_BYTES, error);
    if (*error != nullptr) return false;
    entry->setData(EntryField::kTextLength, &length, sizeof(length), PC_KIND_BINARY, error);
    if (*error != nullptr) return false;
  }
  LONG entryCount = static_cast<LONG>(count);
  built.list->setRecord(ListField::kEntries, built.entries.get(), error);
  if (*error != nullptr) return false;
  built.list->setData(ListField::kEntryCount, &entryCount, sizeof(entryCount), PC_KIND_BINARY,
                      error);
  return *error == nullptr;
}

struct FileShareRequest {
  LPCWSTR shareName;
  LPCWSTR description;
  LPCWSTR path;
  int maxUsers;
  LPCWSTR permission;
  LPCWSTR system;
  PcErrorRecord** error;
  int textConversionCcsid;
  LPCWSTR textConversionCode;
  const CStringArray* extensions;
  DWORD extensionCount;
};

// The shared path of AddFileShare and ChangeFileShare. The change call retries once without
// the extensions when the host refuses the list, then sends it again.
int SendFileShare(const FileShareRequest& args, LPCWSTR program, int context) {
  HostShareCall request(hostformats::FileShareParameters(), args.system, args.error);
  if (!request.ready()) return -1;
  const CString release = GetHostRelease(args.system);
  // Never read past the caller's list, nor past what the 16-bit element count can address.
  // A host below 040400 takes no extension list, so none is built for it: the settings are
  // shared by the whole process, and a list typed for one share must not stop a call the
  // list never reaches.
  const DWORD available = args.extensions == nullptr ? 0 : static_cast<DWORD>(args.extensions->GetSize());
  const DWORD count = ReleaseBelow(release, kRelease040400)
                          ? 0
                          : std::min({args.extensionCount, available, kMaximumExtensions});

  if (!request.SetText(File::kShareName, args.shareName)) return -1;
  const std::vector<BYTE> path = BigEndianUtf16(CString(args.path));
  const void* pathData = path.data();
  if (!request.SetPointer(File::kPathName, &pathData) ||
      !request.SetBinary(File::kPathLength, static_cast<LONG>(path.size()))) {
    return -1;
  }
  const DWORD wanted = ReleaseAtLeast(release, kRelease050300) ? kPathCcsidUtf16 : kPathCcsidUcs2;
  DWORD pathCcsid = 0;
  if (CoreLookUpCcsid(wanted, &pathCcsid, 0) != 0) return -1;
  if (!request.SetBinary(File::kPathCcsid, static_cast<LONG>(pathCcsid)) ||
      !request.SetText(File::kDescription, args.description) ||
      !request.SetText(File::kPermission, args.permission) ||
      !request.SetBinary(File::kMaximumUsers, args.maxUsers) ||
      !request.SetBinary(File::kErrorCode, 0) ||
      !request.SetBinary(File::kConversionCcsid, args.textConversionCcsid) ||
      !request.SetText(File::kConversionSetting, args.textConversionCode)) {
    return -1;
  }
  ExtensionList extensions;
  if (!BuildExtensionList(request, args.extensions, count, extensions) ||
      !request.SetRecord(File::kExtensionList, extensions.list.get()) ||
      !request.SetBinary(File::kExtensionCount, static_cast<LONG>(count))) {
    return -1;
  }

  if (request.Call(program)) return 0;
  if (context == kChangeContext &&
      IsExtensionListRejected(args.error, request.call(), context) == 1) {
    PcErrorRecordOwner::Discard(args.error);
    if (request.SetBinary(File::kExtensionCount, 0) && request.Call(program) &&
        request.SetBinary(File::kExtensionCount, static_cast<LONG>(count)) &&
        request.Call(program)) {
      return 0;
    }
  }
  request.ReportAndClear(context);
  return -1;
}

struct PrintShareRequest {
  LPCWSTR shareName;
  LPCWSTR outputQueue;
  LPCWSTR description;
  LPCWSTR printType;
  LPCWSTR printerText;
  LPCWSTR printerFile;
  LPCWSTR system;
  int published;
  PcErrorRecord** error;
};

// A print type that is not a decimal number is sent as 0.
LONG PrintTypeValue(LPCWSTR text) {
  if (text == nullptr) return 0;
  CString digits(text);
  digits.Trim();
  if (digits.IsEmpty() || digits.GetLength() > 9 || digits.SpanIncluding(_T("0123456789")) != digits) {
    return 0;
  }
  LONG value = 0;
  for (int i = 0; i < digits.GetLength(); ++i) value = value * 10 + (digits[i] - _T('0'));
  return value;
}

// The shared path of AddPrintShare and ChangePrintShare.
int SendPrintShare(const PrintShareRequest& args, LPCWSTR program, int context) {
  HostShareCall request(hostformats::PrintShareParameters(), args.system, args.error);
  if (!request.ready()) return -1;
  if (!request.SetText(Print::kShareName, args.shareName) ||
      !request.SetText(Print::kOutputQueue, args.outputQueue) ||
      !request.SetText(Print::kDescription, args.description) ||
      !request.SetBinary(Print::kPrintType, PrintTypeValue(args.printType)) ||
      !request.SetText(Print::kPrinterText, args.printerText) ||
      !request.SetBinary(Print::kErrorCode, 0) ||
      !request.SetText(Print::kPrinterFile, args.printerFile) ||
      !request.SetText(Print::kPublished, args.published != 0 ? _T("1") : _T("0"))) {
    return -1;
  }
  if (request.Call(program)) return 0;
  request.ReportAndClear(context);
  return -1;
}

// Makes the message library the current resource source for the lifetime of the object, so the
// strings of a report come from it, and restores the previous source on every exit.
class MessageLibraryAsResourceSource {
 public:
  MessageLibraryAsResourceSource() {
    library_ = programcall::LoadMessageLibrary(_T("HKRUMNSS.DLL"));
    if (library_ == nullptr) return;
    previous_ = AfxGetResourceHandle();
    AfxSetResourceHandle(library_);
  }
  ~MessageLibraryAsResourceSource() {
    if (library_ == nullptr) return;
    AfxSetResourceHandle(previous_);
    FreeLibrary(library_);
  }
  MessageLibraryAsResourceSource(const MessageLibraryAsResourceSource&) = delete;
  MessageLibraryAsResourceSource& operator=(const MessageLibraryAsResourceSource&) = delete;

 private:
  HINSTANCE library_ = nullptr;
  HINSTANCE previous_ = nullptr;
};

}  // namespace

int AddFileShare(LPCWSTR shareName, LPCWSTR description, LPCWSTR path, int maxUsers,
                 LPCWSTR permission, LPCWSTR system, PcErrorRecord** error,
                 int textConversionCcsid, LPCWSTR textConversionCode,
                 const CStringArray* extensions, DWORD extensionCount) {
  return SendFileShare({shareName, description, path, maxUsers, permission, system, error,
                        textConversionCcsid, textConversionCode, extensions, extensionCount},
                       _T("QSYS/QZLSADFS"), kAddContext);
}

int ChangeFileShare(LPCWSTR shareName, LPCWSTR description, LPCWSTR path, int maxUsers,
                    LPCWSTR permission, LPCWSTR system, PcErrorRecord** error,
                    int textConversionCcsid, LPCWSTR textConversionCode,
                    const CStringArray* extensions, DWORD extensionCount) {
  return SendFileShare({shareName, description, path, maxUsers, permission, system, error,
                        textConversionCcsid, textConversionCode, extensions, extensionCount},
                       _T("QSYS/QZLSCHFS"), kChangeContext);
}

int AddPrintShare(LPCWSTR shareName, LPCWSTR outputQueue, LPCWSTR description,
                  LPCWSTR printType, LPCWSTR printerText, LPCWSTR printerFile, LPCWSTR system,
                  int published, PcErrorRecord** error) {
  return SendPrintShare({shareName, outputQueue, description, printType, printerText, printerFile,
                         system, published, error},
                        _T("QSYS/QZLSADPS"), kAddContext);
}

int ChangePrintShare(LPCWSTR shareName, LPCWSTR outputQueue, LPCWSTR description,
                     LPCWSTR printType, LPCWSTR printerText, LPCWSTR printerFile, LPCWSTR system,
                     int published, PcErrorRecord** error) {
  return SendPrintShare({shareName, outputQueue, description, printType, printerText, printerFile,
                         system, published, error},
                        _T("QSYS/QZLSCHPS"), kChangeContext);
}

void RemoveShare(LPCWSTR shareName, LPCWSTR system, PcErrorRecord** error) {
  HostShareCall request(hostformats::RemoveShareParameters(), system, error);
  if (!request.ready() || !request.SetText(Remove::kShareName, shareName) ||
      !request.SetBinary(Remove::kErrorCode, 0)) {
    return;
  }
  if (request.Call(_T("QSYS/QZLSRMS"))) return;
  MessageLibraryAsResourceSource messages;
  request.ReportAndKeep(kRemoveContext);
}

void EndSession(LPCWSTR selectorOrAddress, const BYTE* sessionId, LPCWSTR system,
                PcErrorRecord** error) {
  const bool expanded = ReleaseAtLeast(GetHostRelease(system), kRelease060100) &&
                        CZLSValidIpAddr(CString(selectorOrAddress)).validate_ip6() ==
                            CZLSBaseTCPAddress::STAT_VALID;
  HostShareCall request(expanded ? hostformats::EndSessionExpandedParameters()
                                 : hostformats::EndSessionParameters(),
                        system, error);
  if (!request.ready()) return;
  const bool prepared =
      expanded ? request.SetText(Expanded::kSelector, _T("*EXPANDED")) &&
                     request.SetBinary(Expanded::kErrorCode, 0) &&
                     request.SetTextData(Expanded::kAddress, selectorOrAddress,
                                         Expanded::kAddressLength)
               : request.SetText(Session::kSelector, selectorOrAddress) &&
                     request.SetBinary(Session::kErrorCode, 0) &&
                     request.SetBytes(Session::kSessionId, sessionId, Session::kSessionIdBytes);
  if (prepared && !request.Call(_T("QSYS/QZLSENSS"))) request.ReportAndKeep(kEndSessionContext);
}
