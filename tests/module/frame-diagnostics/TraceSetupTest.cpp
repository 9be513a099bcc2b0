// TesselGlobalInitTrace through the real module, loaded by file name and bound by its plain
// name. Its state is once per process, so every test has its own home (registry and drives)
// and its own load of the module, and checks when it ends that freeing the module really
// unmapped it: the next test's load starts from nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/afx/CDumpContext.h"
#include "platform/afx/CString.h"
#include "platform/win32/Files.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Registry.h"
#include "platform/win32/Time.h"
#include "tests/support/HostilePaths.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

using InitTraceFn = int (*)(LPCWSTR moduleName, DWORD* startTickOut, DWORD* flagsOut,
                            CDumpContext** sinkOut);

// The path is relative to HKEY_CURRENT_USER, and SetValue creates the key on first use, so a test
// that calls no setter runs with the key absent.
constexpr const WCHAR* kTraceKey =
    u"Software\\Orvane\\Quillon Express\\Internal Components\\Fathomdesk\\Trace";
// The three sentinels differ from the values the tests expect back: flags are compared with 0 or
// 1, and a missing sink would be null rather than 0x10. The pointer is only compared, not
// followed.
constexpr DWORD kUntouchedTick = 0xA5A5A5A5;
constexpr DWORD kUntouchedFlags = 0x5A5A5A5A;
CDumpContext* const kUntouchedSink = reinterpret_cast<CDumpContext*>(0x10);

// Asks the kernel's list of this process's mappings, where a file mapping's line ends with its
// path. The slash in the suffix keeps a longer file name that merely ends in the same letters from
// matching.
bool ModuleIsMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.ends_with("/hkrunnss.dll")) return true;
  }
  return false;
}

// A file that is missing or empty gives an empty string, so callers' starts_with checks fail on it
// instead of throwing.
std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Collects regular files only, so a newly made empty folder goes unnoticed. The ordered set makes
// two snapshots comparable whatever order the directory is walked in. The folder must exist, or
// the iterator throws.
std::set<fs::path> FilesBelow(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  return files;
}

std::vector<BYTE> Bytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const BYTE*>(data);
  return std::vector<BYTE>(bytes, bytes + size);
}

// Keeps the machine's own byte order: on a little-endian machine 42 becomes 2A 00 00 00.
std::vector<BYTE> DwordBytes(DWORD value) { return Bytes(&value, sizeof(value)); }

// UTF-16 code units as stored, terminators included as written by the caller.
std::vector<BYTE> TextBytes(const std::u16string& text) {
  // Counts bytes, not characters, and adds no terminator: the 12 units of "first\0second" become
  // exactly 24 bytes.
  return Bytes(text.data(), text.size() * sizeof(char16_t));
}

// A registry value as the trace key holds it.
struct StoredValue {
  // Handed to the registry as it stands, along with the bytes, so a test can store data that does
  // not fit its type, such as a list without terminators.
  DWORD type;
  std::vector<BYTE> bytes;
};

// What one call handed back; the outputs start as sentinels so an untouched one shows.
struct Answer {
  // The tests expect 0 or 1 from the export, so -1 shows that it was not called at all.
  int result = -1;
  DWORD startTick = kUntouchedTick;
  DWORD flags = kUntouchedFlags;
  CDumpContext* sink = kUntouchedSink;

  // One changed output is enough to make this false, which lets a test demand that a refusal
  // writes none of the three.
  bool OutputsUntouched() const {
    return startTick == kUntouchedTick && flags == kUntouchedFlags && sink == kUntouchedSink;
  }
};

