/*
 * Sorts a command's words into positional words and options, then answers queries from one list of
 * options kept in command-line order. A switch is stored there without a value, so Has sees it
 * while Last and All pass over it.
 */
#include "console/CommandArguments.h"

#include <algorithm>

namespace {

bool Holds(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> CommandArguments::Parse(std::span<const std::string> words,
                                                   std::span<const std::string_view> valueOptions,
                                                   std::span<const std::string_view> switches) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Only a leading "--" makes an option, so "-x" counts as positional.
    if (word.rfind("--", 0) != 0) {
      positional_.push_back(word);
    } else if (Holds(switches, word)) {
      given_.emplace_back(word, std::nullopt);
    } else if (!Holds(valueOptions, word)) {
      return "unknown option '" + word + "'";
    } else if (i + 1 >= words.size()) {
      return "option " + word + " needs a value";
    } else {
      // The next word is taken as the value whatever it looks like, even one starting with "--",
      // and ++i keeps the loop from reading it again.
      given_.emplace_back(word, words[++i]);
    }
  }
  return std::nullopt;
}

std::optional<std::string> CommandArguments::Last(std::string_view option) const {
  std::optional<std::string> value;
  for (const auto& [name, given] : given_) {
    if (name == option && given) value = *given;
  }
  return value;
}

std::vector<std::string> CommandArguments::All(std::string_view option) const {
  std::vector<std::string> values;
  for (const auto& [name, given] : given_) {
    if (name == option && given) values.push_back(*given);
  }
  return values;
}

bool CommandArguments::Has(std::string_view option) const {
  return std::any_of(given_.begin(), given_.end(),
                     [&](const auto& entry) { return entry.first == option; });
}
