// The harness of the component's tests: a fixture that installs a scripted transport with the
// system DEMO (release 060100, CCSID 37) for each test and removes it afterwards, the text of
// the error record a step leaves and of a field, and the host-byte helpers golden bytes are
// written with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcHostConnection.h"
#include "client/programcall/PcRecordBase.h"
#include "tests/client/programcall/ScriptedTransport.h"
#include "tests/simhost/HostBytes.h"

namespace pctest {

using Bytes = transport::Bytes;
using hostbytes::Be32;
using hostbytes::Join;

// The full text of the record a step left, as UTF-8 for matching; empty when there is none.
std::string ErrorText(const PcErrorRecordOwner& error);

// The wide text of a field as getText gives it, or "<no data>".
std::string FieldText(PcRecordBase& record, std::uint16_t field);

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedTransport& host() { return *transport_; }

 private:
  ScriptedTransport* transport_ = nullptr;
};

}  // namespace pctest