// One load of hkrunnss.dll, freed when the object goes.
class LoadedModule {
 public:
  // Failures are recorded with ADD_FAILURE because googletest's fatal assertions return from the
  // function and cannot be used in a constructor. After a failed load the object still exists,
  // with a null handle and a null function pointer.
  LoadedModule() : module_(LoadLibraryW(u"hkrunnss.dll")) {
    if (module_ == nullptr) {
      ADD_FAILURE() << "cannot load hkrunnss.dll: " << win32::LastModuleErrorText();
      return;
    }
    initTrace_ = reinterpret_cast<InitTraceFn>(GetProcAddress(module_, "TesselGlobalInitTrace"));
    if (initTrace_ == nullptr) ADD_FAILURE() << "hkrunnss.dll exports no TesselGlobalInitTrace";
  }
  // Gives back the one reference the constructor took; after a failed load there is nothing to
  // free.
  ~LoadedModule() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  // A copy would hold the same handle and free a single load twice.
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  HMODULE handle() const { return module_; }

  // Without a bound function the answer keeps its -1 and its sentinels, so the caller's own checks
  // fail instead of the program crashing.
  Answer InitTrace(const std::u16string& moduleName) const {
    Answer answer;
    if (initTrace_ != nullptr) {
      answer.result =
          initTrace_(moduleName.c_str(), &answer.startTick, &answer.flags, &answer.sink);
    }
    return answer;
  }

 private:
  HMODULE module_;
  InitTraceFn initTrace_ = nullptr;
};

class TraceSetupTest : public testing::Test {
 protected:
  // The check comes before the load, since afterwards the module would be mapped in any case. If
  // it fails, googletest skips the test body but still runs TearDown, where resetting the empty
  // optional does nothing.
  void SetUp() override {
    ASSERT_FALSE(ModuleIsMapped()) << "an earlier load of hkrunnss.dll is still mapped";
    module_.emplace();
  }

  // The module has to be freed here rather than by the fixture's destructor, or the mapping check
  // would run while it is still loaded.
  void TearDown() override {
    module_.reset();
    EXPECT_FALSE(ModuleIsMapped()) << "freeing hkrunnss.dll left it mapped";
  }

  // Creates the key or opens the existing one, so setters can be called in any order. A failed
  // create leaves only this method, not the test; a failed write is recorded without returning, so
  // the key is still closed.
  void SetValue(const std::u16string& name, const StoredValue& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTraceKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, value.type, value.bytes.data(),
                             static_cast<DWORD>(value.bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  void SetOptions(DWORD options) { SetValue(u"Options", {REG_DWORD, DwordBytes(options)}); }
  // The terminator is added explicitly because TextBytes stores only what it is given.
  void SetOutput(const std::u16string& path) {
    SetValue(u"Output", {REG_SZ, TextBytes(path + u'\0')});
  }
  // Ends each name with a zero and the list with one more: {"a", "bc"} is stored as a, 0, b, c, 0,
  // 0. An empty list is a single zero.
  void SetModules(const std::vector<std::u16string>& names) {
    std::u16string multi;
    for (const auto& name : names) multi += name + u'\0';
    SetValue(u"Modules", {REG_MULTI_SZ, TextBytes(multi + u'\0')});
  }

  // Where the trace file "c:\sendrel.trc" lies: the drive's folder under the home.
  fs::path TraceFile() const { return home_.path() / "drives" / "c" / "sendrel.trc"; }
  // The Windows spelling of the file that TraceFile finds on the host; the two must be changed
  // together.
  static constexpr const char16_t* kTracePath = u"c:\\sendrel.trc";

  // Frees this test's module and loads it again, as a new process would find it.
  void LoadAfresh() {
    // Resetting before emplacing leaves a moment with no module loaded, in which the check can
    // prove that the old state is gone.
    module_.reset();
    ASSERT_FALSE(ModuleIsMapped());
    module_.emplace();
  }

  // Declared before module_, so the home is in place before the module loads and outlives it when
  // the fixture is destroyed.
  testsupport::TempHome home_;
  std::optional<LoadedModule> module_;
};

TEST_F(TraceSetupTest, BoundByNameIsExportNumber89) {
  ASSERT_NE(module_->handle(), nullptr);
  // Two failed look-ups would also compare equal, but LoadedModule's constructor has already
  // recorded a failure if the name is not exported.
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module_->handle(), "TesselGlobalInitTrace")),
            reinterpret_cast<void*>(GetProcAddress(module_->handle(), MAKEINTRESOURCEA(89))));
}

