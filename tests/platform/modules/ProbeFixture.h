// A fixture for tests of sendrel_probe.dll: every test gets its own event log (the probe appends
// to it), a start that is not refused, and a scratch folder; modules the test loaded through the
// fixture are released at the end if the test did not release them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32/Modules.h"
#include "tests/platform/modules/ProbeModule.h"

class ProbeFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads `name` and remembers it for release at the end; null (and a test failure) when the
  // load fails.
  HMODULE LoadProbe(const char16_t* name = probe::kFileName);

  // Releases a module loaded with LoadProbe before the test ends.
  void Release(HMODULE module);

  // The events the probe has logged so far, oldest first.
  std::vector<std::string> Events() const;

  // Copies the probe module into the scratch folder under `fileName`; returns the copy's path.
  std::filesystem::path CopyProbe(const std::string& fileName) const;

  template <typename Function>
  static Function Export(HMODULE module, WORD ordinal) {
    return reinterpret_cast<Function>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal)));
  }

  std::filesystem::path scratch_;

 private:
  std::filesystem::path log_;
  std::vector<HMODULE> loaded_;
};
