/*
 * Reads topic text line by line into a map from number to title and text, which Find then
 * searches. Load takes the whole file and hands it to Parse. Neither reports failure by throwing:
 * a malformed line makes Parse drop what it has read and return an object that holds only an
 * error.
 */
#include "platform/terminal/HelpTopics.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

constexpr std::string_view kTopicMark = "@topic ";

std::optional<std::uint32_t> TopicNumber(std::string_view line) {
  // Relies on the caller having checked that the line starts with the mark.
  std::string_view digits = line.substr(kTopicMark.size());
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\r')) digits.remove_suffix(1);
  std::uint32_t number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must fill the rest of the line, so "12x", an empty number and one too large for 32
  // bits are refused.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

HelpTopics HelpTopics::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    HelpTopics none;
    none.error_ = "the help topics " + path + " cannot be opened";
    return none;
  }
  std::ostringstream text;
  text << file.rdbuf();
  HelpTopics topics = Parse(text.str());
  // Parse knows only line numbers, so the path is put in front here.
  if (!topics.error_.empty()) topics.error_ = path + ": " + topics.error_;
  return topics;
}

HelpTopics HelpTopics::Parse(std::string_view text) {
  HelpTopics topics;
  HelpTopic* current = nullptr;
  bool wantTitle = false;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line = WithoutCarriageReturn(text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
    start = end == std::string_view::npos ? text.size() : end + 1;
    ++lineNumber;
    if (line.starts_with(kTopicMark)) {
      auto number = TopicNumber(line);
      if (!number || topics.topics_.count(*number) != 0) {
        HelpTopics broken;
        broken.error_ = "line " + std::to_string(lineNumber) + " names no new topic number: " + std::string(line);
        return broken;
      }
      // Stays valid while further topics are added, since a std::map doesn't move its elements.
      current = &topics.topics_[*number];
      wantTitle = true;
      continue;
    }
    if (current == nullptr) {
      if (line.empty()) continue;
      HelpTopics broken;
      broken.error_ = "line " + std::to_string(lineNumber) + " comes before the first topic";
      return broken;
    }
    if (wantTitle) {
      current->title = Utf8ToUtf16(line);
      wantTitle = false;
      continue;
    }
    // Blank lines ahead of the text are dropped, while later ones are kept as paragraph breaks.
    if (!current->text.empty() || !line.empty()) current->text += Utf8ToUtf16(line) + u"\n";
  }
  // Removes the newline added after the last line, along with blank lines before the next topic.
  for (auto& [number, topic] : topics.topics_) {
    while (!topic.text.empty() && topic.text.back() == u'\n') topic.text.pop_back();
  }
  return topics;
}

const HelpTopic* HelpTopics::Find(std::uint32_t topic) const {
  auto at = topics_.find(topic);
  return at == topics_.end() ? nullptr : &at->second;
}

}  // namespace win32
