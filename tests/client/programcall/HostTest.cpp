#include "tests/client/programcall/HostTest.h"

#include "client/programcall/PcRecordBase.h"
#include "platform/extras/TextEdges.h"

namespace pctest {

Bytes Be32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

std::string OwnedError::text() const {
  if (!PcIsValidErrorRecord(record_)) return {};
  return win32::Utf16ToUtf8(record_->text());
}

std::string FieldText(PcRecordBase& record, std::uint16_t field) {
  WCHAR buffer[512] = {};
  if (record.getText(field, buffer, sizeof(buffer)) != 0) return "<no data>";
  return win32::Utf16ToUtf8(buffer);
}

void HostTest::SetUp() {
  auto transport = std::make_unique<ScriptedTransport>();
  transport_ = transport.get();
  transport_->AddSystem("DEMO", "060100", 37);
  PcSetHostTransport(std::move(transport));
}

void HostTest::TearDown() { PcSetHostTransport(nullptr); }

}  // namespace pctest
