// The console traces itself: the real sendrel-admin run as a child process in a fresh home,
// with the trace key set (or not) in that home's registry, and its trace file read back. The
// trace file is UTF-8 text: the start line the module writes, then one line per event, each
// "<milliseconds since the start tick> <text>".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/Registry.h"
#include "platform/win32/Time.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/HostilePaths.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

constexpr const char16_t* kTraceKey =
    u"Software\\Orvane\\Quillon Express\\Internal Components\\Fathomdesk\\Trace";

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One line of the console's trace.
struct TraceLine {
  unsigned long milliseconds;
  std::string text;
};

class ConsoleTraceTest : public testing::Test {
 protected:
  void SetTraceKey(DWORD options, const std::vector<std::u16string>& modules = {},
                   const std::u16string& output = u"c:\\sendrel-admin.trc") {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTraceKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, u"Options", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&options),
                   sizeof(options));
    RegSetValueExW(key, u"Output", 0, REG_SZ, reinterpret_cast<const BYTE*>(output.c_str()),
                   static_cast<DWORD>((output.size() + 1) * sizeof(char16_t)));
    if (!modules.empty()) {
      std::u16string multi;
      for (const auto& name : modules) multi += name + u'\0';
      multi += u'\0';
      RegSetValueExW(key, u"Modules", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi.data()),
                     static_cast<DWORD>(multi.size() * sizeof(char16_t)));
    }
    RegCloseKey(key);
  }

  fs::path TraceFile() const { return home_.path() / "drives" / "c" / "sendrel-admin.trc"; }

  testsupport::ConsoleResult Run(const std::vector<std::string>& args) {
    const DWORD started = GetTickCount();
    testsupport::ConsoleResult result = testsupport::RunProgram(SENDREL_ADMIN, args);
    longestRun_ = std::max(longestRun_, static_cast<DWORD>(GetTickCount() - started));
    return result;
  }

  // The console's lines after the module's start line, checked for their form and for times
  // that never go back.
  std::vector<TraceLine> ConsoleLines() {
    const std::string text = ReadWhole(TraceFile());
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    EXPECT_TRUE(line.starts_with("Trace started at: ")) << text;
    EXPECT_TRUE(text.ends_with("\n"));
    std::vector<TraceLine> lines;
    const std::regex form("(\\d+) (.+)");
    while (std::getline(in, line)) {
      std::smatch match;
      if (!std::regex_match(line, match, form)) {
        ADD_FAILURE() << "not a trace line: " << line;
        continue;
      }
      const unsigned long milliseconds = std::stoul(match[1]);
      if (!lines.empty()) {
        EXPECT_GE(milliseconds, lines.back().milliseconds) << line;
      }
      // Counted from the start tick, so never more than the run lasted.
      EXPECT_LE(milliseconds, longestRun_) << line;
      lines.push_back({milliseconds, match[2]});
    }
    return lines;
  }

  testsupport::TempHome home_;
  DWORD longestRun_ = 0;  // milliseconds, as the tick count measured the longest run
};

// Whether `lines` has one matching `pattern`, and its match.
std::optional<std::smatch> FindLine(const std::vector<TraceLine>& lines,
                                    const std::string& pattern) {
  const std::regex expression(pattern);
  for (const TraceLine& line : lines) {
    std::smatch match;
    if (std::regex_match(line.text, match, expression)) return match;
  }
  return std::nullopt;
}

int CountOf(const std::string& out, const std::string& heading) {
  std::smatch match;
  const std::regex expression(heading + " of DEMO \\((\\d+)\\):");
  return std::regex_search(out, match, expression) ? std::stoi(match[1]) : -1;
}

