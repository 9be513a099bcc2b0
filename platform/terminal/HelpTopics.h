// The help topics the terminal shows for a help request, read from the topic file the build
// makes of resources/help/ (one readable text per topic there). The file is plain UTF-8 text,
// so it can be read in review and by a person without any viewer: each topic starts with a
// line "@topic <number>", then its title line, then its text up to the next topic.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace win32 {

struct HelpTopic {
  std::u16string title;
  std::u16string text;
};

class HelpTopics {
 public:
  // The topics of the file; empty, with `error` set, when it cannot be read or a line is not
  // in the form above.
  static HelpTopics Load(const std::string& path);
  // The topics of the text, as Load reads a file's.
  static HelpTopics Parse(std::string_view text);

  // The topic with the number, or null.
  const HelpTopic* Find(std::uint32_t topic) const;
  std::size_t size() const { return topics_.size(); }
  const std::string& error() const { return error_; }

 private:
  std::map<std::uint32_t, HelpTopic> topics_;
  std::string error_;
};

}  // namespace win32
