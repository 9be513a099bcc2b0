// address_batch: the console's "address --batch" over any standard input, run in process
// through the console's own command table. Whatever the lines hold, every input line gives
// exactly one output line, a line the console could not run says "error: " and the reason, and
// the exit status is 2 exactly when some line did.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/CommandRegistry.h"
#include "console/ConsoleSession.h"
#include "fuzz/support/FuzzHome.h"
#include "fuzz/support/Invariant.h"

namespace {

using fuzzing::Require;

// A console session as sendrel-admin holds one for the run, in a private home.
struct Console {
  fuzzing::FuzzHome home;
  std::ostringstream sessionErrors;
  ConsoleSession session{sessionErrors};
};

// The lines std::getline reads from the text.
std::size_t LinesOf(std::string_view text) {
  std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Console console;
  static const Command* address = CommandRegistry::Instance().Find("address");
  Require(address != nullptr, "the console has the address command");

  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> args = {"--batch"};
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context{args, in, out, err, console.session};
  const int status = address->run(context);

  const std::string output = out.str();
  Require(LinesOf(output) == LinesOf(input) && (output.empty() || output.back() == '\n'),
          "one output line for every input line");
  bool anyError = false;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    Require(!line.empty(), "no output line is empty");
    anyError = anyError || line.starts_with("error: ");
  }
  Require(status == (anyError ? kExitUsage : kExitOk), "exit 2 exactly when a line failed");
  return 0;
}
