/*
 * Turns plain test values into program calls whose parameters are already in host form, and picks
 * apart the substitution data of a refusal. The builders only store what their setters receive;
 * Build() then converts the values, appends them in the order the program expects and cuts the
 * list to the wanted parameter count. Lengths and counts are stored apart from the bytes they
 * describe, so a test can make them disagree on purpose. Parameters are positional, so their order
 * in each builder must not change.
 */
#include "tests/simhost/ShareCalls.h"

#include <stdexcept>

namespace hostbytes {
namespace {

// Room for 23 UTF-16 units. With its four-byte length, each entry of the list takes 50 bytes.
constexpr std::size_t kExtensionTextBytes = 46;

transport::Parameter Input(Bytes data) {
  transport::Parameter parameter;
  parameter.usage = transport::Usage::Input;
  parameter.data = std::move(data);
  return parameter;
}

// Four zero bytes that the program may also write to, so a reply carries them back among its
// outputs.
transport::Parameter ErrorCode() {
  transport::Parameter parameter = Input(Be32(0));
  parameter.usage = transport::Usage::InputOutput;
  return parameter;
}

transport::CallRequest Request(const std::string& system, const std::string& program) {
  transport::CallRequest request;
  request.system = system;
  request.program = program;
  return request;
}

}  // namespace

// For {"TXT"} this gives the length 6, six bytes of text, 40 zero bytes and the count 1, 54 bytes
// in all. An empty list is just the four-byte count 0.
Bytes ExtensionList(const std::vector<std::string>& extensions) {
  Bytes list;
  for (const std::string& extension : extensions) {
    Bytes text = Utf16Be(extension);
    // Checked before the resize below, which would otherwise cut a longer text without notice.
    if (text.size() > kExtensionTextBytes) throw std::invalid_argument("extension too long");
    // Taken before the padding; afterwards the size would be 46 for every entry.
    Bytes length = Be32(static_cast<std::int32_t>(text.size()));
    list.insert(list.end(), length.begin(), length.end());
    text.resize(kExtensionTextBytes, 0);
    list.insert(list.end(), text.begin(), text.end());
  }
  Bytes count = Be32(static_cast<std::int32_t>(extensions.size()));
  list.insert(list.end(), count.begin(), count.end());
  return list;
}

// The length is in bytes, so "/projects" gives 18. A test that wants a wrong length has to call
// PathLength after this, because Path overwrites it.
FileShareCall& FileShareCall::Path(std::string_view path) {
  pathBytes_ = Utf16Be(path);
  pathLength_ = static_cast<std::int32_t>(pathBytes_.size());
  return *this;
}

// Sets the count as well, so a deliberately different ExtensionCount has to come after this call.
FileShareCall& FileShareCall::Extensions(const std::vector<std::string>& extensions) {
  extensionList_ = ExtensionList(extensions);
  extensionCount_ = static_cast<std::int32_t>(extensions.size());
  return *this;
}

transport::CallRequest FileShareCall::Build() const {
  transport::CallRequest request = Request(system_, program_);
  auto& p = request.parameters;
  p.push_back(Input(Ebcdic(name_, 12)));
  p.push_back(Input(pathBytes_));
  p.push_back(Input(Be32(pathLength_)));
  p.push_back(Input(Be32(pathCcsid_)));
  p.push_back(Input(Ebcdic(description_, 50)));
  p.push_back(Input(Be32(permission_)));
  p.push_back(Input(Be32(maximumUsers_)));
  p.push_back(ErrorCode());
  p.push_back(Input(Be32(conversionCcsid_)));
  p.push_back(Input(Ebcdic(conversion_, 1)));
  p.push_back(Input(extensionList_));
  p.push_back(Input(Be32(extensionCount_)));
  // Drops parameters from the end: 8 keeps everything up to the error code and leaves out the
  // conversion and extension parameters. A count above 12 would append default-constructed ones.
  p.resize(parameterCount_);
  return request;
}

PrintShareCall& PrintShareCall::Queue(std::string name, std::string library) {
  queue_ = std::move(name);
  queueLibrary_ = std::move(library);
  return *this;
}

PrintShareCall& PrintShareCall::PrinterFile(std::string name, std::string library) {
  printerFile_ = std::move(name);
  printerFileLibrary_ = std::move(library);
  return *this;
}

transport::CallRequest PrintShareCall::Build() const {
  transport::CallRequest request = Request(system_, program_);
  auto& p = request.parameters;
  p.push_back(Input(Ebcdic(name_, 12)));
  // A qualified name is the object name in 10 bytes followed by the library in 10, the reverse of
  // the usual library/object notation.
  p.push_back(Input(Join({Ebcdic(queue_, 10), Ebcdic(queueLibrary_, 10)})));
  p.push_back(Input(Ebcdic(description_, 50)));
  p.push_back(Input(Be32(printType_)));
  p.push_back(Input(Ebcdic(printerText_, 50)));
  p.push_back(ErrorCode());
  p.push_back(Input(Join({Ebcdic(printerFile_, 10), Ebcdic(printerFileLibrary_, 10)})));
  p.push_back(Input(Ebcdic(published_, 1)));
  // A count of 7 leaves out just the published setting.
  p.resize(parameterCount_);
  return request;
}

transport::CallRequest RemoveShareCall(const std::string& system, const std::string& share,
                                       std::size_t parameterCount) {
  transport::CallRequest request = Request(system, "QSYS/QZLSRMS");
  request.parameters.push_back(Input(Ebcdic(share, 12)));
  request.parameters.push_back(ErrorCode());
  // A count of 1 leaves the share name alone, without the error code.
  request.parameters.resize(parameterCount);
  return request;
}

transport::CallRequest EndSessionsCall(const std::string& system, const std::string& selector,
                                       Bytes third) {
  transport::CallRequest request = Request(system, "QSYS/QZLSENSS");
  request.parameters.push_back(Input(Ebcdic(selector, 15)));
  request.parameters.push_back(ErrorCode());
  request.parameters.push_back(Input(std::move(third)));
  return request;
}

// Reads the program at 0, the share at 10, the reason at 22 and the second reason at 44. Bytes 26
// to 43 are skipped, and the size check up front keeps every read within the data.
ShareRefusedView ParseShareRefused(std::span<const std::uint8_t> substitution) {
  if (substitution.size() != 48) {
    throw std::length_error("CPFB68A data of " + std::to_string(substitution.size()) + " bytes");
  }
  ShareRefusedView view;
  view.program = FromEbcdic(Slice(substitution, 0, 10));
  view.share = FromEbcdic(Slice(substitution, 10, 12));
  view.reason = ReadBe32(substitution, 22);
  view.secondReason = ReadBe32(substitution, 44);
  return view;
}

}  // namespace hostbytes
