#include "fuzz/ServerQueryCase.h"

#include <algorithm>
#include <vector>

#include "fuzz/support/Invariant.h"

namespace fuzzing {
namespace {

constexpr std::uint16_t kLargestSizeMark = 0xFFFF;
constexpr std::uint32_t kLargestSize = 0xFFFFFFFF;
// What the buffer really holds when the console claims the largest size: far more than any
// server or host name the module can hand back.
constexpr std::size_t kLargeBufferCharacters = 4096;

}  // namespace

ServerQueryCase ServerQueryCase::Read(FuzzInput& input) {
  ServerQueryCase run;
  std::uint16_t size = input.BigEndian16();
  run.nameSize = size == kLargestSizeMark ? kLargestSize : size;
  return run;
}

void ServerQueryCase::Write(FuzzInputWriter& output) const {
  output.BigEndian16(nameSize >= kLargestSizeMark ? kLargestSizeMark
                                                  : static_cast<std::uint16_t>(nameSize));
}

void RunServerQueryCase(const LoadedModule& module, const ServerQueryCase& run) {
  // Exactly size + 1 characters on the heap, so a write past them shows under the sanitizers.
  const std::size_t characters =
      run.nameSize == kLargestSize ? kLargeBufferCharacters : std::size_t{run.nameSize} + 1;
  std::vector<WCHAR> buffer(characters, u'#');
  const int named =
      module.Export(entrypoints::kGetSendrelServerName)(kFuzzSystem, buffer.data(), run.nameSize);
  Require(named == 0 || named == 1, "GetSendrelServerName answers 0 or 1");
  if (named == 1) {
    auto end = std::find(buffer.begin(), buffer.end(), u'\0');
    Require(end != buffer.end() && static_cast<std::size_t>(end - buffer.begin()) <= run.nameSize,
            "a server name handed back fits the size, terminator after it");
  }

  const int kerberos = module.Export(entrypoints::kIsSendrelKerberosEnabled)(kFuzzSystem);
  Require(kerberos == 0 || kerberos == 1, "IsSendrelKerberosEnabled answers 0 or 1");
}

}  // namespace fuzzing
