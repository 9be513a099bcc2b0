// Running the Windows build's network-probe.exe under Wine from a Linux test, and the Linux
// transport to compare it with: the fixture of the tests of the network transport on Windows.
//
// Every test runs in a Wine prefix and a fresh SENDREL_HOME of its own; the probe reaches the server at address_, and OnLinux makes
// the Linux transport to the same address with the same settings.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"
#include "tests/support/wine/WinePrefix.h"
#include "transport/HostTransport.h"
#include "transport/network/NetworkTransport.h"

namespace winnet {

inline constexpr const char* kSystem = "DEMO";
inline constexpr const char* kUser = "tester";
inline constexpr const char* kPassword = "right horse";

// What the probe printed: its "key: value" lines in order, and its exit code.
struct ProbeRun {
  int exitCode = -1;
  std::map<std::string, std::vector<std::string>> lines;
  std::string out;
  std::string err;

  // The first value of the key; empty when it printed none.
  std::string operator[](const std::string& key) const;
  std::vector<std::string> All(const std::string& key) const;
};

// The words of a fault text up to the system's own reason in parentheses, which Linux and
// Windows word each their own way.
std::string WithoutReason(const std::string& text);

class WineProbeTest : public testing::Test {
 protected:
  WineProbeTest();
  ~WineProbeTest() override;

  // The probe at address_ with the options, signing on with the password.
  ProbeRun RunOnWindows(const std::vector<std::string>& options, const std::string& password);

  // The Linux transport to address_, with the pin and password given.
  transport::network::NetworkTransport& OnLinux(
      const std::string& pin, const std::string& password,
      std::chrono::milliseconds connectTimeout = std::chrono::seconds(5),
      std::chrono::milliseconds replyTimeout = std::chrono::seconds(30));

  // The fingerprint the Linux TLS connection computes for the certificate at address_.
  std::string FingerprintOnLinux();

  // The probe options that make the call and write its reply to a file of the home under the
  // name; ReplyOnWindows reads that reply after the run.
  std::vector<std::string> CallOptions(const transport::CallRequest& request,
                                       const std::string& name);
  transport::CallReply ReplyOnWindows(const std::string& name);

  std::string address_;

 private:
  struct LinuxSide;

  std::filesystem::path ReplyFile(const std::string& name) const;

  testsupport::TempHome home_;
  testsupport::WinePrefix prefix_;
  std::unique_ptr<LinuxSide> onLinux_;
};

}  // namespace winnet
