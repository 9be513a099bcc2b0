// GetACP: the code page the environment chooses, and 1252 without a usable choice.
#include <gtest/gtest.h>

#include "platform/win32/CodePages.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

TEST(CodePages, TheEnvironmentChoosesTheAnsiCodePage) {
  struct Case {
    const char* setting;
    UINT codePage;
  };
  // Decimal numbers from 1 to 65535 are taken as they are; 0, 65536, a sign, a trailing space or
  // letter, and a number beyond 64 bits fall back to 1252.
  for (const Case& c : {Case{nullptr, 1252}, Case{"1256", 1256}, Case{"1255", 1255},
                        Case{"932", 932}, Case{"65535", 65535}, Case{"", 1252},
                        Case{"0", 1252}, Case{"65536", 1252}, Case{"-1256", 1252},
                        Case{"1256 ", 1252}, Case{"12x", 1252},
                        Case{"99999999999999999999", 1252}}) {
    // Lives for one round of the loop, so it ends before the next case sets its own.
    testsupport::ScopedEnvironment setting(kAnsiCodePageVariable, c.setting);
    EXPECT_EQ(GetACP(), c.codePage) << (c.setting != nullptr ? c.setting : "(unset)");
  }
}

}  // namespace
