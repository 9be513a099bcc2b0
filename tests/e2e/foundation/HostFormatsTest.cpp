// The module's format descriptors as the component registers them at load: every one is
// accepted, and a descriptor the component refuses is not carried silently into a call. The
// list request over a refused entry format fails before the host is asked, with an error
// record that names the format and the reason.
#include <gtest/gtest.h>

#include <string>

#include "client/programcall/FormatTable.h"
#include "module/host/HostFormats.h"
#include "platform/extras/TextEdges.h"
#include "tests/e2e/foundation/ShareListFixture.h"

namespace foundation {
namespace {

using hostformats::StaticFormat;

TEST(HostFormats, EveryDescriptorOfTheModuleIsRegistered) {
  const StaticFormat* formats[] = {
      &hostformats::FileShareParameters(),  &hostformats::ExtensionList(),
      &hostformats::ExtensionEntrySent(),   &hostformats::PrintShareParameters(),
      &hostformats::RemoveShareParameters(), &hostformats::EndSessionParameters(),
      &hostformats::EndSessionExpandedParameters(), &hostformats::ListSharesParameters(),
      &hostformats::ListInformation(),      &hostformats::ZLSL0100(),
      &hostformats::ZLSL0101(),             &hostformats::ZLSL0200(),
      &hostformats::ZLSL0201(),
  };
  for (const StaticFormat* format : formats) {
    EXPECT_TRUE(format->registered()) << win32::Utf16ToUtf8(format->name()) << ": "
                                      << format->registration().reason();
  }
}

// ZLSL0101 with its path linked past the end of the entry.
constexpr PcFieldEntry kBrokenEntryFields[] = {
    programcall::table::Binary(), programcall::table::VaryingText(5),
    programcall::table::NextEntry(0)};
constexpr PcFormatDescriptor kBrokenEntry = programcall::table::Format(kBrokenEntryFields, 64);

TEST_F(ShareListTest, ARefusedEntryFormatFailsTheRequestBeforeTheHost) {
  const StaticFormat broken(u"ZLSL0101", kBrokenEntry);
  ASSERT_FALSE(broken.registered());

  ListSharesRequest request(broken, u"*ALL");
  PcErrorRecordOwner error;
  EXPECT_EQ(request.Prepare(2, 0, error.slot()), ListSharesRequest::Outcome::Failed);
  ASSERT_NE(error.record(), nullptr);
  EXPECT_EQ(win32::Utf16ToUtf8(error.record()->text()),
            "The format ZLSL0101 was refused when it was registered: field 1: link 6 out of "
            "range.");
  // A caller that called anyway still sends nothing.
  PcErrorRecordOwner callError;
  EXPECT_FALSE(request.Call(kSystem060100, callError.slot()));
  EXPECT_TRUE(log().requests.empty());
}

}  // namespace
}  // namespace foundation
