// Replies of "QSYS/QZLSOLST" broken on their way back (cut short, a length or count that lies,
// outputs missing): the component refuses each with a kind-3 error record that names the
// program and says what was wrong and where, and leaves nothing half-decoded to read. Under
// the sanitizers this also shows that no read goes past the bytes the host sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/e2e/foundation/ShareListFixture.h"
#include "tests/simhost/HostBytes.h"

namespace foundation {
namespace {

using Tamper = std::function<void(transport::CallReply&)>;

constexpr std::size_t kReceiver = 0;
constexpr std::size_t kListInformation = 2;

Tamper CutReceiver(std::size_t length) {
  return [length](transport::CallReply& reply) { reply.outputs[kReceiver].resize(length); };
}

Tamper CutListInformation(std::size_t length) {
  return [length](transport::CallReply& reply) { reply.outputs[kListInformation].resize(length); };
}

// Overwrites the binary at offset of the receiver.
Tamper StoreInReceiver(std::size_t offset, std::int32_t value) {
  return [offset, value](transport::CallReply& reply) {
    const hostbytes::Bytes bytes = hostbytes::Be32(value);
    std::copy(bytes.begin(), bytes.end(), reply.outputs[kReceiver].begin() + offset);
  };
}

struct BrokenReply {
  const char* what;
  const ListFormat* format;
  Tamper tamper;
  std::string reason;  // what the error text says after the program's name
};

// The ZLSL0101 receiver of every system here: the file share's entry at 0 (308 bytes: path
// displacement at 36, path length at 40, extension displacement at 188, extension count at
// 192, extensions from 205), then the print share's at 308 (200 bytes).
TEST_F(ShareListTest, BrokenRepliesGiveAClearErrorRecordAndNothingToRead) {
  const std::string entry0 = "parameter 0: entry 0 at offset 0, ";
  const std::string entry1 = "parameter 0: entry 1 at offset 308, ";
  const BrokenReply cases[] = {
      {"cut inside the first entry length", &kExtendedShareList, CutReceiver(2),
       entry0 + "field 0: needs 4 bytes at offset 0, but only 2 remain"},
      {"cut inside the fixed fields", &kExtendedShareList, CutReceiver(100),
       entry0 + "entry length 308 runs past the end of the bytes sent"},
      {"cut inside the extension entries", &kExtendedShareList, CutReceiver(250),
       entry0 + "entry length 308 runs past the end of the bytes sent"},
      {"cut in the last padding byte", &kExtendedShareList, CutReceiver(307),
       entry0 + "entry length 308 runs past the end of the bytes sent"},
      {"cut inside the second entry length", &kExtendedShareList, CutReceiver(310),
       entry1 + "field 0: needs 4 bytes at offset 308, but only 2 remain"},
      {"cut inside the second entry", &kExtendedShareList, CutReceiver(400),
       entry1 + "entry length 200 runs past the end of the bytes sent"},
      {"entry length 0", &kExtendedShareList, StoreInReceiver(0, 0), entry0 + "entry length 0"},
      {"negative entry length", &kExtendedShareList, StoreInReceiver(308, -4),
       entry1 + "entry length -4"},
      {"entry length shorter than its fields", &kExtendedShareList, StoreInReceiver(0, 8),
       entry0 + "field 1: needs 12 bytes at offset 4, but only 4 remain"},
      {"path displacement past the entry", &kExtendedShareList, StoreInReceiver(36, 5000),
       entry0 + "field 18: displacement 5000 leads outside the entry"},
      {"path length past the entry", &kExtendedShareList, StoreInReceiver(40, 5000),
       entry0 + "field 19: needs 5000 bytes at offset 198, but only 110 remain"},
      {"extension displacement past the entry", &kExtendedShareList, StoreInReceiver(188, 400),
       entry0 + "field 20: displacement 400 leads outside the entry"},
      {"extension count past the entry", &kExtendedShareList, StoreInReceiver(192, 1000),
       entry0 + "field 21: count 1000 does not fit the bytes of the entry at offset 205"},
      {"negative extension count", &kExtendedShareList, StoreInReceiver(192, -1),
       entry0 + "field 21: count -1 does not fit the bytes of the entry at offset 205"},
      {"short list information", &kExtendedShareList, CutListInformation(10),
       "parameter 2: field 2: needs 4 bytes at offset 8, but only 2 remain"},
      {"no list information", &kExtendedShareList, CutListInformation(0),
       "parameter 2: field 0: needs 4 bytes at offset 0, but only 0 remain"},
      {"more bytes than the receiver", &kExtendedShareList, CutReceiver(2 * 6222 + 1),
       "parameter 0: 12445 bytes came back, more than the 12444 sent"},
      {"an output missing", &kExtendedShareList,
       [](transport::CallReply& reply) { reply.outputs.pop_back(); },
       "the reply holds 7 outputs for 8 parameters"},
      {"server information cut short", &kExtendedServerList, CutReceiver(740),
       entry0 + "field 30: needs 4 bytes at offset 740, but only 0 remain"},
  };
  for (const BrokenReply& c : cases) {
    log().tamper = [&c](const transport::CallRequest&, transport::CallReply& reply) {
      c.tamper(reply);
    };
    ListCall call(*c.format);
    EXPECT_FALSE(call.Run(kSystem060100, 2)) << c.what;
    ASSERT_TRUE(PcIsValidErrorRecord(call.error())) << c.what;
    EXPECT_EQ(call.error()->kind(), PcErrorRecord::kOtherError) << c.what;
    EXPECT_EQ(call.ErrorText(), "QSYS/QZLSOLST sent a malformed reply: " + c.reason) << c.what;
    EXPECT_EQ(TextOf(call.Entry(0), 1), std::nullopt) << c.what << ": a field can be read";
  }
  log().tamper = nullptr;

  // The same request answered as the host sent it decodes again.
  ListCall call(kExtendedShareList);
  EXPECT_TRUE(call.Run(kSystem060100, 2)) << call.ErrorText();
  EXPECT_EQ(TextOf(call.Entry(kPrintShareEntry), 1), "GOLDP");
}

}  // namespace
}  // namespace foundation
