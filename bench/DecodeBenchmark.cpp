// How fast the decoder walks a receiver of share entries, against a plain copy of the same
// bytes. The receivers hold 50, 1,000 and 10,000 entries of the module's own ZLSL0101 format
// (fixed fields, a path at a displacement, two extension entries at another), as a host of
// release 060100 writes them. A third benchmark runs the whole call: encoding, a
// transport that hands back a copy of the receiver, and decoding into the record array.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client/programcall/DecodedPool.h"
#include "client/programcall/FormatTable.h"
#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcHostConnection.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"
#include "client/programcall/PcRegisteredFormat.h"
#include "client/programcall/ReceiverDecoder.h"
#include "client/programcall/StaticFormat.h"
#include "module/host/HostFormats.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Kept without the leading zero of the text form "060100" that the transport reports, because
// 060100 as a C++ literal would be read as octal.
constexpr std::uint32_t kRelease = 60100;
using namespace programcall::table;

// Two binaries of 4 bytes and one character, 9 bytes in all; the third output of
// ReceiverHost::Call has to match this layout.
constexpr PcFieldEntry kListInformationFields[] = {Binary(), Binary(), Text(1)};
constexpr PcFormatDescriptor kListInformation = Format(kListInformationFields);

// The positions here are the indexes BM_CallProgram passes to setRecord, setData and setText, and
// the order in which ReceiverHost::Call lists its outputs. Moving a field means changing all three
// places.
constexpr PcFieldEntry kListFields[] = {
    RecordArray(nullptr, kNoLink, PC_DIR_OUTPUT),  // 0 receiver
    Binary(PC_DIR_INPUT),                          // 1 receiver length
    Record(&kListInformation, PC_DIR_OUTPUT),      // 2 list information
    Text(8, PC_DIR_INPUT),                         // 3 format name
};
constexpr PcFormatDescriptor kList = Format(kListFields);

// Sum of fields 0 to 17 as Receiver writes them: 4 + 12 + 5*4 + 4 + 4 + 20 + 50 + 50 + 20 + 3*4 +
// 1 + 1 = 198. A change to those fields has to be carried over here, since the displacements are
// computed from it.
constexpr std::size_t kFixedPart = 198;
constexpr std::size_t kPathBytes = 24;
constexpr std::size_t kExtensionCount = 2;
constexpr std::size_t kExtensionBytes = 4 + 46;
// 198 + 24 + 2 * 50 = 322 bytes; it is also the length each entry states in its first field.
constexpr std::size_t kEntryBytes = kFixedPart + kPathBytes + kExtensionCount * kExtensionBytes;

