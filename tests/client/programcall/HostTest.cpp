/*
 * Puts a scripted transport in place of a real host for the length of one test, and turns error
 * records and field contents into UTF-8 strings that tests can compare.
 */
#include "tests/client/programcall/HostTest.h"

#include <memory>

#include "client/programcall/PcRecordBase.h"
#include "platform/extras/TextEdges.h"

namespace pctest {

std::string ErrorText(const PcErrorRecordOwner& error) {
  const PcErrorRecord* record = error.record();
  return record != nullptr ? win32::Utf16ToUtf8(record->text()) : std::string();
}

std::string FieldText(PcRecordBase& record, std::uint16_t field) {
  WCHAR buffer[512] = {};
  if (record.getText(field, buffer, sizeof(buffer)) != 0) return "<no data>";
  return win32::Utf16ToUtf8(buffer);
}

void HostTest::SetUp() {
  auto transport = std::make_unique<ScriptedTransport>();
  // Taken before the move, since the client owns the transport afterwards. The pointer must not be
  // used once TearDown has run.
  transport_ = transport.get();
  transport_->AddSystem("DEMO", "060100", 37);
  PcSetHostTransport(std::move(transport));
}

void HostTest::TearDown() { PcSetHostTransport(nullptr); }

}  // namespace pctest
