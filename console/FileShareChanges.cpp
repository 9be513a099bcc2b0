/*
 * Fills a FileShareChanges from a command line's options, stopping at the first value that lacks
 * its option's form and answering one line that names the option. The number options go through
 * Take, which hands the text to WholeNumber for the range check. The caller's struct is filled as
 * the reading goes on, so after a problem it holds only part of the options.
 */
#include "console/FileShareChanges.h"

#include <charconv>
#include <limits>

#include "console/CommandArguments.h"

const std::string_view kFileShareOptions[9] = {
    "--path",          "--description",      "--permission",   "--max-users",
    "--text-conversion", "--ccsid",          "--extension",    "--add-extension",
    "--remove-extension"};

namespace {

// The whole text has to be the number: from_chars skips no blanks and takes no plus sign, and the
// check of `end` refuses what follows the digits. So "12x", " 5", "+5" and an empty text give
// nothing, as does a number too large for int.
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Reads an option's value with `read`; a value that does not read is the problem.
template <typename Read>
bool Take(const CommandArguments& arguments, std::string_view option, const char* form, Read read,
          std::optional<int>* target, std::optional<std::string>* problem) {
  std::optional<std::string> text = arguments.Last(option);
  // An absent option is no problem: the target stays as it was and the reading goes on.
  if (!text) return true;
  *target = read(*text);
  if (*target) return true;
  *problem = std::string(option) + " takes " + form + ", not '" + *text + "'";
  return false;
}

}  // namespace

bool FileShareChanges::TouchesTextConversion() const {
  // Asks whether an option was given, not what it says, so a CCSID of 0 counts too.
  return textConversion || ccsid || extensions || !addExtensions.empty() ||
         !removeExtensions.empty();
}

std::optional<std::string> ReadFileShareChanges(const CommandArguments& arguments,
                                                FileShareChanges* changes) {
  changes->path = arguments.Last("--path");
  changes->description = arguments.Last("--description");
  std::optional<std::string> problem;
  constexpr int kMost = std::numeric_limits<int>::max();
  if (!Take(arguments, "--permission", "1 (read only) or 2 (read/write)",
            [](const std::string& text) { return WholeNumber(text, 1, 2); },
            &changes->permission, &problem) ||
      !Take(arguments, "--text-conversion", "0 (off), 1 or 2",
            [](const std::string& text) { return WholeNumber(text, 0, 2); },
            &changes->textConversion, &problem) ||
      !Take(arguments, "--ccsid", "a CCSID from 0 to 65535",
            [](const std::string& text) { return WholeNumber(text, 0, 65535); },
            &changes->ccsid, &problem)) {
    return problem;
  }
  if (std::optional<std::string> limit = arguments.Last("--max-users")) {
    // A negative number is the page's to refuse, as it is when a person types one.
    std::optional<int> count = WholeNumber(*limit, std::numeric_limits<int>::min(), kMost);
    if (*limit == "none") {
      changes->maxUsers = FileShareChanges::UserLimit{false, 0};
    } else if (count) {
      changes->maxUsers = FileShareChanges::UserLimit{true, *count};
    } else {
      return "--max-users takes a number or none, not '" + *limit + "'";
    }
  }
  for (std::string_view option : {"--extension", "--add-extension", "--remove-extension"}) {
    for (const std::string& extension : arguments.All(option)) {
      if (extension.empty()) return std::string(option) + " takes a file extension, not an empty text";
    }
  }
  // Set only when the option was given, because a set but empty list would make ReplaceExtensions
  // clear the share's rows.
  if (arguments.Has("--extension")) changes->extensions = arguments.All("--extension");
  changes->addExtensions = arguments.All("--add-extension");
  changes->removeExtensions = arguments.All("--remove-extension");
  return std::nullopt;
}
