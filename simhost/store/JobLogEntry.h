// One line of a system's job log: a program call the host served (or a Describe), with
// key=value details such as format=ZLSL0100, receiver=59400, parameters=8, outcome=completed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace simhost {

struct JobLogEntry {
  std::string program;  // qualified program name, "QSYS/QZLSOLST"
  std::vector<std::pair<std::string, std::string>> details;

  // Adds a detail as terminal text (TerminalText.h), so a line stays one line and prints as it
  // reads.
  JobLogEntry& Add(std::string key, std::string_view value);
  JobLogEntry& Add(std::string key, std::int64_t value);

  // The value of the first detail with that key, or empty.
  std::string Find(std::string_view key) const;

  // "QSYS/QZLSOLST format=ZLSL0100 receiver=59400 ..."; values that are empty or hold blanks,
  // quotes or backslashes are written in double quotes with backslash escapes.
  std::string ToLine() const;

  // The details as one stored text, and back.
  std::string EncodeDetails() const;
  static std::vector<std::pair<std::string, std::string>> DecodeDetails(std::string_view stored);
};

}  // namespace simhost
