// Hand-built calls of the share and session programs, each parameter laid out in host form
// here, on its own: "QSYS/QZLSADFS" and "QSYS/QZLSCHFS" (FileShareCall), "QSYS/QZLSADPS" and
// "QSYS/QZLSCHPS" (PrintShareCall), "QSYS/QZLSRMS" (RemoveShareCall) and "QSYS/QZLSENSS"
// (EndSessionsCall). Each starts from a valid request on DEMO; each setter changes one
// parameter. And independent readings of the substitution data the module reads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/simhost/HostBytes.h"
#include "transport/HostTransport.h"

namespace hostbytes {

// An extension list as sent: per extension a binary length in bytes and its UTF-16
// big-endian text zero-padded to 46 bytes, then the binary count of the entries.
Bytes ExtensionList(const std::vector<std::string>& extensions);

// A file share call: by default "NEWSHARE" at "/projects" on DEMO, 12 parameters.
class FileShareCall {
 public:
  explicit FileShareCall(std::string program = "QSYS/QZLSADFS") : program_(std::move(program)) {}

  FileShareCall& System(std::string system) { system_ = std::move(system); return *this; }
  FileShareCall& Name(std::string name) { name_ = std::move(name); return *this; }
  // The path as UTF-16 big-endian, and its length.
  FileShareCall& Path(std::string_view path);
  FileShareCall& PathBytes(Bytes bytes) { pathBytes_ = std::move(bytes); return *this; }
  FileShareCall& PathLength(std::int32_t length) { pathLength_ = length; return *this; }
  FileShareCall& PathCcsid(std::int32_t ccsid) { pathCcsid_ = ccsid; return *this; }
  FileShareCall& Description(std::string text) { description_ = std::move(text); return *this; }
  FileShareCall& Permission(std::int32_t value) { permission_ = value; return *this; }
  FileShareCall& MaximumUsers(std::int32_t value) { maximumUsers_ = value; return *this; }
  FileShareCall& ConversionCcsid(std::int32_t ccsid) { conversionCcsid_ = ccsid; return *this; }
  FileShareCall& Conversion(std::string setting) { conversion_ = std::move(setting); return *this; }
  // The list and parameter 12 both.
  FileShareCall& Extensions(const std::vector<std::string>& extensions);
  FileShareCall& ExtensionListBytes(Bytes list) { extensionList_ = std::move(list); return *this; }
  FileShareCall& ExtensionCount(std::int32_t count) { extensionCount_ = count; return *this; }
  // 8 below 040400, 12 from it.
  FileShareCall& Parameters(std::size_t count) { parameterCount_ = count; return *this; }

  transport::CallRequest Build() const;

 private:
  std::string program_;
  std::string system_ = "DEMO";
  std::string name_ = "NEWSHARE";
  Bytes pathBytes_ = Utf16Be("/projects");
  std::int32_t pathLength_ = 18;
  std::int32_t pathCcsid_ = 1200;
  std::string description_ = "New share";
  std::int32_t permission_ = 2;
  std::int32_t maximumUsers_ = -1;
  std::int32_t conversionCcsid_ = 0;
  std::string conversion_ = "0";
  Bytes extensionList_ = ExtensionList({});
  std::int32_t extensionCount_ = 0;
  std::size_t parameterCount_ = 12;
};

// A print share call: by default "NEWPRINT" on queue QGPL/QPRINT, no printer file, on DEMO,
// 8 parameters.
class PrintShareCall {
 public:
  explicit PrintShareCall(std::string program = "QSYS/QZLSADPS") : program_(std::move(program)) {}

  PrintShareCall& System(std::string system) { system_ = std::move(system); return *this; }
  PrintShareCall& Name(std::string name) { name_ = std::move(name); return *this; }
  PrintShareCall& Queue(std::string name, std::string library);
  PrintShareCall& Description(std::string text) { description_ = std::move(text); return *this; }
  PrintShareCall& PrintType(std::int32_t type) { printType_ = type; return *this; }
  PrintShareCall& PrinterText(std::string text) { printerText_ = std::move(text); return *this; }
  PrintShareCall& PrinterFile(std::string name, std::string library);
  PrintShareCall& Published(std::string setting) { published_ = std::move(setting); return *this; }
  // 7 below 050100, 8 from it.
  PrintShareCall& Parameters(std::size_t count) { parameterCount_ = count; return *this; }

  transport::CallRequest Build() const;

 private:
  std::string program_;
  std::string system_ = "DEMO";
  std::string name_ = "NEWPRINT";
  std::string queue_ = "QPRINT";
  std::string queueLibrary_ = "QGPL";
  std::string description_ = "New printer";
  std::int32_t printType_ = 1;
  std::string printerText_ = "Plain text";
  std::string printerFile_;
  std::string printerFileLibrary_;
  std::string published_ = "1";
  std::size_t parameterCount_ = 8;
};

// "QSYS/QZLSRMS" of the share on the system.
transport::CallRequest RemoveShareCall(const std::string& system, const std::string& share,
                                       std::size_t parameterCount = 2);

// "QSYS/QZLSENSS": the selector (text 15), the error code, and the third parameter as given
// (8 identifier bytes, or an expanded address as Ebcdic(address, 50)).
transport::CallRequest EndSessionsCall(const std::string& system, const std::string& selector,
                                       Bytes third);

// The CPFB68A substitution data the module reads: the share name at 10, the reason at 22,
// the second reason word at 44.
struct ShareRefusedView {
  std::string program;  // bytes 0..9
  std::string share;
  std::int32_t reason = 0;
  std::int32_t secondReason = 0;
};
// Reads the 48 bytes; throws for any other size.
ShareRefusedView ParseShareRefused(std::span<const std::uint8_t> substitution);

}  // namespace hostbytes
