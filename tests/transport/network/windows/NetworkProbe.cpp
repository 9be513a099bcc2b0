// A Windows program for the tests of the network transport under Wine. It connects to the
// endpoint once to say which protocol it agreed on and which certificate the server showed,
// then, through one NetworkTransport (which signs on first), asks the system for its release
// and CCSID, or makes the program calls it is given as files of encoded requests. The
// password comes on standard input, never on the command line, where anyone on the machine
// could read it.
//
// Usage: network-probe ENDPOINT SYSTEM USER [--pin FINGERPRINT] [--connect-timeout MS]
//                      [--reply-timeout MS] [--call REQUEST-FILE REPLY-FILE]...
// Prints "protocol: P" and "certificate: FINGERPRINT" (or "connection: TEXT" when there is no
// connection); then "release: R" and "ccsid: C", or "unreachable: TEXT"; or per call
// "call: OUTCOME" with the encoded reply written to its file; then "connections: N". Exits 0
// when everything was answered, 1 when something was not, 2 on wrong usage.
#include <fcntl.h>
#include <io.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "transport/network/NetworkTransport.h"
#include "transport/network/TlsConnection.h"
#include "transport/wire/Messages.h"

namespace {

namespace network = transport::network;

struct CallFiles {
  std::string request;
  std::string reply;
};

struct ProbeOptions {
  network::ConnectionSettings settings;
  std::string pin;
  std::vector<CallFiles> calls;
};

// The first line of standard input.
class StandardInputPassword : public network::PasswordSource {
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

// The pin given on the command line, if any; a fingerprint pinned at first use is shown.
class CommandLinePin : public network::CertificatePins {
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

std::optional<std::chrono::milliseconds> Milliseconds(const std::string& text) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return std::chrono::milliseconds(value);
}

// The options; nothing, with the reason in *problem, when they are not right.
std::optional<ProbeOptions> ParseOptions(const std::vector<std::string>& words,
                                         std::string* problem) {
  if (words.size() < 3) {
    *problem = "ENDPOINT SYSTEM USER are needed";
    return std::nullopt;
  }
  ProbeOptions options;
  std::optional<network::Endpoint> endpoint = network::ParseEndpoint(words[0], problem);
  if (!endpoint) return std::nullopt;
  options.settings.endpoint = *endpoint;
  options.settings.system = words[1];
  options.settings.user = words[2];
  for (std::size_t i = 3; i < words.size(); ++i) {
    const std::string& word = words[i];
    const std::size_t values = word == "--call" ? 2 : 1;
    if (i + values >= words.size()) {
      *problem = word + " needs " + std::to_string(values) + " value(s)";
      return std::nullopt;
    }
    std::optional<std::chrono::milliseconds> time =
        word.ends_with("-timeout") ? Milliseconds(words[i + 1]) : std::nullopt;
    if (word == "--pin") {
      options.pin = words[i + 1];
    } else if (word == "--connect-timeout" && time) {
      options.settings.connectTimeout = *time;
    } else if (word == "--reply-timeout" && time) {
      options.settings.replyTimeout = *time;
    } else if (word == "--call") {
      options.calls.push_back({words[i + 1], words[i + 2]});
    } else {
      *problem = "'" + word + " " + words[i + 1] + "' is no option";
      return std::nullopt;
    }
    i += values;
  }
  return options;
}

void ShowConnection(const network::ConnectionSettings& settings) {
  network::Fault fault;
  auto connection = network::TlsConnection::Open(
      settings.endpoint, network::Deadline(settings.connectTimeout), &fault);
  if (!connection) {
    network::FaultScene scene;
    scene.system = settings.system;
    scene.address = settings.endpoint.Text();
    scene.connectTimeout = settings.connectTimeout;
    std::cout << "connection: " << network::FaultText(fault, scene) << "\n";
    return;
  }
  std::cout << "protocol: " << connection->Protocol() << "\n"
            << "certificate: " << connection->PeerFingerprint() << "\n";
}

bool Describe(network::NetworkTransport& transport, const std::string& system) {
  transport::SystemDescription description = transport.Describe(system);
  if (!description.reachable) {
    std::cout << "unreachable: " << description.failureText << "\n";
    return false;
  }
  std::cout << "release: " << description.release << "\n"
            << "ccsid: " << description.ccsid << "\n";
  return true;
}

// Makes the call the request file holds and writes the encoded reply to the reply file.
bool Call(network::NetworkTransport& transport, const CallFiles& files) {
  std::ifstream in(files.request, std::ios::binary);
  const transport::Bytes payload{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
  transport::wire::Decoded<transport::CallRequest> request =
      transport::wire::DecodeCallRequest(payload);
  if (!in.good() && !in.eof()) request.error = "cannot read " + files.request;
  if (!request.ok()) {
    std::cout << "call: bad request (" << request.error << ")\n";
    return false;
  }
  const transport::CallReply reply = transport.Call(*request.value);
  const transport::Bytes encoded = transport::wire::EncodeCallReply(reply);
  std::ofstream out(files.reply, std::ios::binary);
  out.write(reinterpret_cast<const char*>(encoded.data()),
            static_cast<std::streamsize>(encoded.size()));
  std::cout << "call: " << transport::OutcomeName(reply.status) << "\n";
  if (reply.status == transport::CallReply::Status::Unreachable) {
    std::cout << "unreachable: " << reply.failureText << "\n";
  }
  return out.good() && reply.status != transport::CallReply::Status::Unreachable;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines end in "\n" alone, as the Linux side reads them.
  _setmode(_fileno(stdout), _O_BINARY);
  std::string problem;
  std::optional<ProbeOptions> options =
      ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &problem);
  if (!options) {
    std::cerr << "network-probe: " << problem << "\n";
    return 2;
  }
  ShowConnection(options->settings);

  CommandLinePin pins(options->pin);
  StandardInputPassword passwords;
  network::NetworkTransport transport(options->settings, pins, passwords);
  bool answered = true;
  if (options->calls.empty()) answered = Describe(transport, options->settings.system);
  for (const CallFiles& files : options->calls) answered = Call(transport, files) && answered;
  std::cout << "connections: " << transport.connectionsMade() << "\n";
  return answered ? 0 : 1;
}
