// A report of keys and values as the page commands print it: one JSON object on a line, or the
// same keys and values as aligned lines. Host text prints as terminal text in the lines and
// escaped in JSON; a value the host's release does not have is null in JSON and "-" in lines.
#pragma once

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

struct ReportValue {
  struct Absent {};
  using Texts = std::vector<std::string>;
  // A flag prints as true or false in JSON and as yes or no in lines.
  std::variant<Absent, std::string, long long, bool, Texts> value;
};

struct ReportEntry {
  const char* key;
  ReportValue value;
};

using KeyValueReport = std::vector<ReportEntry>;

// The report as one JSON object, without a line end.
std::string ReportJsonObject(const KeyValueReport& report);
void PrintReportJson(const KeyValueReport& report, std::ostream& out);
void PrintReportLines(const KeyValueReport& report, std::ostream& out);
