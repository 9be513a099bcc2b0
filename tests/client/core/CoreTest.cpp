// The client core library: resource directory, message-box style, CCSID lookup, and host text
// converters opened for a system reached through the program-call component.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "client/core/CoreCcsid.h"
#include "client/core/CoreHostText.h"
#include "client/core/CoreMessageBoxStyle.h"
#include "client/core/CoreResourceDirectory.h"
#include "client/programcall/PcHostConnection.h"
#include "client/programcall/PcProgramCall.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/MessageBox.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// A host that answers Describe for DEMO (CCSID 37) and MIDDLE (CCSID 273) and nothing else.
class DescribingHost : public transport::HostTransport {
 public:
  // For an unknown system only the reachable flag says no; release and CCSID are filled in all the
  // same. The differing CCSIDs let a test see which system a converter was opened for.
  transport::SystemDescription Describe(const std::string& system) override {
    transport::SystemDescription description;
    description.reachable = system == "DEMO" || system == "MIDDLE";
    description.release = "060100";
    description.ccsid = system == "MIDDLE" ? 273 : 37;
    return description;
  }
  transport::CallReply Call(const transport::CallRequest&) override { return {}; }
};

using testsupport::ScopedEnvironment;

std::string Directory(DWORD chars, int* result) {
  // The buffer starts full of "#", and the text is cut by the length reported, not by a
  // terminator. A wrong length would therefore show up in the comparison.
  std::u16string buffer(chars, u'#');
  DWORD length = 0;
  *result = CoreGetResourceDirectory(0, buffer.data(), chars, &length, 0);
  return *result == 0 ? win32::Utf16ToUtf8(std::u16string_view(buffer.data(), length)) : "";
}

TEST(CoreResourceDirectory, NamesTheEnvironmentsDirectoryEvenWhenMissing) {
  // The value has no slash at its end and the answer has one, so file names can be appended
  // directly. The folder need not exist.
  ScopedEnvironment environment("SENDREL_RESOURCE_DIR", "/no/such/folder");
  // Starting from -1 shows that the 0 checked later comes from the call.
  int result = -1;
  EXPECT_EQ(Directory(256, &result), "/no/such/folder/");
  EXPECT_EQ(result, 0);
}

TEST(CoreResourceDirectory, FallsBackToTheBuiltDirectory) {
  ScopedEnvironment environment("SENDREL_RESOURCE_DIR", nullptr);
  int result = -1;
  EXPECT_EQ(Directory(256, &result), SENDREL_RESOURCE_DIR_DEFAULT);
}

TEST(CoreResourceDirectory, RefusesABufferWithoutRoomForTheTerminator) {
  ScopedEnvironment environment("SENDREL_RESOURCE_DIR", "/abc");  // "/abc/": 5 characters
  int result = -1;
  // Six is the smallest buffer that works: five characters and the terminator.
  EXPECT_EQ(Directory(6, &result), "/abc/");
  WCHAR small[5] = {u'#', u'#', u'#', u'#', u'#'};
  DWORD length = 0;
  // Five characters fit, but the terminator does not. The call fails and leaves the buffer
  // untouched, yet still reports the length 5, without the terminator, so a caller can get a
  // buffer of length + 1.
  EXPECT_NE(CoreGetResourceDirectory(0, small, 5, &length, 0), 0);
  EXPECT_EQ(length, 5u);
  EXPECT_EQ(small[0], u'#');
  EXPECT_NE(CoreGetResourceDirectory(0, nullptr, 256, nullptr, 0), 0);
}

TEST(CoreMessageBoxStyle, BringsTheBoxToTheForegroundAndKeepsTheRest) {
  EXPECT_EQ(CoreAdjustMessageBoxStyle(MB_OK | MB_ICONWARNING),
            MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
  // A style that already has the flag comes back unchanged.
  EXPECT_EQ(CoreAdjustMessageBoxStyle(MB_SETFOREGROUND | MB_YESNO), MB_SETFOREGROUND | MB_YESNO);
}

TEST(CoreCcsid, KnowsTheClientsCcsidsAndNothingElse) {
  for (DWORD ccsid : {1200u, 13488u, 1202u, 37u, 273u, 500u, 1047u, 1208u}) {
    DWORD value = 0;
    EXPECT_EQ(CoreLookUpCcsid(ccsid, &value, 0), 0) << ccsid;
    EXPECT_EQ(value, ccsid);
  }
  for (DWORD unknown : {0u, 1u, 9999u, 65535u}) {
    // The 77 is none of the values looked up, so it proves that a failed lookup leaves the output
    // alone. Starting from 0 would prove nothing for the unknown CCSID 0.
    DWORD value = 77;
    EXPECT_NE(CoreLookUpCcsid(unknown, &value, 0), 0) << unknown;
    EXPECT_EQ(value, 77u);
  }
  EXPECT_NE(CoreLookUpCcsid(37, nullptr, 0), 0);
}

class HostConverter : public ::testing::Test {
 protected:
  void SetUp() override {
    PcSetHostTransport(std::make_unique<DescribingHost>());
    ASSERT_EQ(CoreCreateErrorHandle(&errors_), 0);
  }
  void TearDown() override {
    // Only a converter that was opened is closed, as closing null is an error. The error handle
    // goes after it, and the transport last.
    if (converter_ != nullptr) {
      EXPECT_EQ(CoreCloseHostConverter(converter_), 0);
    }
    EXPECT_EQ(CoreDeleteErrorHandle(errors_), 0);
    PcSetHostTransport(nullptr);
  }

  // Opens a converter for the system after connecting to it.
  void Open(LPCWSTR system) {
    // The program call object ends with this method while the converter goes on working, so the
    // converter does not depend on the call that reached the system.
    PcErrorRecordOwner error;
    std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), system, error.slot(), 1));
    ASSERT_EQ(PcConnect(call.get(), error.slot()), 0);
    PcSystemHandle handle = nullptr;
    ASSERT_EQ(PcGetSystemHandle(call.get(), &handle), 1);
    ASSERT_EQ(CoreOpenHostConverter(handle, &converter_, errors_), 0);
  }

  std::string ErrorText() {
    // The size passed is that of the buffer in bytes, 512, and not its 256 characters.
    WCHAR buffer[256] = {};
    return CoreGetErrorText(errors_, buffer, sizeof(buffer)) == 0 ? win32::Utf16ToUtf8(buffer) : "";
  }

  CoreErrorHandle errors_ = nullptr;
  CoreHostConverter converter_ = nullptr;
};

