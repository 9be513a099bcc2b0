// The receiver of a host list program: the program offers its entries one by one, and the
// receiver takes whole entries for as long as they fit the length the caller gave; once one
// does not fit, none after it is written, but every entry still counts toward the total. The
// list information beside the receiver then says how many there were and how many came back
// ("P" for a partial list), and the reply carries only the bytes written.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace simhost {

class HostTextCodec;

class ListReceiver {
 public:
  explicit ListReceiver(std::size_t capacity) : capacity_(capacity) {}

  // The bytes the caller gave room for.
  std::size_t capacity() const { return capacity_; }

  // Counts the entry, and writes it when it and every entry before it fit.
  void Append(const std::vector<std::uint8_t>& entry);
  // Counts entries the program selected but does not offer, such as those before the
  // caller's starting entry.
  void CountUnoffered(std::int32_t entries) { total_ += entries; }
  // The entry length the list information reports; by default 0, for entries of varying
  // length.
  void SetEntryLength(std::int32_t length) { entryLength_ = length; }

  std::int32_t total() const { return total_; }
  std::int32_t returned() const { return returned_; }
  // The bytes written, at most the capacity.
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }
  // The list information for what was counted and written.
  std::vector<std::uint8_t> Information(HostTextCodec& codec) const;

 private:
  std::size_t capacity_;
  std::vector<std::uint8_t> bytes_;
  std::int32_t total_ = 0;
  std::int32_t returned_ = 0;
  std::int32_t entryLength_ = 0;
  bool full_ = false;  // an entry did not fit, so none after it is written
};

}  // namespace simhost
