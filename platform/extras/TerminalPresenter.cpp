#include "platform/extras/TerminalPresenter.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win32/MessageBox.h"
#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

constexpr const char* kContinuationIndent = "  ";

std::string Label(int button) { return Utf16ToUtf8(MessageBoxButtonLabel(button)); }

// Box texts carry host text; an escape sequence in it must not drive the terminal.
bool IsControl(char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; }

// The text's lines, with "\r\n" read as one line break and trailing breaks dropped; other
// control characters show as '?'.
std::vector<std::string> LinesOf(const std::u16string& text) {
  std::string utf8 = Utf16ToUtf8(text);
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    if (c == '\n' || c == '\r') {
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += IsControl(c) ? '?' : c;
    }
  }
  lines.push_back(std::move(line));
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Prefix(const MessageBoxRequest& box) {
  if ((box.style & MB_ICONMASK) == MB_ICONWARNING) return "warning: ";
  if (box.caption.empty()) return {};
  return Utf16ToUtf8(box.caption) + ": ";
}

std::string ButtonList(const std::vector<int>& buttons, int defaultButton) {
  std::string list;
  for (int button : buttons) {
    if (!list.empty()) list += " / ";
    list += button == defaultButton ? "[" + Label(button) + "]" : Label(button);
  }
  return list;
}

bool StartsWithIgnoringCase(const std::string& label, const std::string& typed) {
  if (typed.empty() || typed.size() > label.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(label[i])) !=
        std::tolower(static_cast<unsigned char>(typed[i]))) {
      return false;
    }
  }
  return true;
}

std::string Trimmed(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

TerminalPresenter::TerminalPresenter(std::ostream& out) : out_(out) {}

TerminalPresenter::TerminalPresenter(std::ostream& out, std::istream& in) : out_(out), in_(&in) {}

int TerminalPresenter::ShowMessageBox(const MessageBoxRequest& box) {
  ++boxesShown_;
  std::vector<std::string> lines = LinesOf(box.text);
  out_ << Prefix(box) << lines.front() << '\n';
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty()) out_ << kContinuationIndent << lines[i];
    out_ << '\n';
  }
  std::vector<int> buttons = MessageBoxButtons(box.style);
  int defaultButton = DefaultMessageBoxButton(box.style);
  if (buttons.size() > 1) {
    if (in_ != nullptr) return AskForButton(buttons, defaultButton);
    out_ << kContinuationIndent << ButtonList(buttons, defaultButton) << ": answered "
         << Label(defaultButton) << '\n';
  }
  out_.flush();
  return defaultButton;
}

int TerminalPresenter::AskForButton(const std::vector<int>& buttons, int defaultButton) {
  while (true) {
    out_ << kContinuationIndent << ButtonList(buttons, defaultButton) << "? " << std::flush;
    std::string typed;
    if (!std::getline(*in_, typed)) {
      out_ << '\n';
      return defaultButton;
    }
    typed = Trimmed(typed);
    if (typed.empty()) return defaultButton;
    std::vector<int> matches;
    for (int button : buttons) {
      if (StartsWithIgnoringCase(Label(button), typed)) matches.push_back(button);
    }
    if (matches.size() == 1) return matches.front();
    out_ << kContinuationIndent << "please type one of the buttons\n";
  }
}

}  // namespace win32
