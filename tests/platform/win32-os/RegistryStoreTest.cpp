// The registry store shared, read-only and damaged: a second process sees what the first one
// wrote (and the other way round), two processes writing at once lose nothing, a store made
// read-only is read without a single side file and written again once it is writable, and a
// store that is not what it should be answers error codes, with a reason naming the file and
// the cause, instead of crashing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/extras/RegistryErrors.h"
#include "platform/win32/Registry.h"
#include "tests/platform/win32-os/ChildProcess.h"
#include "tests/support/TempHome.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char16_t* kKey = u"Software\\Orvane\\Quillon Express\\Console\\Tarvik Sendrel\\SYS1";

LONG WriteDword(const char16_t* name, DWORD value) {
  HKEY key = nullptr;
  LONG status = RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) return status;
  status = RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  RegCloseKey(key);
  return status;
}

LONG ReadDword(const char16_t* name, DWORD& value) {
  HKEY key = nullptr;
  LONG status = RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key);
  if (status != ERROR_SUCCESS) return status;
  DWORD size = sizeof(value);
  status = RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size);
  RegCloseKey(key);
  return status;
}

class RegistryStoreTest : public testing::Test {
 protected:
  std::filesystem::path StorePath() const { return home_.path() / "registry.db"; }

  testsupport::TempHome home_;
};

TEST_F(RegistryStoreTest, ASecondProcessSeesWhatTheFirstWrote) {
  ASSERT_EQ(WriteDword(u"Records", 130), ERROR_SUCCESS);  // the parent's connection is open now

  int childResult = testsupport::RunInChild([] {
    DWORD value = 0;
    if (ReadDword(u"Records", value) != ERROR_SUCCESS) return 10;
    if (value != 130) return 11;
    return WriteDword(u"Show shares", 0) == ERROR_SUCCESS ? 0 : 12;
  });
  ASSERT_EQ(childResult, 0);

  DWORD value = 1;
  ASSERT_EQ(ReadDword(u"Show shares", value), ERROR_SUCCESS);
  EXPECT_EQ(value, 0u);
}

TEST_F(RegistryStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWrites = 40;
  ASSERT_EQ(WriteDword(u"start", 0), ERROR_SUCCESS);
  testsupport::ChildProcess child([](testsupport::ChildProcess& self) {
    self.Signal();
    for (int i = 0; i < kWrites; ++i) {
      std::u16string name = u"child " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                            static_cast<char16_t>(u'0' + i / 26);
      if (WriteDword(name.c_str(), static_cast<DWORD>(i)) != ERROR_SUCCESS) return 1;
    }
    return 0;
  });
  ASSERT_TRUE(child.WaitForOther());
  for (int i = 0; i < kWrites; ++i) {
    std::u16string name = u"parent " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                          static_cast<char16_t>(u'0' + i / 26);
    ASSERT_EQ(WriteDword(name.c_str(), static_cast<DWORD>(i)), ERROR_SUCCESS);
  }
  ASSERT_EQ(child.Wait(), 0);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD values = 0;
  EXPECT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(values, 1u + 2u * kWrites);
  RegCloseKey(key);
}

// Leaves the store of this home closed by moving the registry to another home for a moment.
void CloseStoreOfThisHome() {
  testsupport::TempHome elsewhere;
  DWORD value = 0;
  ReadDword(u"anything", value);
}

void Overwrite(const std::filesystem::path& path, std::uintmax_t offset, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every kind of call answers an error code, and the same one, on a damaged store.
void ExpectEveryCallFails(LONG expected) {
  HKEY key = nullptr;
  DWORD value = 0;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key), expected);
  EXPECT_EQ(WriteDword(u"Records", 1), expected);
  EXPECT_EQ(ReadDword(u"Records", value), expected);
  WCHAR name[16];
  DWORD length = 16;
  EXPECT_EQ(RegEnumKeyExW(HKEY_CURRENT_USER, 0, name, &length, nullptr, nullptr, nullptr, nullptr), expected);
  EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software"), expected);
  EXPECT_EQ(key, nullptr);
}

TEST_F(RegistryStoreTest, AFileThatIsNoDatabaseGivesErrors) {
  std::ofstream(StorePath(), std::ios::binary) << std::string(8192, '\x5A');
  ExpectEveryCallFails(ERROR_REGISTRY_CORRUPT);
}

