// The harness of the component's tests: a fixture that installs a scripted transport with the
// system DEMO (release 060100, CCSID 37) for each test and removes it afterwards, an owner for
// the error record a step leaves, and helpers for golden bytes and wide text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcHostConnection.h"
#include "client/programcall/PcRecordBase.h"
#include "tests/client/programcall/ScriptedTransport.h"

namespace pctest {

using Bytes = transport::Bytes;

// The four big-endian bytes of a value.
Bytes Be32(std::int32_t value);
// The byte arrays one after another.
Bytes Join(std::initializer_list<Bytes> parts);

// An error record a step left, deleted when the owner goes.
class OwnedError {
 public:
  OwnedError() = default;
  ~OwnedError() { PcDeleteErrorRecord(record_); }
  OwnedError(const OwnedError&) = delete;
  OwnedError& operator=(const OwnedError&) = delete;

  PcErrorRecord** slot() { return &record_; }
  PcErrorRecord* get() const { return record_; }
  bool failed() const { return record_ != nullptr; }
  // The record's full text as UTF-8, for matching; empty when there is none.
  std::string text() const;

 private:
  PcErrorRecord* record_ = nullptr;
};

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
