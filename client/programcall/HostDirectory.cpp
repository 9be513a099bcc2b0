/*
 * Caches what each host said about itself and gives every cached system an opaque handle. Resolve
 * is the way in: it checks the name, looks it up in the cache and asks the installed transport
 * only on a miss, so it can succeed only after Install was given a transport. Find and Release go
 * the other way, scanning the cache for the entry that carries a handle.
 */
#include "client/programcall/HostDirectory.h"

#include "client/programcall/PcSystemName.h"

namespace programcall {

HostDirectory& HostDirectory::Instance() {
  static HostDirectory directory;
  return directory;
}

// Replacing the transport destroys the old one, so transport pointers from earlier Resolve calls
// must no longer be used. lastHandle_ is not reset, which keeps handles of forgotten systems from
// matching new ones.
void HostDirectory::Install(std::unique_ptr<transport::HostTransport> transport) {
  systems_.clear();
  transport_ = std::move(transport);
}

// Either output may be null, and both are written only on success.
Status HostDirectory::Resolve(win32::WideStringView system, HostSystem* host,
                              transport::HostTransport** transport) {
  if (const std::string problem = SystemNameProblem(system); !problem.empty()) {
    return Status::Error(PC_FAILURE_REQUEST, "No host can be reached by that name: " + problem + ".");
  }
  if (!transport_) return Status::Error(PC_FAILURE_UNREACHABLE, "No host connection is configured.");
  // The cache key is upper-cased, but the host is described by the name as the caller spelled it.
  // "Sys1" and "SYS1" therefore share one entry.
  const std::string name = UpperCasedSystem(system);
  auto known = systems_.find(name);
  if (known == systems_.end()) {
    const transport::SystemDescription description =
        transport_->Describe(win32::Utf16ToUtf8(system));
    // Nothing is cached for an unreachable system, so the next call asks again.
    if (!description.reachable) {
      return Status::Error(PC_FAILURE_UNREACHABLE, !description.failureText.empty()
                                                       ? description.failureText
                                                       : "The system " + name + " cannot be reached.");
    }
    HostSystem described;
    described.name = name;
    described.release = ReleaseNumber(description.release);
    // A release that parses to 0 leaves the text empty, so text and number are either both known
    // or both unknown.
    if (described.release != 0) described.releaseText = description.release;
    described.ccsid = description.ccsid;
    // Incrementing first makes the first handle 1, so a cached system never has the null handle.
    // The value is a counter, not an address.
    described.handle = reinterpret_cast<PcSystemHandle>(++lastHandle_);
    known = systems_.emplace(name, std::move(described)).first;
  }
  if (host != nullptr) *host = known->second;
  if (transport != nullptr) *transport = transport_.get();
  return Status();
}

bool HostDirectory::Find(PcSystemHandle handle, HostSystem* host) const {
  if (handle == nullptr) return false;
  for (const auto& [name, system] : systems_) {
    if (system.handle != handle) continue;
    if (host != nullptr) *host = system;
    return true;
  }
  return false;
}

void HostDirectory::Release(PcSystemHandle handle) {
  for (auto entry = systems_.begin(); entry != systems_.end(); ++entry) {
    if (entry->second.handle == handle) {
      // Erasing invalidates the iterator, so the loop must end here.
      systems_.erase(entry);
      return;
    }
  }
}

}  // namespace programcall