TEST_F(TraceSetupTest, WithoutTheKeyEveryCallSaysNoAndTouchesNothing) {
  // The second call covers the remembered answer as well as the first look at the registry.
  for (int call = 0; call < 2; ++call) {
    Answer answer = module_->InitTrace(u"sendrel-admin");
    EXPECT_EQ(answer.result, 0);
    EXPECT_TRUE(answer.OutputsUntouched());
  }
  EXPECT_FALSE(fs::exists(home_.path() / "drives"));
}

// "Options" 1 and no usable "Output": every caller traces into a sink that has no file.
class SinkWithoutFileTest : public TraceSetupTest,
                            public testing::WithParamInterface<std::optional<std::u16string>> {};

TEST_P(SinkWithoutFileTest, EveryCallSaysYesWithTheSameSinkAndNoFileAppears) {
  SetOptions(1);
  if (GetParam()) SetOutput(*GetParam());
  // Taken after the settings are written, so that files the setters may create under the home do
  // not count as new.
  const std::set<fs::path> filesBefore = FilesBelow(home_.path());

  // The two readings bracket the first call only. The second call must repeat the first one's
  // tick, not take a new one.
  const DWORD before = GetTickCount();
  Answer first = module_->InitTrace(u"sendrel-admin");
  const DWORD after = GetTickCount();
  Answer second = module_->InitTrace(u"another component");

  EXPECT_EQ(first.result, 1);
  EXPECT_EQ(second.result, 1);
  // Fatal checks, because the sink is written through below and neither null nor the sentinel may
  // be dereferenced.
  ASSERT_NE(first.sink, nullptr);
  ASSERT_NE(first.sink, kUntouchedSink);
  EXPECT_EQ(second.sink, first.sink);
  EXPECT_EQ(first.flags, 0u);
  EXPECT_EQ(second.flags, 0u);
  EXPECT_LE(before, first.startTick);
  EXPECT_LE(first.startTick, after);
  EXPECT_EQ(second.startTick, first.startTick);

  *first.sink << u"text for a sink without a file\n";
  // Pushes out anything the sink may still hold, so text on its way to a file would show in the
  // comparison that follows.
  first.sink->Flush();
  EXPECT_EQ(FilesBelow(home_.path()), filesBefore);
}

// The three cases are no "Output" value at all, an empty string, and a path whose folder does not
// exist.
INSTANTIATE_TEST_SUITE_P(OutputValue, SinkWithoutFileTest,
                         testing::Values(std::nullopt, std::u16string(),
                                         std::u16string(u"c:\\no such folder\\sendrel.trc")));

TEST_F(TraceSetupTest, ListedModulesOnlyAnswerYesForExactNamesButHandOutputsToAll) {
  // 9 is 8 + 1: bit 0 turns tracing on and bit 3 limits the yes to the names in "Modules".
  SetOptions(9);
  SetModules({u"sendrel-admin", u"hkrunsess"});
  const Answer listed = module_->InitTrace(u"sendrel-admin");
  ASSERT_EQ(listed.result, 1);
  ASSERT_NE(listed.sink, nullptr);

  const struct {
    std::u16string name;
    int expected;
  } kCases[] = {
      {u"hkrunsess", 1},     {u"sendrel-admin", 1}, {u"SENDREL-ADMIN", 0},
      {u"sendrel", 0},       {u"sendrel-admin ", 0}, {u"hkrunsess2", 0},
      {u"", 0},
  };
  // Names must match whole, including case and trailing spaces. A name that gets 0 still receives
  // the same tick, flags and sink as a listed one, so here 0 does not mean untouched outputs.
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(CString(testCase.name.c_str()).ToUtf8());
    const Answer answer = module_->InitTrace(testCase.name);
    EXPECT_EQ(answer.result, testCase.expected);
    EXPECT_EQ(answer.startTick, listed.startTick);
    EXPECT_EQ(answer.flags, listed.flags);
    EXPECT_EQ(answer.sink, listed.sink);
  }
}

