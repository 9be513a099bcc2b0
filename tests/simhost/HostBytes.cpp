/*
 * Converts text and integers to the byte forms a host uses, and reads those forms back from
 * replies. Text goes character by character through ToEbcdic, and the reverse lookup searches that
 * same mapping, so the two directions cannot disagree. ReadBe32 relies on Slice for its bounds
 * check. Nothing is kept between calls, and a character or byte without a mapping ends in an
 * exception instead of a substitute.
 */
#include "tests/simhost/HostBytes.h"

#include <stdexcept>

namespace hostbytes {
namespace {

struct Pair {
  char ascii;
  std::uint8_t ebcdic;
};

constexpr Pair kPunctuation[] = {
    {' ', 0x40}, {'.', 0x4B}, {'<', 0x4C}, {'(', 0x4D}, {'+', 0x4E}, {'&', 0x50}, {'*', 0x5C},
    {')', 0x5D}, {';', 0x5E}, {'-', 0x60}, {'/', 0x61}, {',', 0x6B}, {'%', 0x6C}, {'_', 0x6D},
    {'>', 0x6E}, {'?', 0x6F}, {':', 0x7A}, {'\'', 0x7D}, {'=', 0x7E}, {'"', 0x7F}};

std::uint8_t ToEbcdic(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(0xF0 + (c - '0'));
  // EBCDIC letters lie in three separate runs per case, so a single offset from 'A' would go wrong
  // after 'I': 'I' is 0xC9 but 'J' is 0xD1. The third run starts at 'S' with 0xE2, which makes 'T'
  // 0xE3.
  if (c >= 'A' && c <= 'I') return static_cast<std::uint8_t>(0xC1 + (c - 'A'));
  if (c >= 'J' && c <= 'R') return static_cast<std::uint8_t>(0xD1 + (c - 'J'));
  if (c >= 'S' && c <= 'Z') return static_cast<std::uint8_t>(0xE2 + (c - 'S'));
  if (c >= 'a' && c <= 'i') return static_cast<std::uint8_t>(0x81 + (c - 'a'));
  if (c >= 'j' && c <= 'r') return static_cast<std::uint8_t>(0x91 + (c - 'j'));
  if (c >= 's' && c <= 'z') return static_cast<std::uint8_t>(0xA2 + (c - 's'));
  for (const Pair& pair : kPunctuation) {
    if (pair.ascii == c) return pair.ebcdic;
  }
  throw std::invalid_argument(std::string("not an invariant character: ") + c);
}

char FromEbcdic(std::uint8_t b) {
  for (char c = '0'; c <= '9'; ++c) if (ToEbcdic(c) == b) return c;
  for (char c = 'A'; c <= 'Z'; ++c) if (ToEbcdic(c) == b) return c;
  for (char c = 'a'; c <= 'z'; ++c) if (ToEbcdic(c) == b) return c;
  for (const Pair& pair : kPunctuation) {
    if (pair.ebcdic == b) return pair.ascii;
  }
  throw std::invalid_argument("not an invariant EBCDIC byte: " + std::to_string(b));
}

}  // namespace

Bytes Ebcdic(std::string_view text, std::size_t length) {
  if (text.size() > length) throw std::invalid_argument("text longer than its field");
  Bytes bytes = Ebcdic(text);
  bytes.resize(length, 0x40);
  return bytes;
}

Bytes Ebcdic(std::string_view text) {
  Bytes bytes;
  for (char c : text) bytes.push_back(ToEbcdic(c));
  return bytes;
}

std::string FromEbcdic(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t b : bytes) text += FromEbcdic(b);
  // For empty or all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Bytes Utf16Be(std::string_view text) {
  Bytes bytes;
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 0x7F) throw std::invalid_argument("not ASCII");
    bytes.push_back(0);
    bytes.push_back(static_cast<std::uint8_t>(c));
  }
  return bytes;
}

Bytes Be32(std::int32_t value) {
  // Shifting the unsigned bits keeps negative values exact: -1 becomes FF FF FF FF.
  auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

std::span<const std::uint8_t> Slice(std::span<const std::uint8_t> bytes, std::size_t offset,
                                    std::size_t length) {
  // Compares length with the room left after offset, because offset + length could wrap around and
  // pass. An offset equal to the size is accepted with length 0.
  if (offset > bytes.size() || length > bytes.size() - offset) {
    throw std::out_of_range("read of " + std::to_string(length) + " bytes at " +
                            std::to_string(offset) + " outside " + std::to_string(bytes.size()));
  }
  return bytes.subspan(offset, length);
}

std::int32_t ReadBe32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  // Slice throws before any of the four bytes is touched.
  auto b = Slice(bytes, offset, 4);
  return static_cast<std::int32_t>((std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                   (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]});
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

}  // namespace hostbytes
