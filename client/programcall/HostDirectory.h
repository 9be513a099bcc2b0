// The component's link to the hosts: the installed transport and what each system told about
// itself. A system is described once per process (cached by its upper-cased name) until the
// cache is dropped, the transport is replaced, or the system's handle is released. Handles are
// never reused, so a stale one simply resolves to nothing.
//
// One directory per process, used from one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/programcall/HostSystem.h"
#include "client/programcall/Status.h"
#include "platform/extras/TextEdges.h"
#include "transport/HostTransport.h"

namespace programcall {

class HostDirectory {
 public:
  static HostDirectory& Instance();

  // Installs the transport (null uninstalls it) and forgets every system.
  void Install(std::unique_ptr<transport::HostTransport> transport);

  // Describes the system (once) and gives its description and the transport to call it.
  // Fails when the name is no system name, no transport is installed or the system cannot be
  // reached.
  Status Resolve(win32::WideStringView system, HostSystem* host,
                 transport::HostTransport** transport);

  // The description behind a handle; false when the handle is unknown or was released.
  bool Find(PcSystemHandle handle, HostSystem* host) const;

  // Forgets the system behind the handle; the next use describes it again.
  void Release(PcSystemHandle handle);

 private:
  HostDirectory() = default;

  std::unique_ptr<transport::HostTransport> transport_;
  std::map<std::string, HostSystem> systems_;
  std::uintptr_t lastHandle_ = 0;
};

}  // namespace programcall
