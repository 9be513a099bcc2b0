// The console's address command, run as the real sendrel-admin program: one check from the
// command line, and batch mode over standard input with its exact one-line-per-input output,
// error lines, blanks kept as written, the exit status, and a 100,000-line run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/AddressBatch.h"
#include "tests/support/ConsoleRun.h"

namespace {

using RunResult = testsupport::ConsoleResult;

// Runs sendrel-admin with args and standard input from input.
RunResult RunAdmin(const std::vector<std::string>& args, const std::string& input) {
  return testsupport::RunProgram(SENDREL_ADMIN, args, input);
}

TEST(AddressCommand, RunsOneCheckFromTheCommandLine) {
  RunResult range = RunAdmin({"address", "range", "10.0.0.5", "10.0.0.1"}, "");
  EXPECT_EQ(range.exitCode, 0);
  EXPECT_EQ(range.out, "3\n");

  RunResult mask = RunAdmin({"address", "mask", "255.255.0.255"}, "");
  EXPECT_EQ(mask.exitCode, 0);
  EXPECT_EQ(mask.out, "5 STAT_MASK_NOT_CONTIGUOUS\n");

  RunResult wrong = RunAdmin({"address", "fits", "255.255.255.0"}, "");
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(wrong.out, "error: fits takes MASK SUBNET, got 1 argument\n");

  RunResult none = RunAdmin({"address"}, "");
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_NE(none.err.find("usage: sendrel-admin address CHECK ARG..."), std::string::npos) << none.err;
}

TEST(AddressCommand, BatchPrintsOneLinePerInputLineAndGoesOnAfterErrors) {
  const std::string input =
      "ip4\t192.168.1.10\n"
      "ip6\tfe80::1\n"
      "\n"                                    // an empty line in the middle is an error line
      "ip4\t 10.0.0.1\n"                      // the blank belongs to the text
      "dotted\t1.2.3.4 \n"
      "contains\t10.0.0.1\t10.0.0.9\t10.0.0.5\n"
      "host-range\t255.255.255.0\t192.168.1.0\n"
      "host-range\t255.255.255.0\t192.168.1.1\n"
      "fits\t255.255.255.0\n"
      "ip4 10.0.0.1\n"                        // a blank does not separate arguments
      "subnet-of-range\t255.255.255.0\t10.1.2.3\t10.1.2.200\n"
      "to-uint32\t192.168.1.0\n"
      "from-uint32\t4294967295\n"
      "from-uint32\t4294967296\n"
      "subnet\t255.255.255.255\n"
      "mask-all-ones\t255.255.255.255";       // the last line needs no newline
  const std::string checks =
      "dotted, ip4, ip4-multicast, ip6, mask, mask-all-ones, subnet, range, host-range, "
      "subnet-of-range, fits, same-subnet, contains, to-uint32, from-uint32";
  const std::string expected =
      "0 STAT_VALID\n"
      "0 STAT_VALID\n"
      "error: unknown check '' (checks: " + checks + ")\n"
      "4 STAT_BAD_SYNTAX\n"
      "4 STAT_BAD_SYNTAX\n"
      "true\n"
      "192.168.1.1 192.168.1.255\n"
      "false\n"
      "error: fits takes MASK SUBNET, got 1 argument\n"
      "error: unknown check 'ip4 10.0.0.1' (checks: " + checks + ")\n"
      "10.1.2.0\n"
      "3232235776\n"
      "255.255.255.255\n"
      "error: from-uint32: N must be a decimal in 0..4294967295, not '4294967296'\n"
      "7 STAT_LOW_BIT_SET\n"
      "0 STAT_VALID\n";
  RunResult result = RunAdmin({"address", "--batch"}, input);
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(result.exitCode, 2);
}

TEST(AddressCommand, BatchWithoutErrorsExitsZeroAndCountsNoLineAfterTheLastNewline) {
  RunResult result = RunAdmin({"address", "--batch"}, "ip4-multicast\t224.0.0.1\nsame-subnet\t255.255.0.0\t10.1.2.3\t10.1.3.1\n");
  EXPECT_EQ(result.out, "0 STAT_VALID\ntrue\n");
  EXPECT_EQ(result.exitCode, 0);
  RunResult empty = RunAdmin({"address", "--batch"}, "");
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.exitCode, 0);
}

// One run answers every line of a long batch, in order; bench/ measures how fast.
TEST(AddressCommand, BatchAnswersAHundredThousandLinesInOrder) {
  constexpr int kLines = 100000;
  RunResult result = RunAdmin({"address", "--batch"}, testsupport::AddressBatch(kLines));

  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::istringstream stream(result.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  EXPECT_EQ(lines[2], "0.0.0.2");
  EXPECT_EQ(lines[7], "true");       // 10.0.0.7 lies in 10.0.0.1 to 10.0.0.9
  EXPECT_EQ(lines[99999], "false");  // 10.0.0.15 does not
}

}  // namespace
