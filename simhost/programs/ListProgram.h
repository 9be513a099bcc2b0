// The frame the host's list programs share. Each one's parameter list begins with the same four:
//   1 receiver (output, of the length given in 2)   2 receiver length (binary)
//   3 list information (output, 65 bytes)           4 format name (text 8)
// The frame logs the receiver's length and the format name, and checks, in this order, the
// parameter list for the system's release, the receiver length against the receiver the
// caller gave and the format; only then does the program read its own parameters and offer
// its entries to a ListReceiver. A completed call replies with the receiver's bytes and the
// list information, and logs how many entries there were and how many came back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "simhost/layouts/ListInformation.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/programs/HostProgram.h"
#include "simhost/programs/ListReceiver.h"

namespace simhost {

class ListProgram : public HostProgram {
 public:
  static constexpr std::size_t kReceiver = 0;
  static constexpr std::size_t kReceiverLength = 1;
  static constexpr std::size_t kListInformation = 2;
  static constexpr std::size_t kFormatName = 3;
  static constexpr std::size_t kFirstOwnParameter = 4;

  // A list program's whole parameter list: the four every list program begins with, then
  // the program's own.
  template <std::size_t N>
  static constexpr std::array<ParameterSlot, kFirstOwnParameter + N> Layout(
      const std::array<ParameterSlot, N>& own) {
    std::array<ParameterSlot, kFirstOwnParameter + N> slots{{
        {transport::Usage::Output, 0},
        {transport::Usage::Input, 4},
        {transport::Usage::Output, kListInformationLength},
        {transport::Usage::Input, 8},
    }};
    for (std::size_t i = 0; i < N; ++i) slots[kFirstOwnParameter + i] = own[i];
    return slots;
  }

  transport::CallReply Run(ProgramCall& call) final;

 protected:
  // A program of one format on every release. REQUIRES: layout (as Layout made it) outlives
  // the program.
  ListProgram(std::span<const ParameterSlot> layout, std::string_view format)
      : layout_(layout), onlyFormat_(format) {}
  // A program whose formats depend on the release; it overrides HasFormat.
  explicit ListProgram(std::span<const ParameterSlot> layout) : layout_(layout) {}

  // True when the program has the format on a system of that release.
  virtual bool HasFormat(std::string_view format, HostRelease release) const;
  // Reads the program's own parameters and offers its entries to the receiver. Nothing when
  // it listed; otherwise the reply the call ends with (a value it does not take, a store that
  // failed).
  virtual std::optional<transport::CallReply> List(ProgramCall& call, const std::string& format,
                                                   ListReceiver& receiver) = 0;

 private:
  std::span<const ParameterSlot> layout_;
  std::optional<std::string_view> onlyFormat_;
};

}  // namespace simhost
