// What `share add` and `share change` are to type into a print share's page, read from their
// options. Values are checked only as far as the options' form goes; what the values may be is
// the page's and the host's to say, as it is when a person types them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/QualifiedName.h"

class CommandArguments;

struct PrintShareChanges {
  std::optional<QualifiedName> queue;
  std::optional<std::string> description;
  std::optional<std::string> printerText;  // the second print-share text
  std::optional<QualifiedName> printerFile;
  // The printer file to choose in the printer file browse dialog instead of typing it.
  std::optional<QualifiedName> pickedPrinterFile;
  std::optional<int> printType;  // 1 to 4
  std::optional<bool> optionFlag;

  // True when the printer file is to be typed or picked.
  bool TouchesPrinterFile() const { return printerFile || pickedPrinterFile; }
};

// The options of a print share that take a value, for CommandArguments.
extern const std::string_view kPrintShareOptions[7];

// Reads the options; the problem (one line) when one of them has no value of its form.
std::optional<std::string> ReadPrintShareChanges(const CommandArguments& arguments,
                                                 PrintShareChanges* changes);
