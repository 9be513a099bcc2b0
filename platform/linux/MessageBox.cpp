// MessageBoxW: a dialog like any other ("#32770" with an icon, the text and a row of buttons
// whose ids are the results), run by the one modal loop. The presenter sees the box's request
// along with the window and answers by pressing one of its buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/extras/MessageBoxButtons.h"
#include "platform/linux/DialogTemplateWriter.h"
#include "platform/linux/ModalLoop.h"
#include "platform/linux/WindowAccess.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/LastError.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Messages.h"

namespace {

// The ids Windows gives a box's icon and text.
constexpr WORD kIconId = 20;
constexpr WORD kTextId = 0xFFFF;
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;

// The box's layout in dialog units.
constexpr short kMargin = 7;
constexpr short kIconSize = 21;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr short kButtonGap = 4;
// Text is measured by estimate, 4 units a character and 8 a line, so the widest text, 280 units,
// holds 70 characters a row.
constexpr short kCharacterWidth = 4;
constexpr short kLineHeight = 8;
constexpr short kMaxTextWidth = 280;

// What the box's procedure needs while it runs. It lives on MessageBoxW's stack and the box keeps
// just its address, so it must outlast the window. `buttons` holds the ids that end the box,
// without Help.
struct BoxContext {
  const win32::MessageBoxRequest* request;
  std::vector<int> buttons;
  int defaultButton;
};

// Splits at line feeds and drops a carriage return before each: "a\r\nb" gives "a" and "b", and an
// empty text gives one empty line. The views point into `text`, which must outlive them.
std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    // The position one past the end closes the last line, which has no line feed of its own.
    if (at == text.size() || text[at] == u'\n') {
      std::u16string_view line = text.substr(start, at - start);
      if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
      lines.push_back(line);
      start = at + 1;
    }
  }
  return lines;
}

short TextWidth(const std::vector<std::u16string_view>& lines) {
  std::size_t longest = 0;
  for (auto line : lines) longest = std::max(longest, line.size());
  return static_cast<short>(std::min<std::size_t>(longest * kCharacterWidth, kMaxTextWidth));
}

short TextHeight(const std::vector<std::u16string_view>& lines, short width) {
  std::size_t rows = 0;
  std::size_t perRow = std::max<std::size_t>(static_cast<std::size_t>(width / kCharacterWidth), 1);
  // Rounds up, with at least one row for an empty line: 100 characters at 70 a row take 2 rows, 16
  // units high.
  for (auto line : lines) rows += std::max<std::size_t>((line.size() + perRow - 1) / perRow, 1);
  return static_cast<short>(std::min<std::size_t>(rows * kLineHeight, 400));
}

