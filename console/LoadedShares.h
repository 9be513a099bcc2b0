// A share set of one system, got from the module and freed through it when this object goes.
#pragma once

#include <iosfwd>
#include <string>

#include "console/ConsoleSession.h"
#include "console/ModuleEntryPoints.h"
#include "console/TracedExport.h"

class LoadedShares {
 public:
  LoadedShares(ConsoleSession& session, const std::string& system);
  ~LoadedShares();
  LoadedShares(const LoadedShares&) = delete;
  LoadedShares& operator=(const LoadedShares&) = delete;

  // True when the module loaded both lists; otherwise the reason, as the program-call
  // component noted it, went to err.
  bool Load(std::ostream& err);

  int Count(int listKind) const;
  const ShareData* Share(int listKind, int index) const;
  CSendrelSharesInfo* Info() const { return info_; }

 private:
  ConsoleSession& session_;
  std::string system_;
  CSendrelSharesInfo* info_ = nullptr;
  TracedExport<entrypoints::GetShareCountFn> getShareCount_;
  TracedExport<entrypoints::GetShareFn> getShare_;
  TracedExport<entrypoints::DeallocateSendrelSharesInfoFn> deallocate_;
};
