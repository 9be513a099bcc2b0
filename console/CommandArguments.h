// The words of a command after its subcommand: positional words, "--name value" options (each
// may be given more than once) and "--name" switches that take no value.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CommandArguments {
 public:
  // Reads the words. Options and switches the command does not know, and an option without its
  // value, are a problem: its one-line description is returned, else nothing.
  std::optional<std::string> Parse(std::span<const std::string> words,
                                   std::span<const std::string_view> valueOptions,
                                   std::span<const std::string_view> switches = {});

  const std::vector<std::string>& positional() const { return positional_; }

  // The value given last for the option, or nothing.
  std::optional<std::string> Last(std::string_view option) const;
  // Every value given for the option, in order.
  std::vector<std::string> All(std::string_view option) const;
  // True when the option or switch was given.
  bool Has(std::string_view option) const;

 private:
  std::vector<std::string> positional_;
  std::vector<std::pair<std::string, std::optional<std::string>>> given_;
};
