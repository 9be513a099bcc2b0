/*
 * Lets the console create, free and query a share set through plain functions, with the output
 * queue search that the query uses. The search sees only print shares already loaded, so an empty
 * list gives 0.
 */
#include "module/shares/SharesInfoExports.h"

#include <new>

#include "module/host/HostRelease.h"
#include "platform/extras/TextEdges.h"

namespace {

constexpr int kQueueNameWidth = 10;

}  // namespace

void GetAndAllocateSendrelSharesInfo(CSendrelSharesInfo*& info, LPCWSTR system, int& result) {
  info = new (std::nothrow) CSendrelSharesInfo(system);
  if (info == nullptr) {
    result = 0;
    return;
  }
  if (ReleaseBelow(GetHostRelease(system), kRelease050100)) {
    // Force 0 respects the "Show shares" setting: when that is 0, the result is 1 although both
    // lists stay empty.
    result = info->LoadShares(0);
  } else {
    result = info->LoadSharesExtended();
  }
}

void DeallocateSendrelSharesInfo(CSendrelSharesInfo*& info) {
  delete info;
  info = nullptr;
}

void IsSendrelPrintShare(CSendrelSharesInfo* info, LPCWSTR queue, LPCWSTR library,
                         LPWSTR buffer, DWORD size, int& result) {
  if (info == nullptr) return;
  result = info->FindPrintShare(queue, library, buffer, size);
}

int CSendrelSharesInfo::FindPrintShare(LPCWSTR queue, LPCWSTR library, LPWSTR buffer,
                                       DWORD size) {
  if (printShares_ == nullptr || printShares_->IsEmpty()) return 0;
  CString key(queue);
  // Padding gives the key the fixed-width form it is compared in: queue prt1 in library qgpl
  // becomes PRT1, six blanks, then QGPL.
  if (key.GetLength() < kQueueNameWidth) key += CString(_T(' '), kQueueNameWidth - key.GetLength());
  key += library;
  key.MakeUpper();
  for (POSITION position = printShares_->GetHeadPosition(); position != nullptr;) {
    ShareData* share = printShares_->GetNext(position);
    // A matching share whose name and terminator do not fit in size characters is passed over, and
    // the search goes on.
    if (share->location == key && static_cast<DWORD>(share->shareName.GetLength()) < size) {
      win32::WideCopy(buffer, size, share->shareName);
      return 1;
    }
  }
  return 0;
}
