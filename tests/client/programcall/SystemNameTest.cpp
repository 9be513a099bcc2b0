// System names the component reaches hosts by: host names and dotted addresses pass; what could
// step through a registry key path or no host name holds is refused, each with its reason.
#include <gtest/gtest.h>

#include <string>

#include "client/programcall/PcSystemName.h"
#include "platform/extras/TextEdges.h"

namespace {

TEST(SystemNames, AcceptHostNamesAndAddresses) {
  // The single-letter name and the names with a hyphen, an underscore or only digits and dots mark
  // how wide the accepted set is.
  for (const char16_t* name : {u"DEMO", u"demo", u"ByName", u"as400-01", u"host_2",
                               u"sendrel.example.com", u"192.168.1.10", u"x"}) {
    win32::WideString reason;
    EXPECT_TRUE(PcCheckSystemName(name, &reason)) << win32::Utf16ToUtf8(reason);
  }
  // The longest name allowed still passes, one character short of the 254 refused below. The call
  // leaves out the reason, which is optional.
  EXPECT_TRUE(PcCheckSystemName(std::u16string(PC_SYSTEM_NAME_MAXIMUM, u'a').c_str()));
}

TEST(SystemNames, RefuseWhatNoHostNameCanBeAndSayWhy) {
  // Each reason is a piece of the expected message, so a case may give the whole text or just the
  // telling part. For "..\\..\\Software" the backslash must be reported, although its dots also
  // leave empty parts. The escape character must appear as '?' in the quoted name, with its code
  // named after it.
  const struct {
    std::u16string name;
    const char* reason;
  } cases[] = {
      {u"", "no system name was given"},
      {u".", "the system name '.' is a path step, not a host name"},
      {u"..", "the system name '..' is a path step, not a host name"},
      {u"a\\b", "the system name 'a\\b' holds a backslash, which no host name can hold"},
      {u"..\\..\\Software", "holds a backslash"},
      {u"a/b", "holds the character '/', which no host name can hold"},
      {u"two words", "holds the character U+0020"},
      {u"esc\x1b[2J", "the system name 'esc?[2J' holds the character U+001B"},
      {u"m\u00FCnchen", "holds the character U+00FC"},
      {u"a..b", "has an empty part between its dots"},
      {u".hidden", "has an empty part between its dots"},
      {u"trailing.", "has an empty part between its dots"},
      {std::u16string(PC_SYSTEM_NAME_MAXIMUM + 1, u'a'), "has 254 characters; a host name has at most 253"},
  };
  for (const auto& c : cases) {
    // Names the failing case, since all cases share the same two checks.
    SCOPED_TRACE(win32::Utf16ToUtf8(c.name));
    win32::WideString reason;
    EXPECT_FALSE(PcCheckSystemName(c.name.c_str(), &reason));
    EXPECT_NE(win32::Utf16ToUtf8(reason).find(c.reason), std::string::npos)
        << win32::Utf16ToUtf8(reason);
  }
  // A null name is refused like an empty one, here without a place for the reason.
  EXPECT_FALSE(PcCheckSystemName(nullptr));
}

}  // namespace