void AppendBinary(Bytes& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Most significant byte first, whatever the byte order of this machine: 322 becomes 00 00 01 42.
  // The shift works on the unsigned copy, so no sign bit is drawn in.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}
// Host text of the given length: letters then EBCDIC blanks.
void AppendText(Bytes& out, std::size_t length, std::size_t used) {
  // The remainder by 9 keeps the letters within C1 to C9, the unbroken EBCDIC run from A to I.
  for (std::size_t i = 0; i < length; ++i) out.push_back(i < used ? 0xC1 + (i % 9) : 0x40);
}

// Builds the entries back to back, with variable parts directly behind the fixed part.
// Displacements count from the start of their own entry, so they are the same in each one: 198 for
// the path and 222 for the extensions.
Bytes Receiver(std::size_t entries) {
  Bytes out;
  out.reserve(entries * kEntryBytes);
  for (std::size_t entry = 0; entry < entries; ++entry) {
    AppendBinary(out, static_cast<std::int32_t>(kEntryBytes));  // 0
    AppendText(out, 12, 8);                                     // 1
    for (int i = 0; i < 5; ++i) AppendBinary(out, i);           // 2-6
    AppendBinary(out, static_cast<std::int32_t>(kFixedPart));   // 7 path displacement
    AppendBinary(out, static_cast<std::int32_t>(kPathBytes));   // 8 path length
    AppendText(out, 20, 10);                                    // 9
    AppendText(out, 50, 20);                                    // 10
    AppendText(out, 50, 30);                                    // 11
    AppendText(out, 20, 10);                                    // 12
    AppendBinary(out, 37);                                      // 13
    AppendBinary(out, static_cast<std::int32_t>(kFixedPart + kPathBytes));  // 14
    AppendBinary(out, static_cast<std::int32_t>(kExtensionCount));          // 15
    AppendText(out, 1, 1);                                      // 16
    AppendText(out, 1, 1);                                      // 17
    AppendText(out, kPathBytes, kPathBytes);                    // 19 path
    for (std::size_t e = 0; e < kExtensionCount; ++e) {         // 21 extensions
      AppendBinary(out, 4);
      AppendText(out, 46, 4);
    }
  }
  return out;
}

// Registered for the whole run; a refused table ends it at once.
const PcFormatObject& Registered(LPCWSTR name, const PcFormatDescriptor& table) {
  // Not deleted, because the callers keep static references to the object inside it.
  const auto* format = new programcall::StaticFormat(name, table);
  if (!format->registered()) std::abort();
  return format->object();
}

void BM_DecodeReceiver(benchmark::State& state) {
  // Static, as the library may enter this function several times while it settles the number of
  // iterations.
  static const PcFormatObject& format = hostformats::ZLSL0101().object();
  const auto entries = static_cast<std::size_t>(state.range(0));
  const Bytes bytes = Receiver(entries);
  for (auto _ : state) {
    // Pool, run and decoder are made anew in each iteration, so their cost is part of the time and
    // no iteration starts with the slots of the one before.
    programcall::DecodedPool pool;
    programcall::RecordRun run;
    programcall::ReceiverDecoder decoder(kRelease, pool);
    // The count is checked as well as the status, so a walk that ends early is not reported as a
    // fast one.
    if (!decoder.DecodeEntries(*format.registered->layout(), bytes,
                               static_cast<std::uint32_t>(entries), &run)
             .ok() ||
        run.count != entries) {
      state.SkipWithError("the receiver did not decode");
      break;
    }
    benchmark::DoNotOptimize(pool.slots.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_CopyReceiver(benchmark::State& state) {
  const Bytes bytes = Receiver(static_cast<std::size_t>(state.range(0)));
  // Allocated before the loop, which leaves the memcpy alone in the timing.
  Bytes copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    // Makes the compiler treat the copied bytes as read, so it cannot drop the memcpy.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Hands back a copy of the receiver for every call, as a transport must.
class ReceiverHost : public transport::HostTransport {
 public:
  explicit ReceiverHost(Bytes receiver) : receiver_(std::move(receiver)) {}
  transport::SystemDescription Describe(const std::string&) override {
    return {true, "060100", 37, {}};
  }
  transport::CallReply Call(const transport::CallRequest&) override {
    transport::CallReply reply;
    // One output per field of kList, empty for the two input fields. Copying receiver_ here is
    // part of the measured call.
    reply.outputs = {receiver_, {}, Bytes{0, 0, 0, 1, 0, 0, 0, 1, 0xC3}, {}};
    return reply;
  }

 private:
  Bytes receiver_;
};

void BM_CallProgram(benchmark::State& state) {
  static const PcFormatObject& entryFormat = hostformats::ZLSL0101().object();
  static const PcFormatObject& listFormat = Registered(_T("list parameters"), kList);
  static const PcFormatObject& informationFormat =
      Registered(_T("list information"), kListInformation);
  // A WORD holds at most 65,535, so a larger argument would wrap and build a shorter receiver.
  const auto entries = static_cast<WORD>(state.range(0));
  const Bytes bytes = Receiver(entries);
  // The transport is set for the process, so it is taken out again after the loop, also when a
  // call fails.
  PcSetHostTransport(std::make_unique<ReceiverHost>(bytes));
  std::unique_ptr<PcParameterRecord> parameters(PcCreateRecord(listFormat));
  std::unique_ptr<PcRecordArray> receiver(PcCreateRecordArray(entryFormat, entries));
  std::unique_ptr<PcParameterRecord> information(PcCreateRecord(informationFormat));
  PcErrorRecordOwner error;
  const LONG length = static_cast<LONG>(bytes.size());
  // The records are handed over as plain pointers and stay owned by the unique_ptrs above, which
  // must outlive the calls.
  parameters->setRecord(0, receiver.get(), error.slot());
  parameters->setData(1, &length, 4, PC_KIND_BINARY, error.slot());
  parameters->setRecord(2, information.get(), error.slot());
  parameters->setText(3, hostformats::ZLSL0101().name(), error.slot());
  std::unique_ptr<PcProgramCall> call(
      PcCreateProgramCall(_T("TOVIN"), _T("BENCH"), error.slot(), 1));
  // The same call object and records serve all iterations; creating them is not timed.
  for (auto _ : state) {
    if (PcCallProgram(call.get(), _T("QSYS/QZLSOLST"), parameters.get(), error.slot()) != 0) {
      state.SkipWithError("the call failed");
      break;
    }
  }
  PcSetHostTransport(nullptr);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// All three use the same entry counts, 16,100 bytes to 3,220,000 bytes of receiver, so their bytes
// per second can be compared size by size.
BENCHMARK(BM_DecodeReceiver)->Arg(50)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CopyReceiver)->Arg(50)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CallProgram)->Arg(50)->Arg(1000)->Arg(10000);

}  // namespace
