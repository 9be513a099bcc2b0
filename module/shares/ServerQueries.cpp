#include "module/shares/ServerQueries.h"

#include <string>

#include "module/host/HostFormats.h"
#include "module/host/HostRelease.h"
#include "module/host/ListSharesRequest.h"
#include "module/shares/CSendrelSharesInfo.h"
#include "platform/extras/HostNames.h"
#include "platform/extras/TextEdges.h"

namespace {

// The server name is where ZLSL0200 has it in both formats; the flags are ZLSL0201's.
using Server = hostformats::ZLSL0200Field;
using ExtendedServer = hostformats::ZLSL0201Field;
// The server information comes as one entry.
constexpr WORD kServerEntries = 1;
constexpr WORD kServerEntry = 0;
constexpr DWORD kFlagBufferBytes = 4;
constexpr DWORD kServerNameBufferBytes = 260;

// Asks for the one server information entry; false on any failure, which nobody is shown.
bool QueryServerInformation(ListSharesRequest& request, LPCWSTR system) {
  PcErrorRecordOwner error;
  return request.Prepare(kServerEntries, 0, error.slot()) == ListSharesRequest::Outcome::Ok &&
         request.Call(system, error.slot());
}

CString ReadField(const ListSharesRequest& request, WORD field, DWORD bufferBytes) {
  CString text;
  request.ReadText(kServerEntry, field, bufferBytes, text);
  return text;
}

// Copies text with its terminator into a buffer of size + 1 characters; false when too long.
bool CopyIfFits(const CString& text, LPWSTR buffer, DWORD size) {
  if (static_cast<DWORD>(text.GetLength()) > size) return false;
  win32::WideCopy(buffer, SIZE_T{size} + 1, text);
  return true;
}

// The server name of the one entry; false when the host sent no entry to read it from.
bool ReadServerName(const ListSharesRequest& request, CString& name) {
  return request.ReadText(kServerEntry, Server::kServerName, kServerNameBufferBytes, name);
}

// The official name of host, or an empty text when the resolver does not know it.
CString OfficialHostName(const CString& host) {
  std::string official;
  if (!win32::LookUpOfficialHostName(host.ToUtf8().c_str(), official)) return CString();
  return CString::FromUtf8(official);
}

}  // namespace

int CSendrelSharesInfo::IsSendrelKerberosEnabled(LPCWSTR systemName) {
  CString release = GetHostRelease(systemName);
  if (release.Compare(kRelease050100) <= 0) return 0;
  ListSharesRequest request(hostformats::ZLSL0201(), _T("*ALL      "));
  if (!QueryServerInformation(request, systemName)) return 0;
  const CString authentication =
      ReadField(request, ExtendedServer::kNetworkAuthentication, kFlagBufferBytes);
  return authentication == _T("1") ? 1 : 0;
}

int GetSendrelServerName(LPCWSTR system, LPWSTR buffer, DWORD size) {
  CString release = GetHostRelease(system);
  const bool extended = ReleaseAtLeast(release, kRelease040400);
  ListSharesRequest request(extended ? hostformats::ZLSL0201() : hostformats::ZLSL0200(),
                            _T("*ALL      "));
  if (!QueryServerInformation(request, system)) return 0;

  CString name;
  if (!extended) return ReadServerName(request, name) && CopyIfFits(name, buffer, size) ? 1 : 0;

  bool resolve = false;
  if (ReleaseAtLeast(release, kRelease050200)) {
    CString authentication =
        ReadField(request, ExtendedServer::kNetworkAuthentication, kFlagBufferBytes);
    resolve = authentication == _T("1") || authentication == _T("2");
  }
  if (ReadField(request, ExtendedServer::kReachedBySystemName, kFlagBufferBytes) == _T("1") &&
      !resolve) {
    return CopyIfFits(CString(system), buffer, size) ? 1 : 0;
  }
  if (!ReadServerName(request, name) || static_cast<DWORD>(name.GetLength()) > size) return 0;
  if (resolve) {
    // The resolver's official name when it knows the host; lower case either way.
    CString official = OfficialHostName(name);
    if (!official.IsEmpty()) name = official;
    name.MakeLower();
  }
  return CopyIfFits(name, buffer, size) ? 1 : 0;
}