// "Options" against the flag word handed out: only bit 2 sets anything, and only bit 0.
class FlagWordTest : public TraceSetupTest,
                     public testing::WithParamInterface<std::pair<DWORD, DWORD>> {};

TEST_P(FlagWordTest, OnlyBitTwoSetsBitZero) {
  SetOptions(GetParam().first);
  const Answer answer = module_->InitTrace(u"sendrel-admin");
  // The result is left unchecked because 0xFFFFFFFF also sets the list bit while no "Modules" is
  // stored; a replaced sink already shows that the outputs were filled.
  EXPECT_NE(answer.sink, kUntouchedSink);
  EXPECT_EQ(answer.flags, GetParam().second);
}

using OptionsAndFlags = std::pair<DWORD, DWORD>;
// 5 is 4 + 1, so bit 2 is set and the flag word is 1. 0xFFFFFFFB has every bit but bit 2 and gives
// 0, which shows that no other bit leaks through.
INSTANTIATE_TEST_SUITE_P(Options, FlagWordTest,
                         testing::Values(OptionsAndFlags{1, 0}, OptionsAndFlags{5, 1},
                                         OptionsAndFlags{0x7, 1}, OptionsAndFlags{0xFFFFFFFF, 1},
                                         OptionsAndFlags{0xFFFFFFFB, 0}));

TEST_F(TraceSetupTest, TracingOffSaysNoWhateverTheModuleList) {
  // 8 sets the list bit without bit 0, so even a listed name with a valid output path gets no.
  SetOptions(8);
  SetModules({u"sendrel-admin"});
  SetOutput(kTracePath);
  for (int call = 0; call < 2; ++call) {
    Answer answer = module_->InitTrace(u"sendrel-admin");
    EXPECT_EQ(answer.result, 0);
    EXPECT_TRUE(answer.OutputsUntouched());
  }
  EXPECT_FALSE(fs::exists(TraceFile()));
}

TEST_F(TraceSetupTest, AnExistingTraceFileIsEmptiedAndStartsWithTheStartLine) {
  fs::create_directories(TraceFile().parent_path());
  // The old text is far longer than the start line, so overwriting without emptying would leave a
  // tail of x's behind.
  std::ofstream(TraceFile()) << std::string(5000, 'x') << "\nold trace\n";
  SetOptions(1);
  SetOutput(kTracePath);

  const Answer answer = module_->InitTrace(u"sendrel-admin");
  ASSERT_EQ(answer.result, 1);
  const std::string text = ReadWhole(TraceFile());
  ASSERT_TRUE(text.starts_with("Trace started at: ")) << text.substr(0, 80);
  // The first line break must be the last character, which proves both that the line is ended and
  // that nothing follows it.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line only: " << text.substr(0, 80);
  EXPECT_EQ(text.find('x'), std::string::npos);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Only the year is looked for, which leaves the rest of the date format open; tm_year counts
  // from 1900, so 125 means 2025.
  EXPECT_NE(text.find(std::to_string(1900 + local.tm_year)), std::string::npos) << text;

  // The sink writes to that file, and the next process (here: the next load) empties it again.
  *answer.sink << u"first process\n";
  // Read without calling Flush first: the text must reach the file as soon as it is written to the
  // sink.
  EXPECT_TRUE(ReadWhole(TraceFile()).ends_with("first process\n"));
  LoadAfresh();
  ASSERT_EQ(module_->InitTrace(u"sendrel-admin").result, 1);
  const std::string again = ReadWhole(TraceFile());
  EXPECT_TRUE(again.starts_with("Trace started at: "));
  EXPECT_EQ(again.find("first process"), std::string::npos);
}

// "Modules" in forms other than a list of names, against the names that then trace.
struct ModulesCase {
  const char* description;
  StoredValue stored;
  // Each name to ask for, with the result expected; all are asked within one load, so they share
  // the list read at the first call.
  std::vector<std::pair<std::u16string, int>> answers;
};

class ModulesValueTest : public TraceSetupTest, public testing::WithParamInterface<ModulesCase> {};

