// What every list program of the host does alike before it lists: the receiver's length is
// logged even for a call its parameter list refuses, and a format the program does not have
// ends the call with CPF3C91 after the format is logged, with nothing listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/simhost/HostFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using Status = transport::CallReply::Status;

constexpr std::uint32_t kReceiver = 4096;

transport::Parameter Input(Bytes data) { return {transport::Usage::Input, std::move(data), 0}; }
transport::Parameter ErrorCode() { return {transport::Usage::InputOutput, Be32(0), 0}; }

// A list program and parameters after the format name that its parameter list takes on DEMO.
struct ListProgramCase {
  const char* program;
  std::vector<transport::Parameter> own;
};

std::vector<ListProgramCase> ListPrograms() {
  return {
      {"QSYS/QZLSOLST",
       {Input(Ebcdic("*ALL", 15)), ErrorCode(), Input(Ebcdic("*ALL", 10)), Input(Bytes(8, 0))}},
      {"QSYS/QZLSLSTS", {ErrorCode()}},
      {"QSYS/QTQLSTCD", {ErrorCode()}},
      {"QSYS/QZLSLDIR",
       {Input(hostbytes::Utf16Be("/")), Input(Be32(2)), Input(Be32(1200)), ErrorCode()}},
      {"QSYS/QSROBJLS",
       {Input(Ebcdic("*OUTQ", 10)), Input(Ebcdic("*ALL", 10)), Input(Ebcdic("*ALL", 10)),
        Input(Be32(1)), ErrorCode()}},
  };
}

transport::CallRequest ListRequest(const ListProgramCase& c, const std::string& format,
                                   bool withOwnParameters) {
  transport::CallRequest request;
  request.system = "DEMO";
  request.program = c.program;
  request.parameters = {
      {transport::Usage::Output, {}, kReceiver},
      Input(Be32(static_cast<std::int32_t>(kReceiver))),
      {transport::Usage::Output, {}, 65},
      Input(Ebcdic(format, 8)),
  };
  if (withOwnParameters) {
    request.parameters.insert(request.parameters.end(), c.own.begin(), c.own.end());
  }
  return request;
}

class ListProgramFrameTest : public HostFixture {
 protected:
  simhost::JobLogEntry LastLogEntry() {
    std::vector<simhost::JobLogEntry> entries;
    EXPECT_TRUE(host_->ReadJobLog("DEMO", &entries).ok());
    return entries.empty() ? simhost::JobLogEntry() : entries.back();
  }
};

TEST_F(ListProgramFrameTest, EveryListProgramLogsTheReceiverAndRefusesAFormatItDoesNotHave) {
  for (const ListProgramCase& c : ListPrograms()) {
    SCOPED_TRACE(c.program);
    transport::CallReply refusedList = transport_.Call(ListRequest(c, "NONE0100", false));
    ASSERT_EQ(refusedList.status, Status::Failed);
    ASSERT_EQ(refusedList.messages.size(), 1u);
    EXPECT_EQ(refusedList.messages[0].id, "CPF3C90");
    simhost::JobLogEntry layoutRefused = LastLogEntry();
    EXPECT_EQ(layoutRefused.program, c.program);
    EXPECT_EQ(layoutRefused.Find("receiver"), std::to_string(kReceiver));
    EXPECT_EQ(layoutRefused.Find("format"), "");

    transport::CallReply unknownFormat = transport_.Call(ListRequest(c, "NONE0100", true));
    ASSERT_EQ(unknownFormat.status, Status::Failed);
    ASSERT_EQ(unknownFormat.messages.size(), 1u);
    EXPECT_EQ(unknownFormat.messages[0].id, "CPF3C91");
    EXPECT_TRUE(unknownFormat.outputs.empty() || unknownFormat.outputs[0].empty());
    simhost::JobLogEntry formatRefused = LastLogEntry();
    EXPECT_EQ(formatRefused.Find("receiver"), std::to_string(kReceiver));
    EXPECT_EQ(formatRefused.Find("format"), "NONE0100");
    EXPECT_EQ(formatRefused.Find("total"), "");
  }
}

}  // namespace
