// "address CHECK ARG...": runs one address check and prints its result on one line.
// "address --batch": reads standard input, each line a CHECK and its arguments separated by
// single TAB characters (taken exactly as written, blanks included), and prints exactly one
// line per input line, in order. An unknown check or a wrong number of arguments prints
// "error: " and the reason on its line, and the exit status becomes 2; a batch run goes on.
#include <array>
#include <charconv>
#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/Command.h"
#include "module/address/CZLSBaseTCPIPAddressRange.h"
#include "module/address/CZLSBaseTCPIPSubnetAddress.h"
#include "module/address/CZLSBaseTCPIPSubnetMask.h"
#include "module/address/CZLSValidIpAddr.h"
#include "platform/afx/CString.h"
#include "platform/extras/TerminalText.h"

namespace {

using STAT = CZLSBaseTCPAddress::STAT;
using Arguments = std::span<const CString>;

// One output line, or the reason the check could not run.
struct Outcome {
  // The text without its line end; RunAddress and RunBatch add the newline, so a check must not
  // put one here itself.
  std::string line;
  // Set only by Failure. A check that ran and answered "false" or a STAT other than STAT_VALID has
  // not failed, so the exit status stays kExitOk for it.
  bool failed = false;
};

Outcome Line(std::string line) { return {std::move(line), false}; }
Outcome Failure(std::string reason) { return {"error: " + std::move(reason), true}; }

// Prints the number and then its name, so a stat of 2 gives "2 STAT_TOO_MANY_PARTS". kNames is
// indexed by that number, so its entries must stay in the numeric order of STAT.
Outcome StatLine(STAT stat) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "STAT_VALID",        "STAT_OUT_OF_RANGE",        "STAT_TOO_MANY_PARTS",     "STAT_TOO_FEW_PARTS",
      "STAT_BAD_SYNTAX",   "STAT_MASK_NOT_CONTIGUOUS", "STAT_MASK_EMPTY_OR_FULL", "STAT_LOW_BIT_SET",
  };
  std::string line = std::to_string(static_cast<int>(stat));
  // The cast turns a negative number into a huge one, so this one comparison covers both ends of
  // the table. A stat without a name prints as its number alone.
  if (static_cast<std::size_t>(stat) < kNames.size()) line.append(" ").append(kNames[stat]);
  return Line(std::move(line));
}

Outcome BoolLine(bool value) { return Line(value ? "true" : "false"); }

// Builds the range just as given: neither end is checked here, nor their order. That is left to
// the method the caller invokes on the result.
CZLSBaseTCPIPAddressRange RangeOf(const CString& first, const CString& last) {
  return CZLSBaseTCPIPAddressRange(CZLSBaseTCPIPAddress(first), CZLSBaseTCPIPAddress(last));
}

Outcome Dotted(Arguments a) { return StatLine(CZLSBaseTCPAddress(a[0]).validate()); }
Outcome Ip4(Arguments a) { return StatLine(CZLSBaseTCPIPAddress(a[0]).validate_ip4(false)); }
Outcome Ip4Multicast(Arguments a) { return StatLine(CZLSBaseTCPIPAddress(a[0]).validate_ip4(true)); }
Outcome Ip6(Arguments a) { return StatLine(CZLSValidIpAddr(a[0]).validate_ip6()); }
Outcome Mask(Arguments a) { return StatLine(CZLSBaseTCPIPSubnetMask(a[0]).validate_mask(false)); }
Outcome MaskAllOnes(Arguments a) { return StatLine(CZLSBaseTCPIPSubnetMask(a[0]).validate_mask(true)); }
Outcome Subnet(Arguments a) { return StatLine(CZLSBaseTCPIPSubnetAddress(a[0]).validate()); }
// Prints the bare number that validate_range returns, without the name that StatLine would add.
Outcome Range(Arguments a) { return Line(std::to_string(RangeOf(a[0], a[1]).validate_range())); }

// Prints both ends with a blank between them, or "false" when the mask yields no range for the
// subnet. That "false" is an answer and not a Failure. SubnetOfRange follows the same pattern.
Outcome HostRange(Arguments a) {
  CZLSBaseTCPIPAddressRange range;
  if (!CZLSBaseTCPIPSubnetMask(a[0]).host_range(CZLSBaseTCPIPSubnetAddress(a[1]), range)) return BoolLine(false);
  return Line(range.first.ToUtf8() + " " + range.last.ToUtf8());
}

Outcome SubnetOfRange(Arguments a) {
  CZLSBaseTCPIPSubnetAddress subnet;
  if (!CZLSBaseTCPIPSubnetMask(a[0]).subnet_of_range(RangeOf(a[1], a[2]), subnet)) return BoolLine(false);
  return Line(subnet.ToUtf8());
}

Outcome Fits(Arguments a) {
  return BoolLine(CZLSBaseTCPIPSubnetMask(a[0]).fits(CZLSBaseTCPIPSubnetAddress(a[1])));
}

Outcome SameSubnet(Arguments a) { return BoolLine(CZLSBaseTCPIPSubnetMask(a[0]).same_subnet(RangeOf(a[1], a[2]))); }

Outcome Contains(Arguments a) { return BoolLine(RangeOf(a[0], a[1]).contains(CZLSBaseTCPIPAddress(a[2]))); }

Outcome ToUint32(Arguments a) { return Line(std::to_string(CZLSBaseTCPAddress(a[0]).as_uint32())); }