TEST_F(ConsoleTraceTest, SharesLeavesTheCommandTheExportsAndTheirResults) {
  SetTraceKey(1);
  const auto run = Run({"shares", "DEMO"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const int fileShares = CountOf(run.out, "File shares");
  const int printShares = CountOf(run.out, "Print shares");
  ASSERT_GT(fileShares, 0) << run.out;
  ASSERT_GT(printShares, 0) << run.out;

  const std::vector<TraceLine> lines = ConsoleLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "TesselGlobalInitTrace(\"sendrel-admin\") = 1");
  EXPECT_EQ(lines[1].text, "command: shares DEMO");
  EXPECT_EQ(lines.back().text, "exit status 0");

  const auto allocated =
      FindLine(lines, "GetAndAllocateSendrelSharesInfo\\((0x[0-9a-f]+), \"DEMO\", 1\\)");
  ASSERT_TRUE(allocated) << "no share set was got";
  const std::string info = (*allocated)[1];
  const std::string count = "GetShareCount\\(" + info;
  EXPECT_TRUE(FindLine(lines, count + ", 0\\) = " + std::to_string(fileShares)));
  EXPECT_TRUE(FindLine(lines, count + ", 1\\) = " + std::to_string(printShares)));
  EXPECT_TRUE(FindLine(lines, "GetShare\\(" + info + ", 0, 0\\) = 0x[0-9a-f]+"));
  EXPECT_TRUE(FindLine(lines, "GetShare\\(" + info + ", 1, " + std::to_string(printShares - 1) +
                                  "\\) = 0x[0-9a-f]+"));
  EXPECT_EQ(lines[lines.size() - 2].text, "DeallocateSendrelSharesInfo(null)");
}

// Each command against the export line it leaves; $OUT stands for what the command printed.
struct CommandCase {
  std::vector<std::string> args;
  int exitCode;
  std::string exportLine;
};

class CommandExportTest : public ConsoleTraceTest,
                          public testing::WithParamInterface<CommandCase> {};

TEST_P(CommandExportTest, TracesTheExportWithItsResult) {
  SetTraceKey(1);
  const CommandCase& testCase = GetParam();
  const auto run = Run(testCase.args);
  ASSERT_EQ(run.exitCode, testCase.exitCode) << run.err;
  std::string pattern = testCase.exportLine;
  std::string printed = run.out.substr(0, run.out.find('\n'));
  if (auto at = pattern.find("$OUT"); at != std::string::npos) pattern.replace(at, 4, printed);

  const std::vector<TraceLine> lines = ConsoleLines();
  std::string command = "command:";
  for (const auto& arg : testCase.args) command += " " + arg;
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].text, command);
  EXPECT_TRUE(std::regex_match(lines[2].text, std::regex(pattern))) << lines[2].text;
  EXPECT_EQ(lines[3].text, "exit status " + std::to_string(testCase.exitCode));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandExportTest,
    testing::Values(
        CommandCase{{"kerberos", "DEMO"}, 0, "IsSendrelKerberosEnabled\\(\"DEMO\"\\) = $OUT"},
        CommandCase{{"server-name", "DEMO"}, 0,
                    "GetSendrelServerName\\(\"DEMO\", 0x[0-9a-f]+, 255\\) = 1"},
        CommandCase{{"server-name", "NOSUCH"}, 1,
                    "GetSendrelServerName\\(\"NOSUCH\", 0x[0-9a-f]+, 255\\) = 0"},
        // A share already gone counts as removed: the module shows why and leaves no error.
        CommandCase{{"share", "remove", "DEMO", "NOSUCH"}, 0,
                    "RemoveShare\\(\"NOSUCH\", \"DEMO\", &null\\)"},
        CommandCase{{"share", "remove", "NOSYS", "X"}, 1,
                    "RemoveShare\\(\"X\", \"NOSYS\", &0x[0-9a-f]+\\)"}));

TEST_F(ConsoleTraceTest, CommandWordsAreTracedAsUtf8AndQuotedWhenTheyHoldBlanks) {
  SetTraceKey(1);
  const auto run = Run({"registry", "get", "HKCU\\Software\\\u00dcn\u00ef code", "X"});
  EXPECT_EQ(run.exitCode, 1);
  const std::vector<TraceLine> lines = ConsoleLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text,
            "command: registry get \"HKCU\\\\Software\\\\\xc3\x9cn\xc3\xaf code\" X");
  EXPECT_EQ(lines[2].text, "exit status 1");
}

// Each traced value stays on its line and cannot drive the terminal the trace is read on.
TEST_F(ConsoleTraceTest, ControlCharactersOfTracedWordsAreEscapedC1Included) {
  SetTraceKey(1);
  // As a system name the word is refused before any export is called ...
  const auto refused = Run({"server-name", "D\x1b[2J\xc2\x85\x7f"});
  EXPECT_EQ(refused.exitCode, 2);
  std::vector<TraceLine> lines = ConsoleLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text, "command: server-name \"D\\x1b[2J\\u0085\\x7f\"");
  EXPECT_EQ(lines[2].text, "exit status 2");

  // ... as an output queue it reaches an export, whose traced arguments escape it the same way.
  const auto run = Run({"print-share", "DEMO", "Q\x1b[2J\xc2\x85\x7f", "QGPL"});
  EXPECT_EQ(run.exitCode, 1);
  lines = ConsoleLines();
  const auto call = std::find_if(lines.begin(), lines.end(), [](const TraceLine& line) {
    return line.text.starts_with("IsSendrelPrintShare(");
  });
  ASSERT_NE(call, lines.end());
  EXPECT_NE(call->text.find(", \"Q\\x1b[2J\\u0085\\x7f\", \"QGPL\", "), std::string::npos)
      << call->text;
}

