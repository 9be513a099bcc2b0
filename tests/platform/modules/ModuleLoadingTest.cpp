// Loading modules by file name: search, reference counting, start-up and shut-down order,
// exports by name and number, and the failures with their last-error codes.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/win32/LastError.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/extras/TextEdges.h"
#include "platform/linux/WindowsPaths.h"
#include "tests/support/TempHome.h"
#include "tests/platform/modules/ProbeFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::u16string Wide(const std::filesystem::path& path) { return win32::Utf8ToUtf16(path.string()); }

// Passing null asks for the path of the executable itself.
std::string FileNameOf(HMODULE module) {
  WCHAR path[4096] = {};
  DWORD length = GetModuleFileNameW(module, path, 4096);
  // The view is built from the returned length, not by looking for the terminator.
  return win32::Utf16ToUtf8(std::u16string_view(path, length));
}

class ModuleLoadingTest : public ProbeFixture {};

TEST_F(ModuleLoadingTest, StartAndStopRunInLoaderOrder) {
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  // Static constructors have to finish before InitInstance runs, since it may use what they built.
  EXPECT_THAT(Events(), ElementsAre("static constructed", "InitInstance"));
  Release(module);
  // The stop mirrors the start: ExitInstance runs while the module's statics still exist. The
  // events are in a file, so they can be read after the module has gone.
  EXPECT_THAT(Events(), ElementsAre("static constructed", "InitInstance", "ExitInstance",
                                    "static destroyed"));
}

TEST_F(ModuleLoadingTest, SecondLoadSharesTheModuleAndTheLastReleaseUnloadsIt) {
  HMODULE first = LoadProbe();
  HMODULE second = LoadProbe();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  // The second load only raises the count: the events show one start, not two.
  EXPECT_THAT(Events(), ElementsAre("static constructed", "InitInstance"));

  Release(second);
  // The count went from 2 to 1, so nothing has been shut down.
  EXPECT_THAT(Events(), ElementsAre("static constructed", "InitInstance"));
  auto answer = Export<probe::AnswerFn>(first, probe::kAnswer);
  ASSERT_NE(answer, nullptr);
  // Calling into the module shows that its code is still loaded after the first release.
  EXPECT_EQ(answer(), 42);

  Release(first);
  EXPECT_EQ(Events().back(), "static destroyed");
  EXPECT_EQ(GetModuleHandleW(probe::kFileName), nullptr);
  // The handle went stale with the last release, and a further release is refused instead of being
  // counted.
  EXPECT_FALSE(FreeLibrary(first));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(ModuleLoadingTest, RefusedStartUnloadsTheModuleAgain) {
  // The probe reads this variable at its start and then refuses. It must be set before the load.
  setenv(probe::kRefuseStartVariable, "1", 1);
  // Loaded directly, because LoadProbe would report the expected null as a test failure.
  EXPECT_EQ(LoadLibraryW(probe::kFileName), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
  EXPECT_THAT(win32::LastModuleErrorText(), HasSubstr("sendrel_probe.dll"));
  // A refused start is still wound down completely: ExitInstance and the static destructors both
  // run.
  EXPECT_THAT(Events(), ElementsAre("static constructed", "InitInstance", "ExitInstance",
                                    "static destroyed"));
  EXPECT_EQ(GetModuleHandleW(probe::kFileName), nullptr);

  // Nothing of the refused load lingers: the next start is a fresh one.
  unsetenv(probe::kRefuseStartVariable);
  // This load succeeds only if the failed module was really dropped and the variable is read anew.
  EXPECT_NE(LoadProbe(), nullptr);
}

TEST_F(ModuleLoadingTest, ExportsResolveThroughTheTable) {
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);

  auto byNumber = Export<probe::AnswerFn>(module, probe::kAnswer);
  auto byName = reinterpret_cast<probe::AnswerFn>(GetProcAddress(module, "ProbeAnswer"));
  ASSERT_NE(byNumber, nullptr);
  // One entry reached by number and by name must give the same address.
  EXPECT_EQ(byNumber, byName);
  EXPECT_EQ(byNumber(), 42);

  auto twice = Export<probe::TwiceFn>(module, probe::kTwice);
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice(21), 42);
}

