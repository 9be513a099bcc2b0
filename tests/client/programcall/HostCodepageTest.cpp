// Host code pages: EBCDIC bytes pinned for the CCSIDs the sample hosts use, round trips for
// every CCSID the client knows, the blank each pads with, and which of them requests can be
// encoded in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/programcall/HostCodepage.h"

namespace {

using programcall::HostCodepage;
using Bytes = std::vector<std::uint8_t>;

// The CCSID must be a known one: ForCcsid gives null for others, and the result is used here
// without a check.
Bytes Encoded(std::uint32_t ccsid, win32::WideStringView text) {
  Bytes out;
  EXPECT_TRUE(HostCodepage::ForCcsid(ccsid)->Encode(text, out));
  return out;
}

win32::WideString Decoded(std::uint32_t ccsid, const Bytes& bytes) {
  win32::WideString text;
  HostCodepage::ForCcsid(ccsid)->Decode(bytes, text);
  return text;
}

TEST(HostCodepage, EncodesTheBytesEachCcsidDefines) {
  struct Case {
    std::uint32_t ccsid;
    std::u16string text;
    Bytes bytes;
  };
  // The same character moves between code pages: '[' is 0xBA in 37, 0x4A in 500 and 0xAD in 1047.
  // CCSIDs 1200 and 13488 put the high byte first and 1202 the low byte, so A is 00 41 or 41 00.
  const Case cases[] = {
      {37, u"SHARE1", {0xE2, 0xC8, 0xC1, 0xD9, 0xC5, 0xF1}},
      {37, u"@[", {0x7C, 0xBA}},
      {273, u"@\u00E4", {0xB5, 0xC0}},   // the German code page moves '@' and has 'ä'
      {500, u"[x]", {0x4A, 0xA7, 0x5A}},
      {1047, u"[]", {0xAD, 0xBD}},
      {1200, u"A\u00E4", {0x00, 0x41, 0x00, 0xE4}},
      {13488, u"A", {0x00, 0x41}},
      {1202, u"A", {0x41, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("CCSID " + std::to_string(c.ccsid));
    EXPECT_EQ(Encoded(c.ccsid, c.text), c.bytes);
    EXPECT_EQ(Decoded(c.ccsid, c.bytes), c.text);
  }
}

TEST(HostCodepage, RoundTripsTextInEveryKnownCcsid) {
  const std::uint32_t known[] = {37,   273,  277,  278,  280,  284,  285,   297,  500,  871,
                                 1047, 1140, 1141, 1148, 819,  850,  1252,  1208, 1200, 13488,
                                 1202, 930,  937,  367,  437,  1025, 1026,  875};
  // Holds only basic letters, digits, a blank and a few signs, because the text must exist in all
  // of the listed code pages.
  const std::u16string text = u"SHARE_01 /home/data.txt";
  for (std::uint32_t ccsid : known) {
    SCOPED_TRACE("CCSID " + std::to_string(ccsid));
    ASSERT_TRUE(HostCodepage::IsKnown(ccsid));
    // Ends the test before the helpers below would go through a null pointer.
    ASSERT_NE(HostCodepage::ForCcsid(ccsid), nullptr);
    EXPECT_EQ(Decoded(ccsid, Encoded(ccsid, text)), text);
  }
}

TEST(HostCodepage, PadsWithTheBlankOfItsCcsid) {
  EXPECT_EQ(HostCodepage::ForCcsid(37)->blank(), Bytes({0x40}));
  EXPECT_EQ(HostCodepage::ForCcsid(1200)->blank(), Bytes({0x00, 0x20}));
  EXPECT_EQ(HostCodepage::ForCcsid(819)->blank(), Bytes({0x20}));
}

TEST(HostCodepage, EncodesRequestsOnlyWhereABlankTakesOneByte) {
  // 1208 and 930 qualify although other characters can take more bytes in them; it is the blank
  // that counts.
  for (std::uint32_t ccsid : {37u, 273u, 500u, 1140u, 819u, 1208u, 930u}) {
    EXPECT_TRUE(HostCodepage::EncodesRequests(ccsid)) << ccsid;
  }
  // The first three need two bytes for a blank, while 9999 and 0 are unknown and simply give
  // false.
  for (std::uint32_t ccsid : {1200u, 13488u, 1202u, 9999u, 0u}) {
    EXPECT_FALSE(HostCodepage::EncodesRequests(ccsid)) << ccsid;
  }
  // The list has to agree with EncodesRequests: each listed CCSID passes it, 37 is included and
  // 1200 is not.
  const std::vector<std::uint32_t> listed = HostCodepage::RequestCcsids();
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  for (std::uint32_t ccsid : listed) EXPECT_TRUE(HostCodepage::EncodesRequests(ccsid)) << ccsid;
  EXPECT_NE(std::find(listed.begin(), listed.end(), 37u), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), 1200u), listed.end());
}

TEST(HostCodepage, RefusesWhatItCannotStoreAndUnknownCcsids) {
  // Holds one byte beforehand, so the check after the failed call shows that the A, which 37 can
  // store, was not left in the output when the euro sign failed.
  Bytes out = {0x01};
  EXPECT_FALSE(HostCodepage::ForCcsid(37)->Encode(u"A\u20AC", out));  // no euro sign in 37
  EXPECT_EQ(out, Bytes({0x01}));
  EXPECT_TRUE(HostCodepage::ForCcsid(1140)->Encode(u"\u20AC", out));  // 1140 has it
  EXPECT_FALSE(HostCodepage::IsKnown(9999));
  EXPECT_EQ(HostCodepage::ForCcsid(9999), nullptr);
  EXPECT_EQ(HostCodepage::ForCcsid(0), nullptr);
}

}  // namespace
