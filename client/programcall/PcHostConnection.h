// How the component reaches hosts: a transport installed once by the process (the console
// installs the in-process simulated host, tests their own). Without one, every call fails with
// a kind-3 error record saying that no host connection is configured.
#pragma once

#include <memory>

#include "transport/HostTransport.h"

// Installs the transport for every later call and forgets what was known of the systems;
// null uninstalls it.
void PcSetHostTransport(std::unique_ptr<transport::HostTransport> transport);
