/*
 * Holds one system's share set through the module's exports: Load binds them and fetches the set,
 * Count and Share read it, and the destructor frees it. Before a load, the readers answer 0 and
 * null.
 */
#include "console/LoadedShares.h"

#include <ostream>

#include "console/HostQuestion.h"
#include "platform/afx/CString.h"

LoadedShares::LoadedShares(ConsoleSession& session, const std::string& system)
    : session_(session), system_(system) {}

LoadedShares::~LoadedShares() {
  if (info_ != nullptr && deallocate_ != nullptr) deallocate_(info_);
}

bool LoadedShares::Load(std::ostream& err) {
  using namespace entrypoints;
  auto getAndAllocate = session_.Export(kGetAndAllocateSendrelSharesInfo);
  getShareCount_ = session_.Export(kGetShareCount);
  getShare_ = session_.Export(kGetShare);
  // The freeing export is bound before the set is fetched, so the destructor can release a set
  // that was allocated even when the result reports failure.
  deallocate_ = session_.Export(kDeallocateSendrelSharesInfo);
  if (getAndAllocate == nullptr || getShareCount_ == nullptr || getShare_ == nullptr ||
      deallocate_ == nullptr) {
    return false;
  }
  int result = 0;
  HostQuestion question;
  getAndAllocate(info_, CString::FromUtf8(system_), result);
  if (info_ == nullptr || result != 1) {
    question.Report(err, "cannot load the shares of system " + system_);
    return false;
  }
  return true;
}

int LoadedShares::Count(int listKind) const {
  return info_ == nullptr ? 0 : getShareCount_(info_, listKind);
}

const ShareData* LoadedShares::Share(int listKind, int index) const {
  return info_ == nullptr ? nullptr : getShare_(info_, listKind, index);
}
