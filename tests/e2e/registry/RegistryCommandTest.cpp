// "sendrel-admin registry ...": the real console binary run as a child process in a temporary
// home, checked by its output and exit status, and by what the registry holds afterwards as
// this process reads it through the registry functions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/Registry.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/TempHome.h"

namespace {

using ConsoleRun = testsupport::ConsoleResult;

// Drives the set, get, list and delete commands and holds them to three outcomes: status 0 with
// nothing on standard error, 1 with a single line for a key, value or store that fails, and 2 with
// the usage text for malformed arguments. Each command is a process of its own, so within a test
// state passes from one to the next only through the store in home_. Ok() wraps Registry() for the
// steps that must succeed; tests of failures call Registry() and look at the whole result.
class RegistryCommandTest : public testing::Test {
 protected:
  // Runs "sendrel-admin registry ARGS..." with the test's home and nothing on standard input.
  ConsoleRun Registry(std::vector<std::string> args) {
    // args is a copy, so the tables of cases stay as they are: {"list", "HKCU"} runs as "registry
    // list HKCU".
    args.insert(args.begin(), "registry");
    return testsupport::RunProgram(SENDREL_ADMIN, args);
  }

  // Expects the run to succeed and returns what it printed.
  std::string Ok(std::vector<std::string> args) {
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value. The caller therefore goes on with whatever was printed.
    ConsoleRun run = Registry(std::move(args));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
  }

  // Made before the test body runs and kept until after it, so the child processes and this
  // process's own registry calls work on the same store.
  testsupport::TempHome home_;
};

// A fresh home has no such key: the first set makes it together with the keys above it.
constexpr const char* kSystemKey = "HKCU\\Software\\Orvane\\Quillon Express\\Console\\Tarvik Sendrel\\SYS1";

TEST_F(RegistryCommandTest, SetThenGetEachKindOfValue) {
  struct Case {
    std::vector<std::string> set;
    std::string printed;
  };
  // Numbers come back in decimal however they were given: 0xFFFFFFFF, the largest 32-bit value,
  // prints as 4294967295, and the 64-bit case is 2^64 - 1. %HOME% must come back unexpanded,
  // several strings take a line each, and binary prints in lower-case hex, so 00ff10Ab becomes
  // 00ff10ab.
  const Case cases[] = {
      {{"Records", "--dword", "130"}, "130\n"},
      {{"Hex", "--dword", "0xFFFFFFFF"}, "4294967295\n"},
      {{"Big", "--qword", "18446744073709551615"}, "18446744073709551615\n"},
      {{"Output", "--string", "c:\\trace\\out.txt"}, "c:\\trace\\out.txt\n"},
      {{"Unicode", "--string", "caf\xC3\xA9"}, "caf\xC3\xA9\n"},
      {{"Path", "--expand", "%HOME%\\x"}, "%HOME%\\x\n"},
      {{"Modules", "--multi", "hkrunnss", "other module"}, "hkrunnss\nother module\n"},
      {{"Blob", "--binary", "00ff10Ab"}, "00ff10ab\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> set = {"set", kSystemKey};
    // The first element of c.set is the value's name, which the get below uses again.
    set.insert(set.end(), c.set.begin(), c.set.end());
    Ok(set);
    EXPECT_EQ(Ok({"get", kSystemKey, c.set[0]}), c.printed) << c.set[0];
  }
  // The value was set as "Records": names match without regard to case, and --type puts the type
  // on a line before the value.
  EXPECT_EQ(Ok({"get", kSystemKey, "records", "--type"}), "REG_DWORD\n130\n");
}

TEST_F(RegistryCommandTest, WhatTheConsoleSetsIsWhatTheModuleReads) {
  // The root is spelled out and in lower case here; it must lead to the same key as
  // HKEY_CURRENT_USER below.
  Ok({"set", "hkey_current_user\\Software\\Orvane\\Quillon Express\\Console\\Tarvik Sendrel\\SYS1",
      "Show shares", "--dword", "0"});
  HKEY key = nullptr;
  // This path ends in a backslash and the one given to the console does not; both must name one
  // key.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER,
                          u"Software\\Orvane\\Quillon Express\\Console\\Tarvik Sendrel\\SYS1\\", 0,
                          KEY_READ, &key),
            ERROR_SUCCESS);
  // Starts at 7 so that a query that writes nothing cannot pass for the stored 0.
  DWORD value = 7;
  DWORD size = sizeof(value);
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"Show shares", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(value, 0u);
  RegCloseKey(key);

