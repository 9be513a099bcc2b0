// The console libraries' name handling: the system-name conversion from the item's system text
// and the file-name reduction of a path.
#include <gtest/gtest.h>

#include <string>

#include "client/console/ConsoleFileName.h"
#include "client/console/ConsoleSystemName.h"

namespace {

// A text that is no system name is answered with an empty string, so the result alone tells a
// caller that the text was refused. Blanks and tabs at the ends are cut off before the check,
// while a blank inside or a line end refuses the text.
TEST(ConsoleConvertSystemName, TrimsUpperCasesAndRefusesWhatIsNoSystemName) {
  struct Case {
    std::u16string text;
    std::u16string name;
  };
  // This makes 126 + 1 + 126 = 253 characters, the longest name accepted. One more "c" is refused
  // rather than cut.
  const std::u16string longest = std::u16string(126, u'a') + u"." + std::u16string(126, u'b');
  // The length 5 in the last row keeps the NUL and the "mo" behind it in the string. Without it
  // the text would end at "de".
  const Case cases[] = {
      {u"demo", u"DEMO"},
      {u"  demo  ", u"DEMO"},
      {u"\tDemo.Example.NET\t", u"DEMO.EXAMPLE.NET"},
      {u"host-1_a", u"HOST-1_A"},
      {u"10.1.2.3", u"10.1.2.3"},
      {longest, std::u16string(126, u'A') + u"." + std::u16string(126, u'B')},
      {longest + u"c", u""},  // 254 characters
      {u"", u""},
      {u"   ", u""},
      {u"de mo", u""},
      {u"..", u""},
      {u"..\\demo", u""},
      {u"demo/../x", u""},
      {u"sys..tem", u""},
      {u".demo", u""},
      {u"d\u00e9mo", u""},
      {u"demo\r\n", u""},
      {std::u16string(u"de\0mo", 5), u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsoleConvertSystemName(c.text), c.name)
        << "text of " << c.text.size() << " characters";
  }
  // The table passes string objects; these two calls pass pointers. A null pointer counts as an
  // empty text.
  EXPECT_EQ(ConsoleConvertSystemName(u" alpha "), u"ALPHA");
  EXPECT_EQ(ConsoleConvertSystemName(static_cast<LPCWSTR>(nullptr)), u"");
}

TEST(ConsoleFileNameOfPath, KeepsWhatFollowsTheLastSeparatorOfEitherKind) {
  struct Case {
    std::u16string path;
    std::u16string name;
  };
  // A path that ends in a separator has nothing behind it and gives an empty name. The case of the
  // name is kept, and a path without a separator is the name itself.
  const Case cases[] = {
      {u"C:\\Program Files\\Help\\hkrunzls.chm", u"hkrunzls.chm"},
      {u"/opt/sendrel/bin/mri/HKRUNZLS.CHM", u"HKRUNZLS.CHM"},
      {u"C:\\mixed/folders\\HkRunNav.chm", u"HkRunNav.chm"},
      {u"/mixed\\folders/hkrunipl.chm", u"hkrunipl.chm"},
      {u"hkruninf.chm", u"hkruninf.chm"},
      {u"\\hkrunplf.chm", u"hkrunplf.chm"},
      {u"C:\\help\\", u""},
      {u"/", u""},
      {u"", u""},
      {u"C:\\a.b\\name with blanks.chm", u"name with blanks.chm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsoleFileNameOfPath(c.path), c.name);
  }
  EXPECT_EQ(ConsoleFileNameOfPath(u"C:\\help\\hkrunzls.chm"), u"hkrunzls.chm");
  EXPECT_EQ(ConsoleFileNameOfPath(static_cast<LPCWSTR>(nullptr)), u"");
}

}  // namespace
