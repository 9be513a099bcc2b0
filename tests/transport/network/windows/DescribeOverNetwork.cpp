// A Windows program for the tests of the network transport under Wine. It connects to the
// endpoint once to say which protocol it agreed on and which certificate the server showed,
// then asks the system for its release and CCSID through NetworkTransport, which signs on
// first, and prints the outcome. The password comes on standard input, never on the command
// line, where other users of the machine could read it.
//
// Usage: describe-over-network ENDPOINT SYSTEM USER [PIN]
// Prints "protocol: P" and "certificate: FINGERPRINT" (or "connection: TEXT" when there is no
// connection), then "release: R" and "ccsid: C", or "unreachable: TEXT". Exits 0 when the system
// answered, 1 when it did not, 2 on wrong usage.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "transport/network/NetworkTransport.h"
#include "transport/network/TlsConnection.h"

namespace {

using transport::network::CertificatePins;
using transport::network::PasswordSource;

// The pin given on the command line, if any; a fingerprint pinned at first use is only shown.
class CommandLinePin : public CertificatePins {
 public:
  explicit CommandLinePin(std::string pin) : pin_(std::move(pin)) {}
  std::string Pinned(const std::string&) override { return pin_; }
  std::optional<std::string> Pin(const std::string&, const std::string& fingerprint) override {
    std::cout << "pinned: " << fingerprint << "\n";
    pin_ = fingerprint;
    return std::nullopt;
  }

 private:
  std::string pin_;
};

// The first line of standard input.
class StandardInputPassword : public PasswordSource {
 public:
  std::optional<std::string> Password(const std::string&, const std::string&,
                                      std::string* problem) override {
    std::string line;
    if (!std::getline(std::cin, line)) {
      *problem = "no password on standard input";
      return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
};

void ShowConnection(const transport::network::ConnectionSettings& settings) {
  transport::network::Fault fault;
  auto connection = transport::network::TlsConnection::Open(
      settings.endpoint, transport::network::Deadline(settings.connectTimeout), &fault);
  if (!connection) {
    transport::network::FaultScene scene;
    scene.system = settings.system;
    scene.address = settings.endpoint.Text();
    scene.connectTimeout = settings.connectTimeout;
    std::cout << "connection: " << transport::network::FaultText(fault, scene) << "\n";
    return;
  }
  std::cout << "protocol: " << connection->Protocol() << "\n"
            << "certificate: " << connection->PeerFingerprint() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Lines end in "\n" alone, as the Linux side reads them.
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 4 || argc > 5) {
    std::cerr << "usage: describe-over-network ENDPOINT SYSTEM USER [PIN]\n";
    return 2;
  }
  std::string problem;
  std::optional<transport::network::Endpoint> endpoint =
      transport::network::ParseEndpoint(argv[1], &problem);
  if (!endpoint) {
    std::cerr << problem << "\n";
    return 2;
  }
  transport::network::ConnectionSettings settings;
  settings.system = argv[2];
  settings.endpoint = *endpoint;
  settings.user = argv[3];
  ShowConnection(settings);

  CommandLinePin pins(argc == 5 ? argv[4] : "");
  StandardInputPassword passwords;
  transport::network::NetworkTransport network(settings, pins, passwords);
  transport::SystemDescription description = network.Describe(settings.system);
  if (!description.reachable) {
    std::cout << "unreachable: " << description.failureText << "\n";
    return 1;
  }
  std::cout << "release: " << description.release << "\n"
            << "ccsid: " << description.ccsid << "\n";
  return 0;
}