  // And the other way: a string as the trace set-up writes it, terminator included.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Trace", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const char16_t output[] = u"/tmp/trace.txt";
  // sizeof counts bytes: 14 characters and the terminator at two bytes each make 30. The get below
  // must print the text without that terminator.
  ASSERT_EQ(RegSetValueExW(key, u"Output", 0, REG_SZ, reinterpret_cast<const BYTE*>(output), sizeof(output)),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(Ok({"get", "HKCU\\Software\\Trace", "Output"}), "/tmp/trace.txt\n");
}

TEST_F(RegistryCommandTest, ListShowsSubkeysThenValues) {
  // beta is made before Alpha, yet the list must show Alpha first, so subkeys are sorted. Values
  // keep the order in which they were set: Options stays ahead of Modules.
  Ok({"set", "HKCU\\Software\\Listed\\beta", "x", "--dword", "1"});
  Ok({"set", "HKCU\\Software\\Listed\\Alpha", "x", "--dword", "1"});
  Ok({"set", "HKCU\\Software\\Listed", "Options", "--dword", "9"});
  Ok({"set", "HKCU\\Software\\Listed", "Modules", "--multi", "one", "two"});
  // An empty name stands for the key's default value, which list shows as "(default)".
  Ok({"set", "HKCU\\Software\\Listed", "", "--string", "default text"});
  // The strings of a REG_MULTI_SZ are joined by a backslash and a zero, two printable characters,
  // so that each value keeps to one line.
  EXPECT_EQ(Ok({"list", "HKCU\\Software\\Listed"}),
            "Alpha\\\n"
            "beta\\\n"
            "Options    REG_DWORD    9\n"
            "Modules    REG_MULTI_SZ    one\\0two\n"
            "(default)    REG_SZ    default text\n");
}

// Any program may write the registry: what get and list print is terminal text.
TEST_F(RegistryCommandTest, GetAndListShowControlCharactersAsQuestionMarks) {
  const std::string key = std::string(kSystemKey) + "\\Odd";
  // The text holds ESC, BEL, U+009B, a tab and DEL. U+009B is two bytes in UTF-8 but one
  // character, so it must give one question mark, not two. The literal is split before "1m"
  // because the 1 would otherwise be read as a further digit of \x9b.
  Ok({"set", key, "N\x1b[2J", "--string", "a\x1b]0;x\x07 b\xc2\x9b" "1m\tc\x7f"});
  Ok({"set", key, "Lines", "--multi", "one\x1b[A", "two\xc2\x85"});
  Ok({"set", key + "\\K\x1b[2J", "Value", "--dword", "1"});
  // The name is looked up with its real control characters; only what is printed is replaced.
  EXPECT_EQ(Ok({"get", key, "N\x1b[2J"}), "a?]0;x? b?1m?c?\n");
  EXPECT_EQ(Ok({"get", key, "Lines"}), "one?[A\ntwo?\n");
  const std::string listed = Ok({"list", key});
  EXPECT_NE(listed.find("K?[2J\\\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("N?[2J    REG_SZ    a?]0;x? b?1m?c?\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("Lines    REG_MULTI_SZ    one?[A\\0two?\n"), std::string::npos) << listed;
  // The newline is left out of the set, as it ends each line of the list; the tab is in it, since
  // a tab is replaced as well.
  EXPECT_EQ(listed.find_first_of("\x1b\x07\x7f\t"), std::string::npos) << listed;
}

TEST_F(RegistryCommandTest, DeleteRemovesAValueOrAWholeTree) {
  // Setting a value three levels down also makes Doomed and Deep, so the later delete of Doomed
  // has a whole tree to remove.
  Ok({"set", "HKCU\\Software\\Doomed\\Deep\\Deeper", "x", "--dword", "1"});
  Ok({"set", "HKCU\\Software\\Doomed", "keep", "--dword", "2"});
  Ok({"set", "HKCU\\Software\\Doomed", "drop", "--dword", "3"});
  Ok({"delete", "HKCU\\Software\\Doomed", "drop"});
  EXPECT_EQ(Registry({"get", "HKCU\\Software\\Doomed", "drop"}).exitCode, 1);
  EXPECT_EQ(Ok({"get", "HKCU\\Software\\Doomed", "keep"}), "2\n");

  Ok({"delete", "HKCU\\Software\\Doomed"});
  ConsoleRun gone = Registry({"list", "HKCU\\Software\\Doomed"});
  EXPECT_EQ(gone.exitCode, 1);
  // Doomed was the only key under Software, so an empty list shows that it is gone while its
  // parent stays.
  EXPECT_EQ(Ok({"list", "HKCU\\Software"}), "");
}

TEST_F(RegistryCommandTest, FailuresNameTheKeyOrValueAndExitWithOne) {
  struct Case {
    std::vector<std::string> args;
    std::string errorMentions;
  };
  // Gives the cases below a key that exists but lacks the value "Records".
  Ok({"set", "HKCU\\Software\\Present", "there", "--dword", "1"});
  // A missing key is named by its path and a missing value by its name in quotes. Deleting a root
  // and a path with an empty part between two backslashes count as failures with status 1, not as
  // usage errors.
  const Case cases[] = {
      {{"get", "HKCU\\Software\\Absent", "Records"}, "HKCU\\Software\\Absent"},
      {{"get", "HKCU\\Software\\Present", "Records"}, "\"Records\""},
      {{"delete", "HKCU\\Software\\Present", "Records"}, "\"Records\""},
      {{"delete", "HKCU\\Software\\Absent"}, "HKCU\\Software\\Absent"},
      {{"list", "HKCU\\Software\\Absent"}, "HKCU\\Software\\Absent"},
      {{"delete", "HKCU"}, "HKCU"},
      {{"set", "HKCU\\Bad\\\\Path", "x", "--dword", "1"}, "HKCU\\Bad\\\\Path"},
  };
  for (const Case& c : cases) {
    ConsoleRun run = Registry(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.args[0] << " " << c.args[1];
    EXPECT_NE(run.err.find(c.errorMentions), std::string::npos) << run.err;
    // Exactly one newline means one line of error, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(Ok({"get", "HKCU\\Software\\Present", "there"}), "1\n");  // nothing was harmed
}

TEST_F(RegistryCommandTest, UsageErrorsExitWithTwo) {
  // Some cases lie just outside what is accepted: 4294967296 is 2^32, one more than a DWORD holds,
  // "abc" has an odd number of hex digits, and HKCUX merely begins like a root. An empty string
  // inside --multi is refused because in a REG_MULTI_SZ an empty string marks the end of the list.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"get"},
      {"get", "HKLM\\Software", "x"},
      {"get", "Software\\NoRoot", "x"},
      {"get", "HKCUX\\Software", "x"},
      {"frobnicate", "HKCU\\Software"},
      {"get", "HKCU\\Software", "x", "extra"},
      {"set", "HKCU\\Software", "x"},
      {"set", "HKCU\\Software", "x", "--dword"},
      {"set", "HKCU\\Software", "x", "--dword", "4294967296"},
      {"set", "HKCU\\Software", "x", "--dword", "-1"},
      {"set", "HKCU\\Software", "x", "--dword", "12abc"},
      {"set", "HKCU\\Software", "x", "--string", "a", "b"},
      {"set", "HKCU\\Software", "x", "--multi", "a", ""},
      {"set", "HKCU\\Software", "x", "--binary", "abc"},
      {"set", "HKCU\\Software", "x", "--binary", "zz"},
      {"set", "HKCU\\Software", "x", "--float", "1.5"},
  };
  for (const auto& args : cases) {
    ConsoleRun run = Registry(args);
    // The number of arguments is printed too, since many cases share the same command word.
    EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "(none)" : args[0]) << " " << args.size();
    EXPECT_NE(run.err.find("usage: sendrel-admin registry"), std::string::npos) << run.err;
  }
  EXPECT_EQ(Ok({"list", "HKCU"}), "");  // no usage error wrote anything
}

// Every ill-formed sequence would become U+FFFD, so "\xFF" and "\xFE" would name one key.
TEST_F(RegistryCommandTest, NamesAndTextsThatAreNotUtf8AreUsageErrors) {
  // Keys, value names and texts are each tried, with commands that read as well as those that
  // write. "a\x80" ends in a continuation byte without a lead, and \xF8 would begin a five-byte
  // sequence, which UTF-8 does not have.
  const std::vector<std::vector<std::string>> cases = {
      {"set", "HKCU\\Software\\\xFF", "x", "--dword", "1"},
      {"set", "HKCU\\Software\\\xFE", "x", "--dword", "1"},
      {"get", "HKCU\\Software\\caf\xC3", "x"},           // a sequence cut short
      {"list", "HKCU\\Software\\\xC0\xAF"},               // an overlong "/"
      {"delete", "HKCU\\Software\\\xED\xA0\x80"},         // an encoded surrogate
      {"set", "HKCU\\Software", "\xFF", "--dword", "1"},  // value names
      {"set", "HKCU\\Software", "\xFE", "--dword", "1"},
      {"get", "HKCU\\Software", "caf\xC3"},
      {"delete", "HKCU\\Software", "\xF8\x88\x80\x80\x80"},
      {"set", "HKCU\\Software", "x", "--string", "\xFF"},  // texts of a value
      {"set", "HKCU\\Software", "x", "--expand", "a\x80"},
      {"set", "HKCU\\Software", "x", "--multi", "fine", "\xFE"},
  };
  for (const auto& args : cases) {
    ConsoleRun run = Registry(args);
    EXPECT_EQ(run.exitCode, 2) << args[0] << " " << args.size();
    EXPECT_THAT(run.err, testing::HasSubstr("is not valid UTF-8"));
    EXPECT_THAT(run.err, testing::HasSubstr("usage: sendrel-admin registry"));
  }
  EXPECT_EQ(Ok({"list", "HKCU"}), "");  // nothing was made
}

TEST_F(RegistryCommandTest, AStoreFailureNamesTheFileAndTheCause) {
  struct Case {
    const char* what;
    void (*damage)(const std::filesystem::path& store);
    const char* cause;
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in Case. The first
  // puts a directory where the store belongs, the second a file of 8192 letters.
  const Case cases[] = {
      {"a folder in its place", [](const auto& store) { std::filesystem::create_directory(store); },
       "Is a directory"},
      {"no database", [](const auto& store) { std::ofstream(store) << std::string(8192, 'x'); },
       "not a database"},
  };
  for (const Case& c : cases) {
    // Each case needs a home without a store, because the damage must be in place before the first
    // command could make a good one. It takes the place of the fixture's home_ for this round.
    testsupport::TempHome home;
    const std::filesystem::path store = home.path() / "registry.db";
    c.damage(store);
    ConsoleRun run = Registry({"get", "HKCU\\Software", "x"});
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_THAT(run.err, testing::AllOf(testing::HasSubstr("cannot open key HKCU\\Software: "),
                                        testing::HasSubstr(store.string()),
                                        testing::HasSubstr(c.cause)))
        << c.what;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST_F(RegistryCommandTest, AReadOnlyStoreIsReadAndIsWrittenAgainOnceWritable) {
  namespace fs = std::filesystem;
  const fs::path store = home_.path() / "registry.db";
  // Makes the store while it may still be written; the permissions below need an existing file.
  Ok({"set", "HKCU\\Software\\Kept", "Records", "--dword", "130"});
  // replace sets exactly these bits and so drops the write permission; adding them would leave it
  // in place.
  fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);

  EXPECT_EQ(Ok({"get", "HKCU\\Software\\Kept", "Records"}), "130\n");
  ConsoleRun refused = Registry({"set", "HKCU\\Software\\Kept", "Records", "--dword", "131"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.err, testing::AllOf(testing::HasSubstr(store.string()),
                                          testing::HasSubstr("read-only")));
  // Counts the entries of the home after a read and a refused write: 1 is the store alone.
  EXPECT_EQ(std::distance(fs::directory_iterator(home_.path()), fs::directory_iterator()), 1)
      << "a side file was left beside the read-only store";

  fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  // 132 differs both from the first value and from the refused 131, so the last get can only pass
  // on this write.
  Ok({"set", "HKCU\\Software\\Kept", "Records", "--dword", "132"});
  EXPECT_EQ(Ok({"get", "HKCU\\Software\\Kept", "Records"}), "132\n");
}

}  // namespace
