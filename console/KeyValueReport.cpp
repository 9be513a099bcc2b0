/*
 * Writes a report of keys and values either as one JSON object or as aligned lines. Both forms
 * walk the entries in order and visit each value with AsJson or AsLine, which differ in how they
 * show text, lists and absent values. Joined builds the lists for both.
 */
#include "console/KeyValueReport.h"

#include <iomanip>
#include <ostream>
#include <string_view>

#include "console/Json.h"
#include "platform/extras/TerminalText.h"

namespace {

// The key column's width in lines.
constexpr int kKeyWidth = 16;

// The brackets and the text form come from the caller, so the texts A and B give ["A", "B"] in
// JSON and A, B in a line. An empty list gives just the brackets, or nothing.
std::string Joined(const ReportValue::Texts& texts, std::string_view open, std::string_view close,
                   std::string (*shown)(const std::string&)) {
  std::string list(open);
  bool first = true;
  for (const std::string& text : texts) {
    list += (first ? "" : ", ") + shown(text);
    first = false;
  }
  return list + std::string(close);
}

// Joined takes a pointer to a function of a std::string, which JsonString, taking a string_view,
// does not match.
std::string JsonText(const std::string& utf8) { return JsonString(utf8); }
std::string ShownText(const std::string& utf8) { return win32::TerminalText(std::string_view(utf8)); }

struct AsJson {
  std::string operator()(ReportValue::Absent) const { return "null"; }
  std::string operator()(const std::string& text) const { return JsonText(text); }
  std::string operator()(long long number) const { return std::to_string(number); }
  std::string operator()(const ReportValue::Texts& texts) const {
    return Joined(texts, "[", "]", &JsonText);
  }
};

struct AsLine {
  std::string operator()(ReportValue::Absent) const { return "-"; }
  std::string operator()(const std::string& text) const { return ShownText(text); }
  std::string operator()(long long number) const { return std::to_string(number); }
  std::string operator()(const ReportValue::Texts& texts) const {
    return Joined(texts, "", "", &ShownText);
  }
};

}  // namespace

std::string ReportJsonObject(const KeyValueReport& report) {
  std::string object = "{";
  for (const ReportEntry& entry : report) {
    // The opening brace alone has size 1, so the first entry gets no comma.
    if (object.size() > 1) object += ", ";
    object += JsonText(entry.key) + ": " + std::visit(AsJson{}, entry.value.value);
  }
  return object + "}";
}

void PrintReportJson(const KeyValueReport& report, std::ostream& out) {
  out << ReportJsonObject(report) << '\n';
}

void PrintReportLines(const KeyValueReport& report, std::ostream& out) {
  for (const ReportEntry& entry : report) {
    // The width applies to the key only and pads without cutting, so a key needs fewer than 16
    // characters to leave a space before its value.
    out << std::left << std::setw(kKeyWidth) << entry.key << std::visit(AsLine{}, entry.value.value)
        << '\n';
  }
}
