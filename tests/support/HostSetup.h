// Setting up the simulated host for a test: each helper fails the current test when the host
// refuses, naming why, so fixtures and tests read as one line per step.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"

namespace testsupport {

inline void AddSystem(simhost::SimulatedHost& host, const std::string& name,
                      const std::string& release, int ccsid = 37) {
  simhost::Status status = host.AddSystem(name, release, ccsid);
  ASSERT_TRUE(status.ok()) << status.message();
}

inline void AddShare(simhost::SimulatedHost& host, const std::string& system,
                     const simhost::ShareRecord& share) {
  simhost::Status status = host.AddShare(system, share);
  ASSERT_TRUE(status.ok()) << status.message();
}

inline void SetServer(simhost::SimulatedHost& host, const std::string& system,
                      const simhost::ServerInformationChange& change) {
  simhost::Status status = host.SetServerInformation(system, change);
  ASSERT_TRUE(status.ok()) << status.message();
}

// A new system whose server answers with these server-information values.
inline void AddServer(simhost::SimulatedHost& host, const std::string& system,
                      const std::string& release, const std::string& serverName,
                      bool reachedBySystemName, const std::string& authentication) {
  AddSystem(host, system, release);
  simhost::ServerInformationChange change;
  change.serverName = serverName;
  change.reachedBySystemName = reachedBySystemName;
  change.networkAuthentication = authentication;
  SetServer(host, system, change);
}

// The system's shares in the host's order: file shares, then print shares, each by name.
inline std::vector<simhost::ShareRecord> HostShares(simhost::SimulatedHost& host,
                                                    const std::string& system) {
  std::vector<simhost::ShareRecord> shares;
  simhost::Status status = host.ReadShares(system, &shares);
  EXPECT_TRUE(status.ok()) << status.message();
  return shares;
}

}  // namespace testsupport
