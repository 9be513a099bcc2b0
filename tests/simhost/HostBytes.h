// Test helpers that read and write host bytes on their own, without the simulated host's or
// the component's layout code, for every test that builds or checks host bytes: big-endian
// binaries, UTF-16 big-endian ASCII and the EBCDIC invariant characters (letters, digits,
// blank and + < = > % & * " ' ( ) , _ - . / : ; ?), which CCSIDs 37, 273 and 500 share.
// Anything outside those sets throws, so a test never compares garbage with garbage.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hostbytes {

using Bytes = std::vector<std::uint8_t>;

// The text as invariant EBCDIC, blank-padded (0x40) to `length`; throws when it is longer.
Bytes Ebcdic(std::string_view text, std::size_t length);
// The text as invariant EBCDIC, unpadded.
Bytes Ebcdic(std::string_view text);
// The invariant EBCDIC bytes as text, trailing blanks removed.
std::string FromEbcdic(std::span<const std::uint8_t> bytes);

// The UTF-16 big-endian bytes of an ASCII text, as the host reads paths and extensions; throws
// for any other character.
Bytes Utf16Be(std::string_view text);

Bytes Be32(std::int32_t value);
// The big-endian value at offset; throws when the 4 bytes are not all inside.
std::int32_t ReadBe32(std::span<const std::uint8_t> bytes, std::size_t offset);
// `length` bytes at offset; throws when they are not all inside.
std::span<const std::uint8_t> Slice(std::span<const std::uint8_t> bytes, std::size_t offset,
                                    std::size_t length);

// Concatenates byte runs, for golden buffers written field by field.
Bytes Join(std::initializer_list<Bytes> parts);

}  // namespace hostbytes
