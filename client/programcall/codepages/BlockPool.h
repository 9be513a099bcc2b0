// Blocks of table entries stored once however many high bytes, lead bytes or pages share
// them: the generator's way of keeping the written tables small. Build machine only.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <vector>

namespace programcall::codepages {

template <typename Entry>
class BlockPool {
 public:
  // The pool starts with one block, index 0, of emptyEntry throughout.
  BlockPool(std::size_t blockSize, Entry emptyEntry) : blockSize_(blockSize) {
    Add(std::vector<Entry>(blockSize, emptyEntry));
  }

  // The index of a block equal to block, stored now when the pool has none.
  std::size_t Add(const std::vector<Entry>& block) {
    if (block.size() != blockSize_) throw std::logic_error("a block of the wrong size");
    auto [where, added] = indexes_.emplace(block, indexes_.size());
    if (added) entries_.insert(entries_.end(), block.begin(), block.end());
    return where->second;
  }

  std::size_t blockCount() const { return indexes_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::size_t blockSize_;
  std::map<std::vector<Entry>, std::size_t> indexes_;
  std::vector<Entry> entries_;
};

}  // namespace programcall::codepages
