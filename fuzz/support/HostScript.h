// A host's side of a conversation with the program-call component, as a fuzzing input: the
// answer to each question the component asks, in the order it asks them. Harnesses read it to
// answer from fuzzed bytes; the seed maker writes what the simulated host really answered.
//
// A description: a release byte (0: the system is unreachable, a chunk of failure text
// follows; 1 to 7: the release of that row of kScriptReleases; any other value: six raw bytes
// of release text follow), then a CCSID byte (a row of kScriptCcsids, or any other value: a
// 16-bit big-endian CCSID follows).
// A reply: a status byte (taken modulo 5), then
//   0 completed: a chunk for every output and input-output parameter of the request, in order;
//   1 completed, but with the outputs of the last parameter missing (a malformed envelope);
//   2 failed: a message count byte (modulo 4), each message seven id bytes, a text chunk and a
//     substitution chunk;
//   3 unreachable and 4 rejected: a chunk of failure text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "fuzz/support/FuzzInput.h"
#include "transport/HostTransport.h"

namespace fuzzing {

// The releases at every release gate the module and the component know, oldest first.
inline constexpr std::array<std::string_view, 7> kScriptReleases = {
    "040300", "040400", "050100", "050200", "050300", "060100", "070100"};

// Single-byte EBCDIC, stateful double-byte EBCDIC, UTF-8, a PC code page, and UTF-16, in which
// the module's fixed request fields do not fit, so its calls end at the encoder.
inline constexpr std::array<std::uint16_t, 10> kScriptCcsids = {37,  273,  500,  1047, 424,
                                                                930, 1399, 1208, 1200, 819};

transport::SystemDescription ReadDescription(FuzzInput& input);
transport::CallReply ReadReply(FuzzInput& input, const transport::CallRequest& request);

void WriteDescription(FuzzInputWriter& output, const transport::SystemDescription& description);
// REQUIRES: reply answers request.
void WriteReply(FuzzInputWriter& output, const transport::CallRequest& request,
                const transport::CallReply& reply);

}  // namespace fuzzing
