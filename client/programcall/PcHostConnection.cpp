/*
 * Hands ownership of the process's host transport to the shared host directory.
 */
#include "client/programcall/PcHostConnection.h"

#include "client/programcall/HostDirectory.h"

void PcSetHostTransport(std::unique_ptr<transport::HostTransport> transport) {
  programcall::HostDirectory::Instance().Install(std::move(transport));
}
