// "QSYS/QZLSOLST" called exactly as the module calls it: the module's own request over its
// registered format descriptors, the real program-call component, the simulated host behind
// a recording transport. Four systems, one per release the formats tell apart, each hold the
// same two shares and server information that the tests add themselves, so a change of the
// seeded sample data cannot move a byte of what they compare.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/programcall/PcErrorRecord.h"
#include "module/host/HostFormats.h"
#include "module/host/ListSharesRequest.h"
#include "tests/support/HostedModule.h"

namespace foundation {

// An entry format of the list program, by the module's descriptor and the name the request
// is expected to send for it.
struct ListFormat {
  const hostformats::StaticFormat& (*format)();
  const char16_t* name;
};
extern const ListFormat kShareList;          // ZLSL0100
extern const ListFormat kExtendedShareList;  // ZLSL0101
extern const ListFormat kServerList;         // ZLSL0200
extern const ListFormat kExtendedServerList; // ZLSL0201

// The systems, named after their release.
inline constexpr const char16_t* kSystem040300 = u"FMT0403";
inline constexpr const char16_t* kSystem040400 = u"FMT0404";
inline constexpr const char16_t* kSystem050100 = u"FMT0501";
inline constexpr const char16_t* kSystem060100 = u"FMT0601";

// The shares every system holds, in list order: the file share, then the print share.
inline constexpr WORD kFileShareEntry = 0;
inline constexpr WORD kPrintShareEntry = 1;

// One list call and what it left: the decoded entries, or the error record.
class ListCall {
 public:
  explicit ListCall(const ListFormat& format, const char16_t* qualifier = u"*ALL");

  // Prepares a receiver of `entries` entries and calls the program on system; true on
  // success, else error() holds the record.
  bool Run(const char16_t* system, WORD entries);

  const PcErrorRecord* error() const { return error_.get(); }
  // The error record's text in UTF-8, empty when there is none.
  std::string ErrorText() const;

  // The entry of the receiver, positioned, or null when the call sent none.
  PcRecordBase* Entry(WORD index) const { return request_.Entry(index); }
  // Entries returned, as the list information says.
  DWORD Returned() const {
    return request_.ListInformationValue(hostformats::ListInformationField::kEntriesReturned);
  }

 private:
  ListSharesRequest request_;
  PcErrorRecordOwner error_;
};

// A field read back through the component: text (UTF-8, trailing blanks gone) or binary;
// nothing when the record holds no such field.
std::optional<std::string> TextOf(PcRecordBase* record, WORD field);
std::optional<std::int32_t> BinaryOf(PcRecordBase* record, WORD field);

class ShareListTest : public testing::Test {
 protected:
  ShareListTest();
  void SetUp() override;

  testsupport::RecordingTransport::Log& log() { return stack_.log(); }
  const transport::CallRequest& LastRequest();
  const transport::CallReply& LastReply();

  testsupport::HostedModule stack_;
};

}  // namespace foundation
