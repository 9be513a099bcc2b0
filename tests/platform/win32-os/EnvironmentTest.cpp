// GetEnvironmentVariableW: the size query, a buffer one character short, a value with text
// beyond ASCII, and a variable that is not set.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/Environment.h"
#include "platform/win32/LastError.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

TEST(Environment, ValueIsCopiedWhenItFitsAndSizedWhenItDoesNot) {
  // Five characters but seven bytes in UTF-8, so the sizes below show that UTF-16 units are
  // counted, not bytes.
  testsupport::ScopedEnvironment set("SENDREL_ENV_PROBE", "d\xC3\xA9p\xC3\xB4t");  // "dépôt"
  const std::u16string expected = u"d\u00E9p\u00F4t";

  // The size that is asked for includes the terminator, here 6, whereas a successful copy returns
  // the length without it, 5.
  EXPECT_EQ(GetEnvironmentVariableW(u"SENDREL_ENV_PROBE", nullptr, 0), expected.size() + 1);

  WCHAR exact[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
  ASSERT_EQ(GetEnvironmentVariableW(u"SENDREL_ENV_PROBE", exact, 6), expected.size());
  EXPECT_EQ(std::u16string(exact), expected);

  WCHAR shortBuffer[5] = {u'x', u'x', u'x', u'x', u'x'};
  // One unit short: the result 6 is larger than the buffer, which is how a caller tells this from
  // success.
  EXPECT_EQ(GetEnvironmentVariableW(u"SENDREL_ENV_PROBE", shortBuffer, 5), expected.size() + 1);
  EXPECT_EQ(shortBuffer[0], u'x') << "a value that does not fit is not copied in part";
}

TEST(Environment, MissingVariableFailsWithItsReason) {
  testsupport::ScopedEnvironment unset("SENDREL_ENV_PROBE", nullptr);
  WCHAR buffer[8] = {};
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetEnvironmentVariableW(u"SENDREL_ENV_PROBE", buffer, 8), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
  // An empty name yields 0 as well, not a crash or a value.
  EXPECT_EQ(GetEnvironmentVariableW(u"", buffer, 8), 0u);
}

}  // namespace