TEST_F(ModuleLoadingTest, ExportsThatCannotBeBoundFailWithProcNotFound) {
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  struct Case {
    const char* what;
    LPCSTR proc;
  };
  // MAKEINTRESOURCEA packs a number into the pointer argument, so numbers and names can share one
  // column.
  const Case cases[] = {
      {"number-only entry by its name", probe::kTwiceSymbol},
      {"entry whose symbol is missing", MAKEINTRESOURCEA(probe::kMissingSymbol)},
      {"number without an entry", MAKEINTRESOURCEA(77)},
      {"name not in the table, though the symbol exists", "DllMain"},
      {"name of nothing", "NoSuchExport"},
  };
  for (const Case& c : cases) {
    // Reset in each round, so that a code left by the row before cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, c.proc), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND)) << c.what;
    EXPECT_FALSE(win32::LastModuleErrorText().empty()) << c.what;
  }
  // Asked again because the loop's last row has replaced the error text since this entry was
  // tried.
  GetProcAddress(module, MAKEINTRESOURCEA(probe::kMissingSymbol));
  // The text names the symbol the table entry points at, although the caller gave only a number.
  EXPECT_THAT(win32::LastModuleErrorText(), HasSubstr("ProbeMissingSymbol"));
}

TEST_F(ModuleLoadingTest, UnknownModuleHandleIsRefused) {
  // A made-up value that belongs to no loaded module. The calls must recognise it by lookup and
  // not follow it as a pointer.
  auto bogus = reinterpret_cast<HMODULE>(static_cast<UINT_PTR>(0x1234));
  EXPECT_EQ(GetProcAddress(bogus, "ProbeAnswer"), nullptr);
  // The two calls report different codes for the same handle: a lookup says the module was not
  // found, a release says the handle is invalid.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_FALSE(FreeLibrary(bogus));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // Null stands for the executable in GetModuleHandleW, but it cannot be released.
  EXPECT_FALSE(FreeLibrary(nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(ModuleLoadingTest, ModulesThatCannotBeLoadedReportWhy) {
  // The file exists but is no library; it gives the same code as a missing file, so the error text
  // has to name it.
  std::ofstream(scratch_ / "not-a-module.dll") << "plain text, not a shared object\n";
  struct Case {
    std::u16string name;
    DWORD error;
    // An empty string is found in every text, so the last row checks only the code.
    std::string mentions;
  };
  const Case cases[] = {
      {u"no_such_module.dll", ERROR_MOD_NOT_FOUND, "no_such_module.dll"},
      {Wide(scratch_ / "missing.dll"), ERROR_MOD_NOT_FOUND, "missing.dll"},
      {Wide(scratch_ / "not-a-module.dll"), ERROR_MOD_NOT_FOUND, "not-a-module.dll"},
      {u"", ERROR_INVALID_PARAMETER, ""},
  };
  for (const Case& c : cases) {
    // Adds the module name to each failure inside the loop.
    SCOPED_TRACE(win32::Utf16ToUtf8(c.name));
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(c.name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), c.error);
    EXPECT_THAT(win32::LastModuleErrorText(), HasSubstr(c.mentions));
  }
  // Null needs its own check because the table's u16string cannot hold it.
  EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(ModuleLoadingTest, BareNamesAreSearchedInTheLibraryPath) {
  CopyProbe("probe_copy.dll");
  // The copy lies in the scratch folder, so without the variable a bare name has no way to it.
  unsetenv("SENDREL_LIBRARY_PATH");
  EXPECT_EQ(LoadLibraryW(u"probe_copy.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

  // Missing and empty entries are passed over.
  std::string path = "/no/such/folder::" + scratch_.string();
  // Entries are separated by colons: here a missing folder, an empty entry and then the scratch
  // folder, which must still be reached.
  setenv("SENDREL_LIBRARY_PATH", path.c_str(), 1);
  HMODULE copy = LoadProbe(u"probe_copy.dll");
  // Unset before the ASSERT below, which leaves the test on failure and would leave the variable
  // set for later tests.
  unsetenv("SENDREL_LIBRARY_PATH");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(FileNameOf(copy), (scratch_ / "probe_copy.dll").string());

  // A different file is a different module, with its own start.
  HMODULE original = LoadProbe();
  EXPECT_NE(original, copy);
  auto events = Events();
  // Both modules write to the same log, so two separate starts leave two InitInstance lines.
  EXPECT_EQ(std::count(events.begin(), events.end(), "InitInstance"), 2);
}

TEST_F(ModuleLoadingTest, ABareNameALoadedModuleHasIsThatModuleWhereverItCameFrom) {
  auto copyPath = CopyProbe("probe_elsewhere.dll");
  unsetenv("SENDREL_LIBRARY_PATH");
  // The full path is used for the first load only; from here on the module is asked for by its
  // bare name.
  HMODULE byPath = LoadProbe(win32::Utf8ToUtf16(copyPath.string()).c_str());
  ASSERT_NE(byPath, nullptr);
  // Not in any searched folder, but loaded: the name finds it, in any case, and counts a load.
  HMODULE byName = LoadProbe(u"PROBE_ELSEWHERE.DLL");
  EXPECT_EQ(byName, byPath);
  // Two loads were counted, one by path and one by name; this release leaves one.
  Release(byName);
  EXPECT_EQ(GetModuleHandleW(u"probe_elsewhere.dll"), byPath) << "one load is still held";
  Release(byPath);
  // The same call that found the module while it was loaded now has to search, and no searched
  // folder holds the file.
  EXPECT_EQ(LoadLibraryW(u"probe_elsewhere.dll"), nullptr) << "unloaded, the name is searched";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModuleLoadingTest, DrivePathsGoThroughTheDriveMapping) {
  // Gives the host path that stands for the drive path, so the test can place a file where the
  // loader will look.
  auto mapped = win32::MapToHostPath(u"c:\\modules\\probe_on_c.dll");
  ASSERT_FALSE(mapped.empty());
  std::filesystem::create_directories(mapped.parent_path());
  // The probe is copied twice: into the scratch folder first, then from there to the mapped place.
  // An existing file is overwritten, so a copy left by an earlier run does no harm.
  std::filesystem::copy_file(CopyProbe("probe_on_c.dll"), mapped,
                             std::filesystem::copy_options::overwrite_existing);

  HMODULE module = LoadProbe(u"c:\\modules\\probe_on_c.dll");
  ASSERT_NE(module, nullptr);
  // The module reports its host path in normal form, not the drive path it was loaded by.
  EXPECT_EQ(FileNameOf(module), mapped.lexically_normal().string());
  EXPECT_EQ(GetModuleHandleW(u"c:\\modules\\probe_on_c.dll"), module);
}

TEST_F(ModuleLoadingTest, ADriveModuleIsNeverReachedThroughASymbolicLink) {
  // Gives the test a home of its own, in which the folder behind drive c: can be filled with
  // links.
  testsupport::TempHome home;
  const std::filesystem::path driveC = home.path() / "drives" / "c";
  std::filesystem::create_directories(driveC);
  CopyProbe("probe_linked.dll");
  // Two ways round are tried: a linked folder on the way to the file, and on the next line a link
  // in place of the file itself.
  std::filesystem::create_directory_symlink(scratch_, driveC / "linked");
  std::filesystem::create_symlink(scratch_ / "probe_linked.dll", driveC / "probe_linked.dll");
  for (const char16_t* path : {u"c:\\linked\\probe_linked.dll", u"c:\\probe_linked.dll"}) {
    EXPECT_EQ(LoadLibraryW(path), nullptr);
    // The code is the same as for a missing file; only the error text tells that access was
    // denied.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_NE(win32::LastModuleErrorText().find("access is denied"), std::string::npos)
        << win32::LastModuleErrorText();
  }
}

TEST_F(ModuleLoadingTest, ModuleHandlesAreFoundByFileNameIgnoringCase) {
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(GetModuleHandleW(probe::kFileName), module);
  // Names are compared without regard to case, although file names on the host may differ by case.
  EXPECT_EQ(GetModuleHandleW(u"SENDREL_PROBE.DLL"), module);
  EXPECT_EQ(GetModuleHandleW(u"other.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

  // The executable is found by null, and is not a module that can be released.
  HMODULE executable = GetModuleHandleW(nullptr);
  EXPECT_NE(executable, nullptr);
  EXPECT_NE(executable, module);
  // The executable's handle is valid for lookups, yet releasing it is refused.
  EXPECT_FALSE(FreeLibrary(executable));
}

TEST_F(ModuleLoadingTest, ModuleFileNamesAreFullPathsAndTruncateLikeWindows) {
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  std::string path = FileNameOf(module);
  EXPECT_EQ(std::filesystem::path(path).filename(), "sendrel_probe.dll");
  EXPECT_TRUE(std::filesystem::path(path).is_absolute());
  EXPECT_EQ(std::filesystem::path(FileNameOf(nullptr)).filename(), "platform_modules_test");

  // Filled with x, so the terminator found below must have been written by the call.
  WCHAR small[5] = {u'x', u'x', u'x', u'x', u'x'};
  // The buffer holds 4 characters and the terminator. On truncation the buffer's size, 5, is
  // returned, not the 4 characters copied.
  EXPECT_EQ(GetModuleFileNameW(module, small, 5), 5u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::u16string(small), win32::Utf8ToUtf16(path.substr(0, 4)));

  // With no room, not even for a terminator, the result is 0.
  EXPECT_EQ(GetModuleFileNameW(module, small, 0), 0u);
  auto bogus = reinterpret_cast<HMODULE>(static_cast<UINT_PTR>(0x1234));
  EXPECT_EQ(GetModuleFileNameW(bogus, small, 5), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

}  // namespace
