/*
 * Runs the probe program and sorts its printed lines by key, and builds a Linux transport for the
 * same address, system and user so that a test can compare the two. A call travels through files:
 * CallOptions encodes the request into the home and names the request and reply files to the
 * probe, and ReplyOnWindows decodes the reply once the run is over. A test sets address_ before
 * RunOnWindows, OnLinux or FingerprintOnLinux, since they read it at the moment of the call.
 */
#include "tests/transport/network/windows/WineProbe.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/ConsoleRun.h"
#include "tests/support/network/MemoryCredentials.h"
#include "transport/network/TlsConnection.h"
#include "transport/wire/Messages.h"

namespace winnet {
namespace {

// Splits at the first ": " only, so a value may hold that mark itself. A repeated key keeps its
// values in order: two lines "call: completed" give {"completed", "completed"}. A line without the
// mark stays in out alone.
ProbeRun Parse(const testsupport::ConsoleResult& result) {
  ProbeRun run{result.exitCode, {}, result.out, result.err};
  std::istringstream out(result.out);
  for (std::string line; std::getline(out, line);) {
    if (const std::size_t colon = line.find(": "); colon != std::string::npos) {
      run.lines[line.substr(0, colon)].push_back(line.substr(colon + 2));
    }
  }
  return run;
}

// EXPECT and not ASSERT, because gtest's ASSERT cannot be used in a function that returns a value.
// A bad address marks the test failed and the caller goes on with a default endpoint.
transport::network::Endpoint EndpointOf(const std::string& address) {
  std::string problem;
  std::optional<transport::network::Endpoint> endpoint =
      transport::network::ParseEndpoint(address, &problem);
  EXPECT_TRUE(endpoint) << problem;
  return endpoint.value_or(transport::network::Endpoint{});
}

}  // namespace

std::string ProbeRun::operator[](const std::string& key) const {
  auto found = lines.find(key);
  // front() always has a value to give: Parse makes a key only together with its first value.
  return found == lines.end() ? std::string() : found->second.front();
}

std::vector<std::string> ProbeRun::All(const std::string& key) const {
  auto found = lines.find(key);
  return found == lines.end() ? std::vector<std::string>() : found->second;
}

// Without " (" find gives npos, and substr then keeps the whole text.
std::string WithoutReason(const std::string& text) { return text.substr(0, text.find(" (")); }

// The Linux transport and what it borrows, made again for each OnLinux.
struct WineProbeTest::LinuxSide {
  LinuxSide(transport::network::ConnectionSettings settings, std::string pin,
            std::string password)
      : passwords(std::move(password)), transport(std::move(settings), pins, passwords) {
    if (!pin.empty()) pins.pins[kSystem] = std::move(pin);
  }

  // The transport is built from pins and passwords, so both are declared before it and outlive it
  // on destruction.
  testsupport::MemoryPins pins;
  testsupport::CountingPassword passwords;
  transport::network::NetworkTransport transport;
};

// Defined here, where LinuxSide is complete, as the unique_ptr to it needs.
WineProbeTest::WineProbeTest() = default;

WineProbeTest::~WineProbeTest() = default;

ProbeRun WineProbeTest::RunOnWindows(const std::vector<std::string>& options,
                                     const std::string& password) {
  std::vector<std::string> arguments{address_, kSystem, kUser};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return Parse(testsupport::RunWindowsProgram("network-probe.exe", arguments, password + "\n"));
}

transport::network::NetworkTransport& WineProbeTest::OnLinux(
    const std::string& pin, const std::string& password, std::chrono::milliseconds connectTimeout,
    std::chrono::milliseconds replyTimeout) {
  transport::network::ConnectionSettings settings;
  settings.system = kSystem;
  settings.endpoint = EndpointOf(address_);
  settings.user = kUser;
  settings.connectTimeout = connectTimeout;
  settings.replyTimeout = replyTimeout;
  // This destroys the previous LinuxSide, so a reference from an earlier OnLinux must not be used
  // afterwards.
  onLinux_ = std::make_unique<LinuxSide>(std::move(settings), pin, password);
  return onLinux_->transport;
}

std::string WineProbeTest::FingerprintOnLinux() {
  transport::network::Fault fault;
  auto connection = transport::network::TlsConnection::Open(
      EndpointOf(address_), transport::network::Deadline(std::chrono::seconds(5)), &fault);
  EXPECT_TRUE(connection) << fault.detail;
  return connection ? connection->PeerFingerprint() : std::string();
}

// Calls of one run need different names, or the later request overwrites the earlier one's file.
std::vector<std::string> WineProbeTest::CallOptions(const transport::CallRequest& request,
                                                    const std::string& name) {
  const std::filesystem::path requestFile = home_.path() / (name + ".request");
  const transport::Bytes payload = transport::wire::EncodeCallRequest(request);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // probe starts.
  std::ofstream(requestFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(payload.data()),
             static_cast<std::streamsize>(payload.size()));
  // Wine shows the Linux root as drive Z:.
  return {"--call", "Z:" + requestFile.string(), "Z:" + ReplyFile(name).string()};
}

std::filesystem::path WineProbeTest::ReplyFile(const std::string& name) const {
  return home_.path() / (name + ".reply");
}

transport::CallReply WineProbeTest::ReplyOnWindows(const std::string& name) {
  std::ifstream in(ReplyFile(name), std::ios::binary);
  // A reply file that cannot be opened reads as no bytes, and the decoder judges that.
  const transport::Bytes payload{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
  transport::wire::Decoded<transport::CallReply> reply = transport::wire::DecodeCallReply(payload);
  EXPECT_TRUE(reply.ok()) << name << ": " << reply.error;
  return reply.ok() ? *reply.value : transport::CallReply{};
}

}  // namespace winnet
