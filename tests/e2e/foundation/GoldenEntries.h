// One entry of each list format exactly as the host sends it for the shares and server
// information of ShareListFixture, written field by field from the host's record layouts
// (CCSID 37 text, big-endian binaries), with nothing taken from the host's or the module's
// layout code.
#pragma once

#include <span>
#include <string>

#include "tests/simhost/HostBytes.h"

namespace foundation {

// The print share "GOLDP" in ZLSL0100 (every release).
hostbytes::Bytes GoldenShareEntry();
// The file share "GOLDF" in ZLSL0101, as a 050100 or later host sends it.
hostbytes::Bytes GoldenExtendedShareEntry();
// The server information in ZLSL0200 (every release).
hostbytes::Bytes GoldenServerEntry();
// The server information in ZLSL0201, as a 050200 or later host sends it.
hostbytes::Bytes GoldenExtendedServerEntry();

// Empty when the bytes equal the golden ones, else where they first differ.
std::string Difference(std::span<const std::uint8_t> actual,
                       std::span<const std::uint8_t> golden);

}  // namespace foundation