Outcome FromUint32(Arguments a) {
  // Only plain decimal digits: from_chars takes no sign or blank, and nothing may follow.
  std::string text = a[0].ToUtf8();
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: "4294967296" sets error because it overflows 32 bits, while "12x"
  // parses as 12 without an error but leaves end short of the text's end. An empty text sets error
  // too.
  if (error != std::errc() || end != text.data() + text.size()) {
    return Failure("from-uint32: N must be a decimal in 0..4294967295, not '" + text + "'");
  }
  CZLSBaseTCPAddress address;
  address.set_from_uint32(value);
  return Line(address.ToUtf8());
}

struct Check {
  std::string_view name;
  std::string_view arguments;  // for the error message: "TEXT", "MASK SUBNET"
  // Must equal the number of words in `arguments` and cover the highest index that `run` reads:
  // the span's operator[] does no bounds check in ordinary builds, and RunCheck's comparison with
  // this count is what keeps a[2] within the arguments.
  std::size_t count;
  Outcome (*run)(Arguments);
};

// A new check needs a function above and a row here; lookup, argument count and error texts all
// follow from the row. The order of rows is the order in which CheckNames lists them.
constexpr auto kChecks = std::to_array<Check>({
    {"dotted", "TEXT", 1, &Dotted},
    {"ip4", "TEXT", 1, &Ip4},
    {"ip4-multicast", "TEXT", 1, &Ip4Multicast},
    {"ip6", "TEXT", 1, &Ip6},
    {"mask", "TEXT", 1, &Mask},
    {"mask-all-ones", "TEXT", 1, &MaskAllOnes},
    {"subnet", "TEXT", 1, &Subnet},
    {"range", "FIRST LAST", 2, &Range},
    {"host-range", "MASK SUBNET", 2, &HostRange},
    {"subnet-of-range", "MASK FIRST LAST", 3, &SubnetOfRange},
    {"fits", "MASK SUBNET", 2, &Fits},
    {"same-subnet", "MASK FIRST LAST", 3, &SameSubnet},
    {"contains", "FIRST LAST ADDRESS", 3, &Contains},
    {"to-uint32", "TEXT", 1, &ToUint32},
    {"from-uint32", "N", 1, &FromUint32},
});

// The match is exact and case-sensitive. The pointer leads into the static table, so it stays
// valid; null means no such check.
const Check* FindCheck(std::string_view name) {
  for (const Check& check : kChecks) {
    if (check.name == name) return &check;
  }
  return nullptr;
}

std::string CheckNames() {
  std::string names;
  for (const Check& check : kChecks) {
    if (!names.empty()) names += ", ";
    names += check.name;
  }
  return names;
}

// Runs the check named by words[0] on the remaining words.
Outcome RunCheck(std::span<const std::string> words) {
  // Without words the name is empty and matches no row, so the function returns before the
  // subtraction below could wrap around.
  std::string_view name = words.empty() ? std::string_view() : std::string_view(words[0]);
  const Check* check = FindCheck(name);
  if (check == nullptr) {
    return Failure("unknown check '" + win32::TerminalText(name) + "' (checks: " + CheckNames() +
                   ")");
  }
  std::size_t given = words.size() - 1;
  if (given != check->count) {
    // For "range" with one argument the line reads "error: range takes FIRST LAST, got 1
    // argument".
    return Failure(std::string(check->name) + " takes " + std::string(check->arguments) + ", got " +
                   std::to_string(given) + (given == 1 ? " argument" : " arguments"));
  }
  std::vector<CString> arguments;
  arguments.reserve(given);
  for (std::size_t i = 1; i < words.size(); ++i) arguments.push_back(CString::FromUtf8(words[i]));
  // The vector converts to a span that views it, so the arguments live just until `run` returns;
  // the Outcome owns its text and does not refer to them.
  return check->run(arguments);
}

// Splits a batch line at every TAB; nothing else separates, and nothing is trimmed.
void SplitAtTabs(const std::string& line, std::vector<std::string>& words) {
  // RunBatch passes the same vector for each line, so the words of the line before must go first.
  words.clear();
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    words.emplace_back(line, start, tab - start);
  }
  // The rest after the last TAB is a word even when empty: "fits", TAB, "A", TAB gives three
  // words, the last one empty, and so two arguments. An empty line gives one empty word, which
  // RunCheck answers with an error line, keeping output and input lines in step.
  words.emplace_back(line, start);
}

int RunBatch(CommandContext& context) {
  bool anyFailed = false;
  std::string line;
  std::vector<std::string> words;
  while (std::getline(context.in, line)) {
    SplitAtTabs(line, words);
    Outcome outcome = RunCheck(words);
    // Remembers a failure from any line, as a later success must not reset the exit status.
    anyFailed = anyFailed || outcome.failed;
    context.out << outcome.line << '\n';
  }
  context.out.flush();
  return anyFailed ? kExitUsage : kExitOk;
}

// RunAddress needs the command for its usage errors, and the command needs the address of
// RunAddress. The declaration breaks that circle; `extern` is required because a const object
// cannot otherwise be declared without its value.
extern const Command kAddressCommand;

int RunAddress(CommandContext& context) {
  if (context.args.empty()) return UsageError(context, kAddressCommand, "a check is missing");
  if (context.args[0] == "--batch") {
    if (context.args.size() != 1) return UsageError(context, kAddressCommand, "--batch takes no arguments");
    return RunBatch(context);
  }
  Outcome outcome = RunCheck(context.args);
  context.out << outcome.line << '\n';
  return outcome.failed ? kExitUsage : kExitOk;
}

const Command kAddressCommand{"address", "address CHECK ARG...\naddress --batch",
                              "check IPv4 and IPv6 addresses, subnet masks, subnets and ranges", &RunAddress};
// Stays below kAddressCommand: objects of one source file are initialized in the order of their
// definitions, so the registrar receives a finished command.
const CommandRegistrar addressRegistrar{kAddressCommand};

}  // namespace
