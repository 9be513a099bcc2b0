// A fresh simulated host with what the share and session program tests read back: the
// system's whole share list as "QSYS/QZLSOLST" gives it (to show that a refused request
// changed nothing, byte for byte), one listed share, the last job log entry, and a check
// of a refusal's message id and substitution data.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/simhost/HostFixture.h"
#include "tests/simhost/ShareCalls.h"

class ShareProgramFixture : public HostFixture {
 protected:
  transport::CallReply Call(const transport::CallRequest& request) {
    return transport_.Call(request);
  }

  // The entries of every share of the system, in ZLSL0101 (ZLSL0100 below 040400).
  hostbytes::Bytes Listing(const std::string& system) {
    simhost::SystemInfo info;
    EXPECT_TRUE(host_->FindSystem(system, &info).ok());
    bool extended = info.release >= simhost::kRelease040400;
    std::size_t parameters = info.release >= simhost::kRelease050100 ? 8 : extended ? 7 : 6;
    transport::CallReply reply = List(hostbytes::ListCall()
                                          .System(system)
                                          .Format(extended ? "ZLSL0101" : "ZLSL0100")
                                          .ReceiverLength(200 * 6222)
                                          .Parameters(parameters));
    EXPECT_EQ(reply.status, transport::CallReply::Status::Completed) << reply.failureText;
    return reply.outputs.empty() ? hostbytes::Bytes() : reply.outputs[0];
  }

  // The share as ZLSL0101 lists it on a system from 050100, or nothing when it is not listed.
  std::optional<hostbytes::ShareEntryView> Listed(const std::string& system,
                                                  const std::string& share) {
    transport::CallReply reply = List(hostbytes::ListCall()
                                          .System(system)
                                          .Format("ZLSL0101")
                                          .Qualifier(share)
                                          .ReceiverLength(6222));
    EXPECT_EQ(reply.status, transport::CallReply::Status::Completed) << reply.failureText;
    if (reply.outputs.empty()) return std::nullopt;
    auto entries = hostbytes::ParseShareEntries(reply.outputs[0], true, true);
    if (entries.empty()) return std::nullopt;
    return entries.front();
  }

  simhost::JobLogEntry LastLogEntry(const std::string& system) {
    std::vector<simhost::JobLogEntry> entries;
    EXPECT_TRUE(host_->ReadJobLog(system, &entries).ok());
    return entries.empty() ? simhost::JobLogEntry() : entries.back();
  }

  std::vector<simhost::Session> Sessions(const std::string& system) {
    std::vector<simhost::Session> sessions;
    EXPECT_TRUE(host_->ReadSessions(system, &sessions).ok());
    return sessions;
  }

  std::vector<std::string> StoredExtensions(const std::string& system, const std::string& share) {
    std::vector<std::string> extensions;
    simhost::Status status = host_->ReadShareExtensions(system, share, &extensions);
    EXPECT_TRUE(status.ok()) << status.message();
    return extensions;
  }

  void StopFileServer(const std::string& system) {
    ASSERT_TRUE(host_->SetFileServerRunning(system, false).ok());
  }
};

// The reply failed with exactly one message of that id and substitution data.
inline void ExpectRefusal(const transport::CallReply& reply, const std::string& id,
                          const hostbytes::Bytes& substitution) {
  ASSERT_EQ(reply.status, transport::CallReply::Status::Failed) << reply.failureText;
  ASSERT_EQ(reply.messages.size(), 1u);
  EXPECT_EQ(reply.messages[0].id, id);
  EXPECT_EQ(reply.messages[0].substitution, substitution);
}
