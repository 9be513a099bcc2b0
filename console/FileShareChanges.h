// What `share add` and `share change` are to type into a file share's pages, read from their
// options. Values are checked only as far as the options' form goes; what the values may be is
// the pages' and the host's to say, as it is when a person types them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CommandArguments;

struct FileShareChanges {
  std::optional<std::string> path;
  std::optional<std::string> description;
  std::optional<int> permission;      // the host's values: 1 read only, 2 read/write
  struct UserLimit {
    bool limited = false;  // false: no maximum
    int count = 0;
  };
  std::optional<UserLimit> maxUsers;
  std::optional<int> textConversion;  // the host's setting: 0 off, 1 and 2 its two options
  std::optional<int> ccsid;
  std::optional<std::vector<std::string>> extensions;  // replaces the list
  std::vector<std::string> addExtensions;
  std::vector<std::string> removeExtensions;

  // True when an option of the text conversion page was given.
  bool TouchesTextConversion() const;
};

// The options of a file share that take a value, for CommandArguments.
extern const std::string_view kFileShareOptions[9];

// Reads the options; the problem (one line) when one of them has no value of its form.
std::optional<std::string> ReadFileShareChanges(const CommandArguments& arguments,
                                                FileShareChanges* changes);