TEST_F(HostConverter, ConvertsHostTextToLittleEndianUtf16WithATerminator) {
  Open(_T("DEMO"));
  // The field is twelve bytes wide and padded with blanks, which are converted like any other
  // character and not trimmed.
  const BYTE share[12] = {0xE2, 0xC8, 0xC1, 0xD9, 0xC5, 0xF1, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
  BYTE target[32];
  // The fill makes each byte written visible. Twelve characters take 24 bytes, the terminator
  // takes bytes 24 and 25, and byte 26 has to keep its 0xEE. The written count of 24 leaves the
  // terminator out.
  std::fill(std::begin(target), std::end(target), 0xEE);
  // Starting from 9 shows that the call itself sets the number of substitutions to 0.
  DWORD used = 0, written = 0, substitutions = 9;
  ASSERT_EQ(CoreConvertHostText(converter_, 1202, 12, sizeof(target), share, target, &used,
                                &written, &substitutions, errors_),
            0)
      << ErrorText();
  EXPECT_EQ(used, 12u);
  EXPECT_EQ(written, 24u);
  EXPECT_EQ(substitutions, 0u);
  EXPECT_EQ(target[0], 'S');
  EXPECT_EQ(target[1], 0x00);
  EXPECT_EQ(target[10], '1');
  EXPECT_EQ(target[12], ' ');
  EXPECT_EQ(target[24], 0x00);  // terminator
  EXPECT_EQ(target[25], 0x00);
  EXPECT_EQ(target[26], 0xEE);  // nothing past it
}

TEST_F(HostConverter, UsesTheCcsidOfTheSystemBehindTheHandle) {
  Open(_T("MIDDLE"));
  const BYTE text[2] = {0xB5, 0xC0};  // "@ä" in 273
  // Four characters are 8 bytes, enough for two characters and the terminator. The three counts
  // may be null when a caller does not need them. In CCSID 37 the same bytes would be other
  // characters.
  WCHAR target[4] = {};
  ASSERT_EQ(CoreConvertHostText(converter_, 1202, 2, sizeof(target), text, target, nullptr,
                                nullptr, nullptr, errors_),
            0);
  EXPECT_EQ(std::u16string(target), u"@\u00E4");
}

TEST_F(HostConverter, NeverWritesPastATooSmallTarget) {
  Open(_T("DEMO"));
  const BYTE text[4] = {0xC1, 0xC2, 0xC3, 0xC4};
  // One byte less than needed. The size is checked before anything is written, so even the first
  // byte keeps its fill instead of receiving part of the text.
  BYTE target[9];
  std::fill(std::begin(target), std::end(target), 0xEE);
  EXPECT_NE(CoreConvertHostText(converter_, 1202, 4, 9, text, target, nullptr, nullptr, nullptr,
                                errors_),
            0);  // 8 bytes of text and 2 of terminator
  EXPECT_EQ(target[0], 0xEE);
  EXPECT_NE(ErrorText().find("cannot hold the 10 bytes"), std::string::npos) << ErrorText();
  EXPECT_NE(CoreConvertHostText(converter_, 4242, 4, 9, text, target, nullptr, nullptr, nullptr,
                                errors_),
            0);
}

TEST_F(HostConverter, RefusesHandlesThatNameNoSystemReached) {
  // A failed open leaves the converter null, and TearDown then closes nothing.
  EXPECT_NE(CoreOpenHostConverter(nullptr, &converter_, errors_), 0);
  EXPECT_EQ(converter_, nullptr);
  EXPECT_EQ(ErrorText(), "The system handle does not name a system reached.");
  // A handle that is not null is not enough; it has to name a system that was reached.
  EXPECT_NE(CoreOpenHostConverter(reinterpret_cast<PcSystemHandle>(0x4711), &converter_, errors_), 0);
  EXPECT_NE(CoreCloseHostConverter(nullptr), 0);
  EXPECT_NE(CoreDeleteErrorHandle(nullptr), 0);
}

}  // namespace
