// A report of keys and values as the page commands print it: one JSON object on a line, or the
// same keys and values as aligned lines. Host text prints as terminal text in the lines and
// escaped in JSON; a value the host's release does not have is null in JSON and "-" in lines.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

struct ReportValue {
  struct Absent {};
  using Texts = std::vector<std::string>;
  // Absent by default.
  std::variant<Absent, std::string, long long, Texts> value;
};

// The value, or absent; whole numbers (a flag as 1 or 0) print as numbers.
template <typename Value>
ReportValue ReportOptional(const std::optional<Value>& value) {
  if (!value) return {};
  if constexpr (std::is_integral_v<Value>) {
    return {static_cast<long long>(*value)};
  } else {
    return {*value};
  }
}

struct ReportEntry {
  const char* key;
  ReportValue value;
};

using KeyValueReport = std::vector<ReportEntry>;

// The report as one JSON object, without a line end.
std::string ReportJsonObject(const KeyValueReport& report);
void PrintReportJson(const KeyValueReport& report, std::ostream& out);
void PrintReportLines(const KeyValueReport& report, std::ostream& out);
