#include "platform/extras/TerminalPresenter.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/TerminalText.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

constexpr const char* kContinuationIndent = "  ";

std::string Label(int button) { return Utf16ToUtf8(MessageBoxButtonLabel(button)); }

// The text's lines, with "\r\n" read as one line break and trailing breaks dropped. Box texts
// carry host text, so each line is terminal text: a tab stays, other controls show as '?'.
std::vector<std::string> LinesOf(std::u16string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != u'\n' && text[at] != u'\r') continue;
    lines.push_back(TerminalText(text.substr(start, at - start), Tabs::kKeep));
    if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
    start = at + 1;
  }
  lines.push_back(TerminalText(text.substr(start), Tabs::kKeep));
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Prefix(const MessageBoxRequest& box) {
  if ((box.style & MB_ICONMASK) == MB_ICONWARNING) return "warning: ";
  if (box.caption.empty()) return {};
  return TerminalText(box.caption) + ": ";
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

void TerminalPresenter::ScriptInput(Action action) { script_->Add(std::move(action)); }

void TerminalPresenter::SupplyWindowInput(HWND window) {
  if (window != nullptr && script_->PlayNext(window)) return;
  std::u16string title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
  if (window == nullptr || window == cancelled_) {
    throw PresenterError("the terminal cannot show the window \"" + Utf16ToUtf8(title) + "\"");
  }
  cancelled_ = window;
  out_ << "sendrel: the dialog \"" << TerminalText(title) << "\" cannot be shown on the terminal; cancelled\n";
  out_.flush();
  HeadlessDriver::PressKey(VK_ESCAPE);
}

UINT TerminalPresenter::ChooseMenuItem(const TrackedMenuRequest& request) {
  out_ << "sendrel: a menu cannot be shown on the terminal; dismissed\n";
  out_.flush();
  return 0;
}

void TerminalPresenter::ShowHelp(const HelpRequest& request) {
  out_ << "help: " << TerminalText(request.file) << " (command " << request.command << ", topic "
       << request.data << ")\n";
  out_.flush();
}

}  // namespace win32
