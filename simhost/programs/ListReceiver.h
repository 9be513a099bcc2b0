// The receiver of a host list program: the program offers its entries one by one, and the
// receiver takes whole entries for as long as they fit the length the caller gave; once one
// does not fit, none after it is written, but every entry still counts toward the total. The
// list information beside the receiver then says how many there were and how many came back
// ("P" for a partial list), and the reply carries only the bytes written.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "transport/HostTransport.h"

namespace simhost {

class HostTextCodec;

// Nothing when the receiver-length parameter (a 4-byte binary) agrees with the length of the
// receiver the caller provided; otherwise the message the host ends the call with.
std::optional<transport::HostMessage> CheckReceiverLength(const transport::Parameter& receiver,
                                                          const transport::Parameter& length,
                                                          HostTextCodec& codec);

class ListReceiver {
 public:
  explicit ListReceiver(std::size_t capacity) : capacity_(capacity) {}

  // Counts the entry, and writes it when it and every entry before it fit.
  void Append(const std::vector<std::uint8_t>& entry);

  std::int32_t total() const { return total_; }
  std::int32_t returned() const { return returned_; }
  // The bytes written, at most the capacity.
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }
  // The list information for what was appended; entryLength 0 for entries of varying length.
  std::vector<std::uint8_t> Information(std::int32_t entryLength, HostTextCodec& codec) const;

 private:
  std::size_t capacity_;
  std::vector<std::uint8_t> bytes_;
  std::int32_t total_ = 0;
  std::int32_t returned_ = 0;
};

}  // namespace simhost
