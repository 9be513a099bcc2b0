// The console's share commands run over a simulated host: "share ..." runs, a share shown as
// JSON, a share as the host stores it, and how many calls of a program the job log holds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "tests/e2e/shares/ConsoleOverHost.h"
#include "tests/e2e/shares/FlatJson.h"

class ShareCommandFixture : public ConsoleOverHost {
 protected:
  testsupport::ConsoleResult Share(std::vector<std::string> args) {
    args.insert(args.begin(), "share");
    return Admin(args);
  }

  flatjson::Object Show(const std::string& system, const std::string& name) {
    testsupport::ConsoleResult run = Share({"show", system, name, "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return flatjson::ParseObject(run.out);
  }

  std::optional<simhost::ShareRecord> HostShare(const std::string& system, const std::string& name) {
    std::optional<simhost::ShareRecord> share;
    EXPECT_TRUE(host_->FindShare(system, name, &share).ok());
    return share;
  }

  // How many calls of the program the system's job log holds.
  int Calls(const std::string& system, const std::string& program) {
    std::vector<simhost::JobLogEntry> entries;
    EXPECT_TRUE(host_->ReadJobLog(system, &entries).ok());
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& entry) {
      return entry.program == program;
    }));
  }
};