TEST_F(RegistryStoreTest, DamagedPagesGiveErrors) {
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(WriteDword((u"value " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                          static_cast<char16_t>(u'0' + i / 26)).c_str(), static_cast<DWORD>(i)),
              ERROR_SUCCESS);
  }
  CloseStoreOfThisHome();
  // Everything after the first page (the header and the table of tables) becomes noise.
  std::uintmax_t size = std::filesystem::file_size(StorePath());
  ASSERT_GT(size, 4096u);
  Overwrite(StorePath(), 4096, std::string(size - 4096, '\xA5'));
  ExpectEveryCallFails(ERROR_REGISTRY_CORRUPT);
}

TEST_F(RegistryStoreTest, AStoreOfAnotherSchemaVersionIsRefused) {
  ASSERT_EQ(WriteDword(u"Records", 1), ERROR_SUCCESS);
  CloseStoreOfThisHome();
  // The schema version is the 32-bit big-endian "user version" at offset 60 of the header.
  Overwrite(StorePath(), 60, std::string("\0\0\0\x07", 4));
  ExpectEveryCallFails(ERROR_REGISTRY_CORRUPT);
}

TEST_F(RegistryStoreTest, AStoreThatCannotBeOpenedGivesErrors) {
  std::filesystem::create_directory(StorePath());
  ExpectEveryCallFails(ERROR_REGISTRY_IO_FAILED);
}

TEST_F(RegistryStoreTest, ARepairedStoreWorksAgain) {
  std::ofstream(StorePath(), std::ios::binary) << "not a registry";
  DWORD value = 0;
  EXPECT_EQ(ReadDword(u"Records", value), ERROR_REGISTRY_CORRUPT);
  std::filesystem::remove(StorePath());
  EXPECT_EQ(WriteDword(u"Records", 5), ERROR_SUCCESS);
  EXPECT_EQ(ReadDword(u"Records", value), ERROR_SUCCESS);
  EXPECT_EQ(value, 5u);
}

// The store made read-only and writable again, from each state a store can be left in.
class ReadOnlyStoreTest : public RegistryStoreTest {
 protected:
  std::filesystem::path Side(const char* suffix) const {
    return std::filesystem::path(StorePath().string() + suffix);
  }

  // The names of the files beside the store in its folder.
  std::set<std::string> SideFiles() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(home_.path())) {
      if (entry.path() != StorePath()) names.insert(entry.path().filename().string());
    }
    return names;
  }

  void SetMode(const std::filesystem::path& path, std::filesystem::perms mode) {
    std::filesystem::permissions(path, mode, std::filesystem::perm_options::replace);
  }

  static constexpr auto kReadOnly = std::filesystem::perms::owner_read |
                                    std::filesystem::perms::group_read |
                                    std::filesystem::perms::others_read;
  static constexpr auto kOwnerReadWrite =
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

  // Reads "Records", expecting `expected`, with no side file made or taken away, and expects a
  // write to be refused with a reason that names the store.
  void ExpectReadOnlyStore(DWORD expected) {
    const std::set<std::string> before = SideFiles();
    DWORD value = 0;
    EXPECT_EQ(ReadDword(u"Records", value), ERROR_SUCCESS) << win32::LastRegistryErrorText();
    EXPECT_EQ(value, expected);
    EXPECT_EQ(SideFiles(), before);
    EXPECT_EQ(WriteDword(u"Records", 99), ERROR_REGISTRY_IO_FAILED);
    EXPECT_THAT(win32::LastRegistryErrorText(),
                AllOf(HasSubstr(StorePath().string()), HasSubstr("read-only")));
    EXPECT_EQ(SideFiles(), before);
  }

  // Writes 1, then leaves 2 in the write-ahead log, as a writer that stopped without closing
  // the store does.
  void LeaveAChangeInTheLog() {
    ASSERT_EQ(WriteDword(u"Records", 1), ERROR_SUCCESS);
    CloseStoreOfThisHome();
    auto writeAndStop = [] { return WriteDword(u"Records", 2) == ERROR_SUCCESS ? 0 : 1; };
    ASSERT_EQ(testsupport::RunInChild(writeAndStop), 0);
    ASSERT_GT(std::filesystem::file_size(Side("-wal")), 0u);
  }

  // Writes and reads back, and expects every side file left to be one its owner may write.
  void ExpectWritableStore(DWORD value) {
    ASSERT_EQ(WriteDword(u"Records", value), ERROR_SUCCESS) << win32::LastRegistryErrorText();
    DWORD read = 0;
    ASSERT_EQ(ReadDword(u"Records", read), ERROR_SUCCESS);
    EXPECT_EQ(read, value);
    for (const std::string& name : SideFiles()) {
      auto mode = std::filesystem::status(home_.path() / name).permissions();
      EXPECT_NE(mode & std::filesystem::perms::owner_write, std::filesystem::perms::none) << name;
    }
  }
};

