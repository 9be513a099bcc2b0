/*
 * Turns the command-line options of a print share into a PrintShareChanges, stopping at the first
 * option whose value has the wrong form. Qualified names are read first, then the clash between a
 * typed and a picked printer file is ruled out, then the print type and the yes/no option are
 * read. An option that was not given leaves its field empty. Fields read before a problem stay
 * filled, so the changes count only when no problem is returned.
 */
#include "console/PrintShareChanges.h"

#include "console/CommandArguments.h"

const std::string_view kPrintShareOptions[7] = {
    "--queue",      "--description", "--text",           "--printer-file",
    "--print-type", "--option",      "--pick-printer-file"};

namespace {

// Reads a LIBRARY/NAME option; a value of another form is the problem.
bool TakeQualified(const CommandArguments& arguments, std::string_view option, const char* form,
                   std::optional<QualifiedName>* target, std::optional<std::string>* problem) {
  std::optional<std::string> text = arguments.Last(option);
  if (!text) return true;
  *target = ReadQualifiedName(*text);
  // The target is already assigned here; after a value of the wrong form it is empty, not left at
  // its former value.
  if (*target) return true;
  *problem = std::string(option) + " takes " + form + ", not '" + *text + "'";
  return false;
}

std::optional<int> PrintType(const std::string& text) {
  // The length test comes first, so text[0] is read only from a one-character text: "12" fails on
  // length, "5" on range, and "3" gives 3.
  if (text.size() != 1 || text[0] < '1' || text[0] > '4') return std::nullopt;
  return text[0] - '0';
}

std::optional<bool> YesOrNo(const std::string& text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadPrintShareChanges(const CommandArguments& arguments,
                                                 PrintShareChanges* changes) {
  changes->description = arguments.Last("--description");
  changes->printerText = arguments.Last("--text");
  std::optional<std::string> problem;
  if (!TakeQualified(arguments, "--queue", "LIBRARY/QUEUE", &changes->queue, &problem) ||
      !TakeQualified(arguments, "--printer-file", "LIBRARY/FILE", &changes->printerFile, &problem) ||
      !TakeQualified(arguments, "--pick-printer-file", "LIBRARY/FILE", &changes->pickedPrinterFile,
                     &problem)) {
    return problem;
  }
  // Tested after both names are read, so a malformed name is reported before the clash.
  if (changes->printerFile && changes->pickedPrinterFile) {
    return std::string("--printer-file and --pick-printer-file name the same field: give one of them");
  }
  if (std::optional<std::string> type = arguments.Last("--print-type")) {
    changes->printType = PrintType(*type);
    if (!changes->printType) return "--print-type takes 1, 2, 3 or 4, not '" + *type + "'";
  }
  if (std::optional<std::string> option = arguments.Last("--option")) {
    changes->optionFlag = YesOrNo(*option);
    if (!changes->optionFlag) return "--option takes yes or no, not '" + *option + "'";
  }
  return std::nullopt;
}
