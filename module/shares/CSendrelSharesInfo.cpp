/*
 * Creates, looks up and frees the two share lists of one system. Either list can be null after a
 * failed allocation, so the destructor and the lookups test for that, and callers then see a count
 * of zero rather than an error.
 */
#include "module/shares/CSendrelSharesInfo.h"

#include <new>

#include "platform/extras/TextEdges.h"

namespace {

constexpr int kListBlockSize = 10;

// A pointer list frees its nodes but not the objects they point to, so the entries are deleted
// before the list itself.
void DeleteEntries(CSendrelSharesInfo::ShareList* list) {
  while (!list->IsEmpty()) delete list->RemoveHead();
}

}  // namespace

CSendrelSharesInfo::CSendrelSharesInfo(LPCWSTR systemName) : systemName_{} {
  // The strict comparison leaves room for the terminator: 259 characters fit, 260 do not.
  if (systemName != nullptr && win32::WideLength(systemName) < kSystemNameCapacity) {
    win32::WideCopy(systemName_, kSystemNameCapacity, systemName);
  }
  fileShares_ = new (std::nothrow) ShareList(kListBlockSize);
  printShares_ = new (std::nothrow) ShareList(kListBlockSize);
}

CSendrelSharesInfo::~CSendrelSharesInfo() {
  if (fileShares_ != nullptr) DeleteEntries(fileShares_);
  if (printShares_ != nullptr) DeleteEntries(printShares_);
  delete printShares_;
  delete fileShares_;
}

CSendrelSharesInfo::ShareList* CSendrelSharesInfo::List(int listKind) const {
  switch (listKind) {
    case kFileShares:
      return fileShares_;
    case kPrintShares:
      return printShares_;
    default:
      return nullptr;
  }
}

int CSendrelSharesInfo::GetShareCount(int listKind) {
  ShareList* list = List(listKind);
  return list == nullptr ? 0 : static_cast<int>(list->GetCount());
}

ShareData* CSendrelSharesInfo::GetShare(int listKind, int index) {
  ShareList* list = List(listKind);
  if (list == nullptr || index < 0 || index >= static_cast<int>(list->GetCount())) return nullptr;
  // FindIndex walks from the head of the list, so a lookup costs more the higher the index.
  POSITION position = list->FindIndex(index);
  return position == nullptr ? nullptr : list->GetAt(position);
}
