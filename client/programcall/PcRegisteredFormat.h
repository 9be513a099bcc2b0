// What a registered format object points to: the compiled layout of its table. Records and
// arrays made over the format share the layout, so releasing the format never leaves them
// pointing at freed memory.
#pragma once

#include <memory>

#include "client/programcall/FormatLayout.h"

class PcRegisteredFormat {
 public:
  explicit PcRegisteredFormat(std::shared_ptr<const programcall::FormatLayout> layout)
      : layout_(std::move(layout)) {}

  const std::shared_ptr<const programcall::FormatLayout>& layout() const { return layout_; }

 private:
  std::shared_ptr<const programcall::FormatLayout> layout_;
};
