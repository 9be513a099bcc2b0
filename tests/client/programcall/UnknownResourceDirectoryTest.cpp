// The message-library directory where the platform cannot tell where the component lies (as
// on Windows when the component cannot name its own DLL): unless the environment names one, the
// directory is empty and the resource-directory query fails, instead of both naming a lone
// separator, the root of the drive, for a library to be loaded from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "client/core/CoreResourceDirectory.h"
#include "client/programcall/PcMessageLibrary.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Modules.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using testsupport::ScopedEnvironment;

struct DirectoryCase {
  const char* environment;  // SENDREL_RESOURCE_DIR, or null for unset
  const char* directory;    // what the component names; empty for unknown
};

constexpr DirectoryCase kCases[] = {
    {nullptr, ""},
    {"", ""},
    {"/opt/mri", "/opt/mri/"},
    {"/opt/mri/", "/opt/mri/"},
};

TEST(UnknownResourceDirectory, IsEmptyAndAFailedQueryUnlessTheEnvironmentNamesOne) {
  for (const DirectoryCase& c : kCases) {
    SCOPED_TRACE(c.environment != nullptr ? c.environment : "(unset)");
    ScopedEnvironment environment("SENDREL_RESOURCE_DIR", c.environment);
    const std::string expected = c.directory;
    EXPECT_EQ(win32::Utf16ToUtf8(programcall::ResourceDirectory()), expected);
    EXPECT_EQ(win32::Utf16ToUtf8(PcMessageLibraryDirectory()), expected);

    WCHAR buffer[32];
    std::fill(std::begin(buffer), std::end(buffer), _T('#'));
    DWORD length = 99;
    const int result = CoreGetResourceDirectory(0, buffer, 32, &length, 0);
    if (expected.empty()) {
      EXPECT_NE(result, 0);
      EXPECT_EQ(length, 0u);
      EXPECT_EQ(buffer[0], _T('#'));  // nothing written
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(win32::Utf16ToUtf8(win32::WideStringView(buffer, length)), expected);
    }
  }
}

// With the directory unknown no library is loaded at all: not even one the process already
// holds under the same bare name, which the loader would hand out for the name alone.
TEST(UnknownResourceDirectory, LoadsNoMessageLibraryUntilTheEnvironmentNamesItsFolder) {
  const std::filesystem::path built = SENDREL_BUILT_MESSAGE_LIBRARY;
  HMODULE held = LoadLibraryW(win32::Utf8ToUtf16(built.string()).c_str());
  ASSERT_NE(held, nullptr);
  {
    ScopedEnvironment unset("SENDREL_RESOURCE_DIR", nullptr);
    EXPECT_EQ(programcall::LoadMessageLibrary(_T("HKRUMNSS.DLL")), nullptr);
  }
  ScopedEnvironment named("SENDREL_RESOURCE_DIR", built.parent_path().c_str());
  HMODULE loaded = programcall::LoadMessageLibrary(_T("HKRUMNSS.DLL"));
  EXPECT_EQ(loaded, held);
  if (loaded != nullptr) FreeLibrary(loaded);
  FreeLibrary(held);
}

}  // namespace
