/*
 * Gives each test a fresh scratch folder and a probe module whose start and stop can be observed.
 * SetUp names the log file in an environment variable before anything is loaded, and Events reads
 * back the lines written there. LoadProbe notes each successful load, Release takes one note away,
 * and TearDown frees what remains.
 */
#include "tests/platform/modules/ProbeFixture.h"
#include "platform/extras/ModuleLoading.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/extras/TextEdges.h"
#include "tests/support/TempHome.h"

void ProbeFixture::SetUp() {
  scratch_ = testsupport::MakeScratchFolder("probe");
  log_ = scratch_ / "events.log";
  setenv(probe::kLogVariable, log_.c_str(), 1);
  unsetenv(probe::kRefuseStartVariable);
}

void ProbeFixture::TearDown() {
  // Newest first, one release for each load still noted, before the folder with the copied modules
  // is removed.
  for (auto module = loaded_.rbegin(); module != loaded_.rend(); ++module) FreeLibrary(*module);
  unsetenv(probe::kLogVariable);
  unsetenv(probe::kRefuseStartVariable);
  std::error_code ignored;
  // The error_code form does not throw, so a failed clean-up cannot fail the test.
  std::filesystem::remove_all(scratch_, ignored);
}

HMODULE ProbeFixture::LoadProbe(const char16_t* name) {
  HMODULE module = LoadLibraryW(name);
  EXPECT_NE(module, nullptr) << win32::LastModuleErrorText();
  if (module != nullptr) loaded_.push_back(module);
  return module;
}

void ProbeFixture::Release(HMODULE module) {
  auto found = std::find(loaded_.begin(), loaded_.end(), module);
  ASSERT_NE(found, loaded_.end()) << "the module was not loaded through the fixture";
  // Removes one entry only: a module loaded twice stays noted once.
  loaded_.erase(found);
  EXPECT_TRUE(FreeLibrary(module));
}

std::vector<std::string> ProbeFixture::Events() const {
  std::vector<std::string> events;
  std::ifstream log(log_);
  for (std::string line; std::getline(log, line);) events.push_back(line);
  return events;
}

std::filesystem::path ProbeFixture::CopyProbe(const std::string& fileName) const {
  // The probe is built beside the test program.
  WCHAR program[4096] = {};
  GetModuleFileNameW(nullptr, program, 4096);
  auto original = std::filesystem::path(win32::Utf16ToUtf8(program)).parent_path() /
                  win32::Utf16ToUtf8(probe::kFileName);
  auto copy = scratch_ / fileName;
  std::filesystem::copy_file(original, copy, std::filesystem::copy_options::overwrite_existing);
  return copy;
}
