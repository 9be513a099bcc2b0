// The list formats ZLSL0100, ZLSL0101, ZLSL0200 and ZLSL0201 end to end: the module's
// descriptors drive the component's request, the simulated host answers with the bytes its
// own layouts give, and the component decodes them. The bytes are held against golden
// entries; the release gates are seen in the parameters sent and the fields received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/programcall/PcRecordArray.h"
#include "platform/extras/TextEdges.h"
#include "tests/e2e/foundation/GoldenEntries.h"
#include "tests/e2e/foundation/ShareListFixture.h"

namespace foundation {
namespace {

using hostbytes::Be32;
using hostbytes::Ebcdic;

// A field expected to read back as text. An empty string means the field arrived blank, or with
// length 0, which TextOf keeps apart from std::nullopt, the result for a field that was not
// received.
struct TextField {
  WORD field;
  const char* text;
};
// A field expected to read back as a number. Each one is checked twice, as a binary and as decimal
// text.
struct BinaryField {
  WORD field;
  std::int32_t value;
};

// One request and what its reply must hold. The same entry is checked at two levels: its raw bytes
// in the receiver against golden(), then selected fields as the component decodes them. A wrong
// offset breaks only the first check, a wrong descriptor only the second.
struct GoldenCase {
  const ListFormat* format;
  const char16_t* system;
  WORD entries;           // receiver size in entries
  WORD entry;             // the entry held against the golden one
  std::size_t offset;     // where that entry starts in the receiver
  hostbytes::Bytes (*golden)();
  std::vector<TextField> texts;
  std::vector<BinaryField> binaries;
};

// The two base formats run on 040300, the two extended ones on 060100, because 040300 refuses the
// extended formats and the golden extended entries include the release-gated fields.
TEST_F(ShareListTest, EachFormatArrivesAsTheGoldenEntryAndDecodesFieldByField) {
  // The print share of ZLSL0100 starts at 172 because the file share comes first: 164 fixed bytes
  // plus the 7 of "/gold/f" make 171, rounded up to a multiple of 4. Text expectations drop
  // trailing blanks but keep inner ones, so the 20-byte queue field reads "GOLDQ", five blanks,
  // "GOLDLIB".
  const GoldenCase cases[] = {
      {&kShareList, kSystem040300, 2, kPrintShareEntry, 172, GoldenShareEntry,
       {{1, "GOLDP"}, {9, "GOLDQ     GOLDLIB"}, {10, "Golden printer"},
        {11, "Golden print share"}, {13, ""}},
       {{0, 164}, {2, 1}, {3, 0}, {4, -1}, {6, 3}, {8, 0}}},
      {&kExtendedShareList, kSystem060100, 2, kFileShareEntry, 0, GoldenExtendedShareEntry,
       {{1, "GOLDF"}, {9, ""}, {11, "Golden file"}, {12, ""}, {16, "1"}, {17, ""},
        {19, "/gold/f"}},
       {{0, 308}, {2, 0}, {3, 2}, {4, 5}, {5, 3}, {8, 7}, {13, 819}, {15, 2}}},
      {&kServerList, kSystem040300, 1, 0, 0, GoldenServerEntry,
       {{12, "GOLDDOM"}, {14, "GOLDSRV"}, {16, ""}, {18, "Golden server"}},
       {{0, 1}, {1, 1800}, {2, 1}, {3, 1}, {4, 0}}},
      {&kExtendedServerList, kSystem060100, 1, 0, 0, GoldenExtendedServerEntry,
       {{14, "GOLDSRV"}, {26, "1"}, {27, "1"}, {28, "2"}},
       {{1, 1800}, {30, 1800}, {31, 0}}},
  };
  for (const GoldenCase& c : cases) {
    const std::string label = win32::Utf16ToUtf8(c.format->name);
    ListCall call(*c.format);
    ASSERT_TRUE(call.Run(c.system, c.entries)) << label << ": " << call.ErrorText();
    EXPECT_EQ(LastRequest().parameters[3].data, Ebcdic(label, 8)) << label;

    const hostbytes::Bytes golden = c.golden();
    // Outputs are indexed like the parameters, so output 0 is the receiver.
    const hostbytes::Bytes& receiver = LastReply().outputs[0];
    // Must stop the test on failure: subspan below has undefined behavior when the range runs past
    // the receiver.
    ASSERT_LE(c.offset + golden.size(), receiver.size()) << label;
    EXPECT_EQ(Difference(std::span(receiver).subspan(c.offset, golden.size()), golden), "")
        << label;

    PcRecordBase* entry = call.Entry(c.entry);
    for (const TextField& f : c.texts) {
      EXPECT_EQ(TextOf(entry, f.field), f.text) << label << " field " << f.field;
    }
    for (const BinaryField& f : c.binaries) {
      EXPECT_EQ(BinaryOf(entry, f.field), f.value) << label << " field " << f.field;
      // A binary field also reads as decimal text.
      EXPECT_EQ(TextOf(entry, f.field), std::to_string(f.value)) << label << " field " << f.field;
    }
  }
}

// The extension entries of ZLSL0101 through their displacement and count, as nested arrays.
TEST_F(ShareListTest, ExtensionEntriesAreReadThroughTheirCount) {
  ListCall call(kExtendedShareList);
  ASSERT_TRUE(call.Run(kSystem060100, 2)) << call.ErrorText();
  ASSERT_EQ(call.Returned(), 2u);

  PcRecordArray* extensions = nullptr;
  // Field 21 yields a nested array rather than a number; the array is reached through the entry of
  // this call.
  ASSERT_EQ(call.Entry(kFileShareEntry)->getBinary(21, &extensions), 0);
  ASSERT_NE(extensions, nullptr);
  ASSERT_EQ(extensions->elementCount(), 2u);
  const char* expected[] = {"txt", "md"};
  for (WORD i = 0; i < 2; ++i) {
    PcRecordBase* element = PcSelectElement(extensions, i);
    EXPECT_EQ(TextOf(element, 1), expected[i]) << "extension " << i;
    // The length in field 0 counts only the text, 3 for "txt", not the 46 bytes the text field
    // occupies.
    EXPECT_EQ(BinaryOf(element, 0), static_cast<std::int32_t>(std::string(expected[i]).size()));
  }

  // A count of 0 (a print share's) yields no extension entries at all.
  PcRecordArray* none = nullptr;
  // A zero count still succeeds and gives an array object, so callers must test elementCount() and
  // not the pointer. Selecting element 0 of it gives null.
  ASSERT_EQ(call.Entry(kPrintShareEntry)->getBinary(21, &none), 0);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->elementCount(), 0u);
  EXPECT_EQ(PcSelectElement(none, 0), nullptr);
}

// The parameter list grows with the release and never changes its first six entries: 040400 adds a
// seventh, 050100 an eighth, and 060100 adds none.
TEST_F(ShareListTest, ParametersSentFollowTheHostRelease) {
  struct Case {
    const char16_t* system;
    std::size_t parameters;
  };
  const Case cases[] = {
      {kSystem040300, 6}, {kSystem040400, 7}, {kSystem050100, 8}, {kSystem060100, 8}};
  for (const Case& c : cases) {
    const std::string system = win32::Utf16ToUtf8(c.system);
    ListCall call(kShareList);
    ASSERT_TRUE(call.Run(c.system, 2)) << system << ": " << call.ErrorText();
    EXPECT_EQ(call.Returned(), 2u) << system;

    const transport::CallRequest& request = LastRequest();
    EXPECT_EQ(request.program, "QSYS/QZLSOLST");
    // Fatal on mismatch, since the checks below index up to the expected count.
    ASSERT_EQ(request.parameters.size(), c.parameters) << system;
    EXPECT_EQ(request.parameters[0].usage, transport::Usage::Output);
    // The receiver is sized as entries times 1188 bytes for ZLSL0100, here 2376, and parameter 1
    // must tell the host the same number.
    EXPECT_EQ(request.parameters[0].outputLength, 2u * 1188) << system;
    EXPECT_EQ(request.parameters[1].data, Be32(2 * 1188)) << system;
    EXPECT_EQ(request.parameters[2].usage, transport::Usage::Output);
    EXPECT_EQ(request.parameters[4].data, Ebcdic("*ALL", 15)) << system;
    EXPECT_EQ(request.parameters[5].data, Be32(0)) << system;
    if (c.parameters > 6) {
      EXPECT_EQ(request.parameters[6].data, Ebcdic("*ALL", 10)) << system;
    }
    if (c.parameters > 7) {
      // Only the size of this parameter is checked, not its content.
      EXPECT_EQ(request.parameters[7].data.size(), 8u) << system;
    }
  }
}

TEST_F(ShareListTest, FieldsAboveTheHostReleaseAreNeitherSentNorExpected) {
  struct Case {
    const char16_t* system;
    std::int32_t fileEntryLength;          // 4 bytes less where field 17 is missing
    std::optional<std::string> published;  // ZLSL0101 field 17 of the print share
    std::optional<std::string> authentication;  // ZLSL0201 field 28
  };
  // One release below both gates, one between them, one above both. The lengths differ by 4
  // although field 17 is a single byte: with it the file share takes 305 bytes, padded to 308;
  // without it 304, which needs no padding.
  const Case cases[] = {
      {kSystem040400, 304, std::nullopt, std::nullopt},
      {kSystem050100, 308, "1", std::nullopt},
      {kSystem060100, 308, "1", "2"},
  };
  for (const Case& c : cases) {
    const std::string system = win32::Utf16ToUtf8(c.system);
    ListCall shares(kExtendedShareList);
    ASSERT_TRUE(shares.Run(c.system, 2)) << system << ": " << shares.ErrorText();
    PcRecordBase* file = shares.Entry(kFileShareEntry);
    EXPECT_EQ(BinaryOf(file, 0), c.fileEntryLength) << system;
    // The path directly follows field 17, so it starts one byte earlier when that field is
    // missing.
    EXPECT_EQ(BinaryOf(file, 7), c.fileEntryLength == 304 ? 197 : 198) << system;
    // Everything after the gated field still lies where the host put it.
    EXPECT_EQ(TextOf(file, 16), "1") << system;
    EXPECT_EQ(TextOf(file, 19), "/gold/f") << system;
    PcRecordArray* extensions = nullptr;
    ASSERT_EQ(file->getBinary(21, &extensions), 0) << system;
    EXPECT_EQ(TextOf(PcSelectElement(extensions, 1), 1), "md") << system;

    PcRecordBase* print = shares.Entry(kPrintShareEntry);
    EXPECT_EQ(TextOf(print, 12), "GOLDPF    QGPL") << system;
    // For a release without the field, std::nullopt is required; a blank value would fail, since
    // it would mean bytes were read for a field the host did not send.
    EXPECT_EQ(TextOf(print, 17), c.published) << system;

    ListCall server(kExtendedServerList);
    ASSERT_TRUE(server.Run(c.system, 1)) << system << ": " << server.ErrorText();
    EXPECT_EQ(TextOf(server.Entry(0), 26), "1") << system;
    EXPECT_EQ(TextOf(server.Entry(0), 28), c.authentication) << system;
    // Field 30 lies behind the gated field 28, so reading 1800 on each release shows that a
    // missing field takes up no space in the decoding.
    EXPECT_EQ(BinaryOf(server.Entry(0), 30), 1800) << system;
  }
}

// 040300 knows neither extended format. The refusal must reach the caller as the host's own
// message, hence kind kHostMessages with exactly one message, unlike failures the component finds
// itself, which are kOtherError.
TEST_F(ShareListTest, HostRefusesAFormatItsReleaseDoesNotKnowWithItsMessage) {
  for (const ListFormat* format : {&kExtendedShareList, &kExtendedServerList}) {
    const std::string name = win32::Utf16ToUtf8(format->name);
    ListCall call(*format);
    EXPECT_FALSE(call.Run(kSystem040300, 1)) << name;
    // Fatal, because the record is dereferenced below.
    ASSERT_TRUE(PcIsValidErrorRecord(call.error())) << name;
    EXPECT_EQ(call.error()->kind(), PcErrorRecord::kHostMessages) << name;
    ASSERT_EQ(call.error()->messageCount(), 1) << name;
    WCHAR id[16] = {};
    WCHAR text[256] = {};
    call.error()->messageId(id, sizeof id);
    call.error()->messageText(text, sizeof text);
    EXPECT_EQ(win32::Utf16ToUtf8(id), "CPF3C91") << name;
    EXPECT_EQ(win32::Utf16ToUtf8(text), "Format name " + name + " not valid for this release.");
    EXPECT_EQ(TextOf(call.Entry(0), 0), std::nullopt) << name << ": nothing was received";
  }
}

// No host message exists for this failure, so the kind is kOtherError. Only the presence of the
// system name in the text is required, not the full wording.
TEST_F(ShareListTest, UnknownSystemGivesAnErrorRecordNamingIt) {
  ListCall call(kShareList);
  EXPECT_FALSE(call.Run(u"NOSUCH", 2));
  ASSERT_TRUE(PcIsValidErrorRecord(call.error()));
  EXPECT_EQ(call.error()->kind(), PcErrorRecord::kOtherError);
  EXPECT_NE(call.ErrorText().find("NOSUCH"), std::string::npos) << call.ErrorText();
}

}  // namespace
}  // namespace foundation