// Works out the layout from the text and writes the dialog template. For "Done" with an icon and
// OK alone, the text starts at 7 + 21 + 7 = 35 and is 16 wide; 35 + 16 + 7 = 58 is less than the
// 64 the button needs with its margins, so the box is 64 wide. The buttons start at 7 + 21 + 7 =
// 35 and the height is 56.
win32::DialogTemplateWriter BoxTemplate(const win32::MessageBoxRequest& box, const std::vector<int>& buttons,
                                        int defaultButton) {
  bool icon = (box.style & MB_ICONMASK) != 0;
  auto lines = Lines(box.text);
  short textLeft = static_cast<short>(kMargin + (icon ? kIconSize + kMargin : 0));
  short textWidth = TextWidth(lines);
  // At least as tall as the icon, so the buttons, placed from this height, stay below it.
  short textHeight = std::max<short>(TextHeight(lines, std::max<short>(textWidth, kCharacterWidth)), icon ? kIconSize : kLineHeight);
  auto buttonCount = static_cast<short>(buttons.size());
  short buttonsWidth = static_cast<short>(buttonCount * kButtonWidth + (buttonCount - 1) * kButtonGap);
  short width = std::max<short>(static_cast<short>(textLeft + textWidth + kMargin), static_cast<short>(buttonsWidth + 2 * kMargin));
  short buttonsTop = static_cast<short>(kMargin + textHeight + kMargin);
  short height = static_cast<short>(buttonsTop + kButtonHeight + kMargin);

  DWORD exStyle = WS_EX_DLGMODALFRAME | ((box.style & MB_TOPMOST) != 0 ? WS_EX_TOPMOST : 0u);
  win32::DialogTemplateWriter writer(
      {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, exStyle, 0, 0, width, height,
       box.caption},
      false);
  if (icon) {
    writer.Add({SS_ICON | WS_VISIBLE, 0, kMargin, kMargin, kIconSize, kIconSize, kIconId, {}, kStaticClass, u""});
  }
  // SS_NOPREFIX shows an ampersand in the text as it is instead of underlining the next character.
  writer.Add({SS_LEFT | SS_NOPREFIX | WS_VISIBLE | WS_GROUP, 0, textLeft, kMargin, textWidth, textHeight, kTextId, {},
              kStaticClass, box.text});
  short left = static_cast<short>((width - buttonsWidth) / 2);
  for (std::size_t at = 0; at < buttons.size(); ++at) {
    int button = buttons[at];
    // The first button starts a new group, which sets the row of buttons apart from the text
    // before it.
    DWORD style = WS_VISIBLE | WS_TABSTOP | (at == 0 ? WS_GROUP : 0u) |
                  (button == defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    writer.Add({style, 0, left, buttonsTop, kButtonWidth, kButtonHeight, static_cast<DWORD>(button), {}, kButtonClass,
                win32::MessageBoxButtonLabel(button)});
    left = static_cast<short>(left + kButtonWidth + kButtonGap);
  }
  return writer;
}

void SendHelpToOwner(HWND box, HWND owner) {
  if (owner == nullptr) return;
  HELPINFO help{};
  help.cbSize = sizeof(HELPINFO);
  help.iContextType = HELPINFO_WINDOW;
  help.hItemHandle = box;
  help.dwContextId = GetWindowContextHelpId(box);
  GetCursorPos(&help.MousePos);
  // Sent, not posted, because `help` lives on this stack and must still exist while the owner
  // reads it.
  SendMessageW(owner, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
}

// Escape closes a box only through its Cancel button, or a box with OK alone.
int EscapeAnswer(const BoxContext& context) {
  auto& buttons = context.buttons;
  // The 0 returned when neither rule fits is no button's id, so a Yes and No box stays open on
  // Escape.
  if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end()) return IDCANCEL;
  return buttons.size() == 1 && buttons.front() == IDOK ? IDOK : 0;
}

INT_PTR CALLBACK MessageBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG stores the pointer, so the cases that can come earlier test it first.
  auto* context = reinterpret_cast<BoxContext*>(GetWindowLongPtrW(box, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      context = reinterpret_cast<BoxContext*>(lParam);
      SetWindowLongPtrW(box, DWLP_USER, lParam);
      if ((context->request->style & MB_NOFOCUS) == 0) {
        SendMessageW(box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(box, context->defaultButton)), TRUE);
      }
      // FALSE tells the dialog code that the focus has been dealt with here, so it does not move
      // it to the first control.
      return FALSE;
    }
    case WM_COMMAND: {
      if (context == nullptr) return FALSE;
      int id = LOWORD(wParam);
      if (id == IDHELP) {
        SendHelpToOwner(box, context->request->owner);
        return TRUE;
      }
      // IDCANCEL can come without a Cancel button in the box, and is then turned into the answer
      // Escape stands for.
      if (id == IDCANCEL && GetDlgItem(box, IDCANCEL) == nullptr) id = EscapeAnswer(*context);
      auto& buttons = context->buttons;
      // An id outside the answers, 0 included, leaves the box open.
      if (std::find(buttons.begin(), buttons.end(), id) != buttons.end()) EndDialog(box, id);
      return TRUE;
    }
    case WM_HELP:
      if (context != nullptr) SendHelpToOwner(box, context->request->owner);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

// Returns the id of the button that ended the box, or 0 when the style, the owner or the creation
// of the window fails.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  std::vector<int> buttons = win32::MessageBoxButtons(type);
  if (buttons.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (owner != nullptr && !IsWindow(owner)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  win32::MessageBoxRequest request;
  request.owner = owner;
  request.text = text != nullptr ? text : u"";
  request.caption = caption != nullptr ? caption : u"Error";
  request.style = type;
  BoxContext context{&request, buttons, win32::DefaultMessageBoxButton(type)};
  // Help is shown as a button but kept out of the context's answers, since pressing it must not
  // end the box.
  std::vector<int> shown = buttons;
  if ((type & MB_HELP) != 0) shown.push_back(IDHELP);
  win32::DialogTemplateWriter boxTemplate = BoxTemplate(request, shown, context.defaultButton);

  // Read before the box exists, because creating it moves the focus.
  HWND focusBefore = GetFocus();
  // The box belongs to the owner's top-level window, while the request keeps the window the caller
  // gave, which is where help messages go.
  HWND ownerRoot = win32::RootOf(owner);
  // Declared after the context and the request, so the window is destroyed before the data its
  // procedure points to.
  win32::ScopedWindow box(CreateDialogIndirectParamW(nullptr, boxTemplate.get(), ownerRoot, MessageBoxProcedure,
                                                     reinterpret_cast<LPARAM>(&context)));
  if (box == nullptr) return 0;
  return static_cast<int>(win32::RunModalLoop(box.get(), ownerRoot, focusBefore, &request));
}
