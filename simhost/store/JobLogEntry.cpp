/*
 * Keeps a log entry's details as ordered key and value pairs and turns them into two texts. ToLine
 * gives a readable line, quoting values where needed, while EncodeDetails joins the pairs with two
 * control characters that DecodeDetails splits on again. Both rely on Add having cleaned the text
 * first.
 */
#include "simhost/store/JobLogEntry.h"

#include <algorithm>

#include "platform/extras/TerminalText.h"

namespace simhost {
namespace {

// Separators of the stored form: no detail can hold them, Add() keeps terminal text only.
constexpr char kPairSeparator = '\x1e';
constexpr char kKeySeparator = '\x1f';

bool NeedsQuotes(std::string_view value) {
  return value.empty() || value.find_first_of(" \"\\") != std::string_view::npos;
}

std::string Quoted(std::string_view value) {
  std::string quoted = "\"";
  for (char c : value) {
    // The escape goes before the character, so a"b becomes "a\"b".
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

JobLogEntry& JobLogEntry::Add(std::string key, std::string_view value) {
  details.emplace_back(win32::TerminalText(key), win32::TerminalText(value));
  return *this;
}

JobLogEntry& JobLogEntry::Add(std::string key, std::int64_t value) {
  return Add(std::move(key), std::to_string(value));
}

std::string JobLogEntry::Find(std::string_view key) const {
  for (const auto& [name, value] : details) {
    if (name == key) return value;
  }
  // A missing key and a detail with an empty value give the same answer.
  return {};
}

std::string JobLogEntry::ToLine() const {
  std::string line = program;
  for (const auto& [key, value] : details) {
    line += ' ';
    line += key;
    line += '=';
    line += NeedsQuotes(value) ? Quoted(value) : value;
  }
  return line;
}

std::string JobLogEntry::EncodeDetails() const {
  std::string stored;
  for (const auto& [key, value] : details) {
    if (!stored.empty()) stored += kPairSeparator;
    stored += key;
    stored += kKeySeparator;
    stored += value;
  }
  return stored;
}

std::vector<std::pair<std::string, std::string>> JobLogEntry::DecodeDetails(
    std::string_view stored) {
  std::vector<std::pair<std::string, std::string>> details;
  while (!stored.empty()) {
    std::string_view pair = stored.substr(0, stored.find(kPairSeparator));
    // The last pair has no separator after it, so size plus one would run past the end; min keeps
    // remove_prefix within bounds.
    stored.remove_prefix(std::min(stored.size(), pair.size() + 1));
    auto split = pair.find(kKeySeparator);
    // Text without a key separator is kept as a key with an empty value.
    if (split == std::string_view::npos) {
      details.emplace_back(std::string(pair), std::string());
    } else {
      details.emplace_back(std::string(pair.substr(0, split)), std::string(pair.substr(split + 1)));
    }
  }
  return details;
}

}  // namespace simhost