TEST_F(ReadOnlyStoreTest, AStoreClosedCleanlyIsReadWithoutSideFilesAndWrittenOnceWritable) {
  ASSERT_EQ(WriteDword(u"Records", 130), ERROR_SUCCESS);
  CloseStoreOfThisHome();
  ASSERT_EQ(SideFiles(), std::set<std::string>());
  SetMode(StorePath(), kReadOnly);
  ExpectReadOnlyStore(130);
  EXPECT_EQ(SideFiles(), std::set<std::string>());
  SetMode(StorePath(), kOwnerReadWrite);
  ExpectWritableStore(131);
}

TEST_F(ReadOnlyStoreTest, AStoreWhoseWriterStoppedIsReadWithTheChangesInItsLog) {
  LeaveAChangeInTheLog();
  SetMode(StorePath(), kReadOnly);
  ExpectReadOnlyStore(2);
  SetMode(StorePath(), kOwnerReadWrite);
  ExpectWritableStore(3);
}

TEST_F(ReadOnlyStoreTest, SideFilesWithoutWritePermissionGetItBack) {
  LeaveAChangeInTheLog();
  SetMode(Side("-wal"), kReadOnly);
  SetMode(Side("-shm"), kReadOnly);
  ExpectWritableStore(3);
}

TEST_F(ReadOnlyStoreTest, AStoreInAReadOnlyFolderIsReadWithoutSideFiles) {
  ASSERT_EQ(WriteDword(u"Records", 7), ERROR_SUCCESS);
  CloseStoreOfThisHome();
  SetMode(home_.path(), kReadOnly | std::filesystem::perms::owner_exec);
  ExpectReadOnlyStore(7);
  SetMode(home_.path(), std::filesystem::perms::owner_all);
  ExpectWritableStore(8);
}

TEST_F(ReadOnlyStoreTest, ALogThatCannotBeReadWithoutMakingItsIndexIsRefusedWithTheReason) {
  LeaveAChangeInTheLog();
  std::filesystem::remove(Side("-shm"));
  SetMode(StorePath(), kReadOnly);
  DWORD value = 0;
  EXPECT_EQ(ReadDword(u"Records", value), ERROR_REGISTRY_IO_FAILED);
  EXPECT_THAT(win32::LastRegistryErrorText(), HasSubstr("write-ahead log"));
  EXPECT_EQ(SideFiles(), std::set<std::string>{"registry.db-wal"});
  SetMode(StorePath(), kOwnerReadWrite);
  ExpectWritableStore(3);
}

TEST_F(RegistryStoreTest, AStoreFailureSaysWhichFileAndWhy) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
    LONG expected;
    const char* cause;
  };
  const Case cases[] = {
      {"a folder in its place", [](const auto& store) { std::filesystem::create_directory(store); },
       ERROR_REGISTRY_IO_FAILED, "Is a directory"},
      {"no database", [](const auto& store) { std::ofstream(store) << std::string(8192, 'x'); },
       ERROR_REGISTRY_CORRUPT, "not a database"},
      {"another schema version",
       [](const auto& store) {
         ASSERT_EQ(WriteDword(u"Records", 1), ERROR_SUCCESS);
         CloseStoreOfThisHome();
         Overwrite(store, 60, std::string("\0\0\0\x07", 4));
       },
       ERROR_REGISTRY_CORRUPT, "schema version 7"},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    const std::filesystem::path store = home.path() / "registry.db";
    c.damage(store);
    DWORD value = 0;
    EXPECT_EQ(ReadDword(u"Records", value), c.expected) << c.what;
    EXPECT_THAT(win32::LastRegistryErrorText(),
                AllOf(HasSubstr(store.string()), HasSubstr(c.cause)))
        << c.what;
  }
  ASSERT_EQ(WriteDword(u"Records", 1), ERROR_SUCCESS);
  EXPECT_EQ(win32::LastRegistryErrorText(), "");
}

}  // namespace