TEST_P(ModulesValueTest, GivesTheNamesItHolds) {
  SetOptions(9);
  SetValue(u"Modules", GetParam().stored);
  for (const auto& [name, expected] : GetParam().answers) {
    SCOPED_TRACE(CString(name.c_str()).ToUtf8());
    const Answer answer = module_->InitTrace(name);
    EXPECT_EQ(answer.result, expected);
    EXPECT_NE(answer.sink, kUntouchedSink);
  }
}

// The explicit lengths keep embedded zeros that a plain literal conversion would cut off. "sendrel
// admin" is 13 units plus its terminator, 14; the two-part list is 15 units plus the literal's own
// terminator, 16. The space in the first case does not separate names.
INSTANTIATE_TEST_SUITE_P(
    Forms, ModulesValueTest,
    testing::Values(
        ModulesCase{"plain string, one name",
                    {REG_SZ, TextBytes(std::u16string(u"sendrel admin\0", 14))},
                    {{u"sendrel admin", 1}, {u"sendrel", 0}, {u"admin", 0}}},
        ModulesCase{"number, its decimal",
                    {REG_DWORD, DwordBytes(42)},
                    {{u"42", 1}, {u"4", 0}, {u"042", 0}}},
        ModulesCase{"number above 2^31, a signed decimal",
                    {REG_DWORD, DwordBytes(0xFFFFFFFF)},
                    {{u"-1", 1}, {u"4294967295", 0}}},
        ModulesCase{"list that stops at its first empty string",
                    {REG_MULTI_SZ, TextBytes(std::u16string(u"first\0\0second\0\0", 16))},
                    {{u"first", 1}, {u"second", 0}}},
        ModulesCase{"list whose data ends without terminators",
                    {REG_MULTI_SZ, TextBytes(std::u16string(u"first\0second", 12))},
                    {{u"first", 1}, {u"second", 1}, {u"secon", 0}}},
        ModulesCase{"empty string, no names",
                    {REG_SZ, TextBytes(std::u16string(u"\0", 1))},
                    {{u"", 0}, {u"sendrel-admin", 0}}}),
    [](const testing::TestParamInfo<ModulesCase>& info) {
      // Googletest allows no spaces or punctuation in test names, so "number, its decimal" becomes
      // "numberitsdecimal". Descriptions must stay distinct after this stripping. The cast matters
      // because isalnum is undefined for negative char values.
      std::string name;
      for (const char* c = info.param.description; *c != 0; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

TEST_F(TraceSetupTest, NoKeyAtTheFirstCallFixesNoForTheProcess) {
  // This call has to come before the settings: it is what fixes the answer for as long as the
  // module stays loaded.
  ASSERT_EQ(module_->InitTrace(u"sendrel-admin").result, 0);
  SetOptions(1);
  SetOutput(kTracePath);
  const Answer later = module_->InitTrace(u"sendrel-admin");
  EXPECT_EQ(later.result, 0);
  EXPECT_TRUE(later.OutputsUntouched());
  EXPECT_FALSE(fs::exists(TraceFile()));

  // A fresh load reads the registry again: the module state really went with the free.
  LoadAfresh();
  EXPECT_EQ(module_->InitTrace(u"sendrel-admin").result, 1);
  EXPECT_TRUE(fs::exists(TraceFile()));
}

TEST_F(TraceSetupTest, ChangesAfterTheFirstCallAreNotSeen) {
  SetOptions(1);
  const Answer first = module_->InitTrace(u"sendrel-admin");
  ASSERT_EQ(first.result, 1);
  // Had the module read the registry again, the later call would answer 0 with flag word 1, and
  // the trace file would exist.
  SetOptions(0xD);  // list-only with the flag bit, and a file
  SetModules({u"someone else"});
  SetOutput(kTracePath);
  const Answer later = module_->InitTrace(u"sendrel-admin");
  EXPECT_EQ(later.result, 1);
  EXPECT_EQ(later.flags, 0u);
  EXPECT_EQ(later.sink, first.sink);
  EXPECT_FALSE(fs::exists(TraceFile()));
}

TEST_F(TraceSetupTest, TheTraceFileIsOpenForOthersToReadButNotToWrite) {
  SetOptions(1);
  SetOutput(kTracePath);
  ASSERT_EQ(module_->InitTrace(u"sendrel-admin").result, 1);

  // Both opens offer every kind of sharing, so a refusal can only come from what the trace's own
  // handle allows. The reader needs the write share, because the trace file is already open for
  // writing.
  const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE writer =
      CreateFileW(kTracePath, GENERIC_WRITE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);

  HANDLE reader =
      CreateFileW(kTracePath, GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE) << "last error " << GetLastError();
  // Exactly the 18 characters of "Trace started at: " with no room for a terminator, which is why
  // the string is built from the count read.
  char start[18] = {};
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(reader, start, sizeof(start), &read, nullptr));
  EXPECT_EQ(std::string(start, read), "Trace started at: ");
  CloseHandle(reader);
}

// Each hostile "Output": the trace lands inside the drives where Windows would put it, or the
// sink has no file and the first call leaves the refusal as the last error.
class HostileOutputTest : public TraceSetupTest,
                          public testing::WithParamInterface<testsupport::HostilePathCase> {};

TEST_P(HostileOutputTest, TheTraceLandsInsideTheDrivesOrNowhere) {
  const testsupport::HostilePathCase& testCase = GetParam();
  // Set up before the output value, because it expands the case's path, and before the snapshot,
  // so that its own files are part of it.
  testsupport::HostileHome hostile(home_, testCase.trap, testsupport::kHostileLeaf);
  SetOptions(1);
  SetOutput(hostile.Expand(testCase.path));
  const std::vector<fs::path> before = hostile.FilesInDrives();

  // Cleared so that an error left by the set-up cannot pass for the refusal, and read back
  // straight after the call, before assertions or sink writes can change it.
  SetLastError(ERROR_SUCCESS);
  const Answer answer = module_->InitTrace(u"sendrel-admin");
  const DWORD lastError = GetLastError();
  ASSERT_EQ(answer.result, 1);
  ASSERT_NE(answer.sink, nullptr);
  *answer.sink << u"a traced line\n";
  // A null landsAt marks a refused path: tracing still answers yes, but the sink has no file and
  // the line written to it goes nowhere.
  if (testCase.landsAt == nullptr) {
    EXPECT_EQ(answer.sink->m_pFile, nullptr);
    EXPECT_EQ(lastError, testCase.refusal);
    EXPECT_EQ(hostile.FilesInDrives(), before);
  } else {
    EXPECT_NE(answer.sink->m_pFile, nullptr);
    const std::string text = ReadWhole(hostile.Drives() / testCase.landsAt);
    EXPECT_TRUE(text.starts_with("Trace started at: ")) << text;
    EXPECT_TRUE(text.ends_with("\na traced line\n")) << text;
  }
  // Runs for both outcomes, since a trace that landed correctly could still have touched something
  // outside.
  hostile.ExpectNothingEscaped();
}

INSTANTIATE_TEST_SUITE_P(Paths, HostileOutputTest,
                         testing::ValuesIn(testsupport::HostilePathCases()),
                         [](const testing::TestParamInfo<testsupport::HostilePathCase>& info) {
                           return testsupport::CaseName(info.param);
                         });

TEST_F(TraceSetupTest, ANumberAsOutputNamesAFileInTheRootOfDriveC) {
  testsupport::HostileHome hostile(home_, testsupport::Trap::kNothing, "5");
  SetOptions(1);
  // The number is taken as its decimal text, "5", and with no drive or folder named it ends up as
  // the file 5 in the root of drive C.
  SetValue(u"Output", {REG_DWORD, DwordBytes(5)});
  const Answer answer = module_->InitTrace(u"sendrel-admin");
  ASSERT_EQ(answer.result, 1);
  EXPECT_TRUE(ReadWhole(hostile.Drives() / "c" / "5").starts_with("Trace started at: "));
  hostile.ExpectNothingEscaped();
}

}  // namespace