TEST_F(ConsoleTraceTest, AConsoleMissingFromTheModuleListWritesNothingOfItsOwn) {
  SetTraceKey(9, {u"another component", u"SENDREL-ADMIN"});
  const auto run = Run({"kerberos", "DEMO"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ConsoleLines().empty());
}

TEST_F(ConsoleTraceTest, WithoutTheKeyNoTraceIsWrittenAnywhereInTheHome) {
  const auto run = Run({"shares", "DEMO"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(fs::exists(home_.path() / "drives"));
  for (const auto& entry : fs::recursive_directory_iterator(home_.path())) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.starts_with("registry.db") || name.starts_with("simhost.db"))
        << "unexpected file " << entry.path();
    const std::string content = ReadWhole(entry.path());
    EXPECT_EQ(content.find("Trace started at"), std::string::npos) << entry.path();
    EXPECT_EQ(content.find("GetAndAllocateSendrelSharesInfo"), std::string::npos) << entry.path();
  }
}

// A trace file that cannot be opened: the console says why on standard error, once however
// much it would have traced, and runs its command as it would without a trace.
struct UnopenedTraceCase {
  const char* what;
  testsupport::Trap trap;
  std::u16string output;
  std::string reason;
};

class UnopenedTraceFileTest : public ConsoleTraceTest,
                              public testing::WithParamInterface<UnopenedTraceCase> {};

TEST_P(UnopenedTraceFileTest, TheConsoleSaysWhyOnceAndRunsTheCommand) {
  const UnopenedTraceCase& testCase = GetParam();
  testsupport::HostileHome hostile(home_, testCase.trap, "sendrel-admin.trc");
  SetTraceKey(1, {}, testCase.output);
  const auto run = Run({"shares", "DEMO"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_GT(CountOf(run.out, "File shares"), 0) << run.out;
  EXPECT_EQ(run.err, "sendrel-admin: no trace is written: its file cannot be opened: " +
                         testCase.reason + "\n");
  hostile.ExpectNothingEscaped();
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, UnopenedTraceFileTest,
    testing::Values(
        UnopenedTraceCase{"NetworkPath", testsupport::Trap::kNothing,
                          u"\\\\server\\share\\sendrel-admin.trc",
                          "the network path is not found"},
        UnopenedTraceCase{"MissingFolder", testsupport::Trap::kNothing,
                          u"/var/log/sendrel-admin.trc", "the path does not exist"},
        UnopenedTraceCase{"LinkedDriveFolder", testsupport::Trap::kLinkedDriveFolder,
                          u"c:\\sendrel-admin.trc", "access is denied"},
        UnopenedTraceCase{"HardLink", testsupport::Trap::kHardLinkedFile,
                          u"c:\\sendrel-admin.trc", "access is denied"}),
    [](const testing::TestParamInfo<UnopenedTraceCase>& info) {
      return std::string(info.param.what);
    });

// The console copied to a folder without the module, and no library path to find it by.
TEST_F(ConsoleTraceTest, AModuleThatCannotBeLoadedAtStartOnlyFailsTheCommandsThatNeedIt) {
  SetTraceKey(1);
  const fs::path folder = testsupport::MakeScratchFolder("lonely-console");
  const fs::path console = folder / "sendrel-admin";
  fs::copy_file(SENDREL_ADMIN, console);
  std::optional<std::string> libraryPath;
  if (const char* path = std::getenv("SENDREL_LIBRARY_PATH")) libraryPath = path;
  unsetenv("SENDREL_LIBRARY_PATH");

  const auto registry = testsupport::RunProgram(console.string(), {"registry", "list", "HKCU"});
  const auto kerberos = testsupport::RunProgram(console.string(), {"kerberos", "DEMO"});

  if (libraryPath) setenv("SENDREL_LIBRARY_PATH", libraryPath->c_str(), 1);
  fs::remove_all(folder);
  EXPECT_EQ(registry.exitCode, 0) << registry.err;
  EXPECT_EQ(registry.err, "");
  EXPECT_EQ(kerberos.exitCode, 1);
  EXPECT_NE(kerberos.err.find("cannot load hkrunnss.dll"), std::string::npos) << kerberos.err;
  EXPECT_FALSE(fs::exists(TraceFile()));
}

}  // namespace
