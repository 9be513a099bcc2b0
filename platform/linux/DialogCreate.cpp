// Building dialogs from their templates, and running them modally.
#include <algorithm>
#include <optional>

#include "platform/linux/DialogCreate.h"
#include "platform/linux/DialogState.h"
#include "platform/linux/DialogTemplate.h"
#include "platform/linux/ModalLoop.h"
#include "platform/linux/TemplateResource.h"
#include "platform/linux/WindowAccess.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Resources.h"

namespace {

using win32::DialogItemTemplate;
using win32::DialogTemplate;

// The base units of a dialog with a font (MS Shell Dlg at 8 points, 96 dpi) and without.
constexpr int kFontBaseX = 6;
constexpr int kFontBaseY = 13;
constexpr int kSystemBaseX = 8;
constexpr int kSystemBaseY = 16;
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
// A template in memory comes without a size (CreateDialogIndirectParamW): it is read as far as
// it says, as Windows reads it, and this bound only stops a broken one from reading on.
constexpr std::size_t kMaxIndirectTemplateBytes = 1 << 20;

// Computes value * numerator / denominator, rounded to nearest with halves away from zero; the
// denominator must be positive. Scaled(7, 6, 4) is 10.5 and gives 11, and Scaled(-7, 6, 4) gives
// -11. The product is formed in long long so that it cannot overflow an int.
int Scaled(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// A horizontal dialog unit is a quarter of x and a vertical one an eighth of y. With 6 and 13, a
// button of 50 by 14 units becomes 75 by 23 pixels.
struct BaseUnits {
  int x;
  int y;
  RECT ToPixels(short left, short top, short width, short height) const {
    int pixelLeft = Scaled(left, x, 4);
    int pixelTop = Scaled(top, y, 8);
    // Width and height are scaled on their own and then added to the scaled corner, so controls of
    // equal size in the template have equal pixel sizes wherever they stand.
    return RECT{pixelLeft, pixelTop, pixelLeft + Scaled(width, x, 4), pixelTop + Scaled(height, y, 8)};
  }
};

// The result may point into the name's own text, so the name must outlive its use. An ordinal wins
// over text, and a name with neither gives null.
LPCWSTR NameOf(const win32::ResourceName& name) {
  if (name.ordinal) return MAKEINTRESOURCEW(*name.ordinal);
  return name.text.empty() ? nullptr : name.text.c_str();
}

HFONT MakeTemplateFont(const win32::DialogFont& dialogFont) {
  LOGFONTW font{};
  // A negative height asks for the character height without internal leading. At 96 dpi, 8 points
  // are 10.67 pixels, so the height is -11.
  font.lfHeight = -Scaled(dialogFont.pointSize, kScreenDpi, kPointsPerInch);
  font.lfWeight = dialogFont.weight != 0 ? dialogFont.weight : FW_NORMAL;
  font.lfItalic = dialogFont.italic;
  font.lfCharSet = dialogFont.charset != 0 ? dialogFont.charset : DEFAULT_CHARSET;
  // The face name is cut to leave room for the terminator, which the zeroed structure already
  // holds.
  std::size_t length = std::min<std::size_t>(dialogFont.typeface.size(), LF_FACESIZE - 1);
  std::copy_n(dialogFont.typeface.begin(), length, font.lfFaceName);
  return CreateFontIndirectW(&font);
}

// The dialog's window rectangle: the template gives the client area, relative to the owner's
// client area unless DS_ABSALIGN, centred over the owner with DS_CENTER.
RECT DialogRect(const DialogTemplate& dialog, const BaseUnits& units, HWND parent, DWORD style) {
  RECT rect = units.ToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy);
  // The rectangle grows outward around the client area, so its left and top may become negative
  // even for a dialog at 0, 0.
  AdjustWindowRectEx(&rect, style, !dialog.menu.IsNone(), dialog.exStyle);
  if ((style & WS_CHILD) != 0 || (dialog.style & DS_ABSALIGN) != 0 || parent == nullptr) return rect;
  POINT origin{0, 0};
  ClientToScreen(parent, &origin);
  if ((dialog.style & DS_CENTER) != 0) {
    RECT owner{};
    GetWindowRect(parent, &owner);
    // The rectangle's own left and top are subtracted because the return adds them back. With an
    // owner from 100 to 500 and a rectangle from -3 to 197, origin.x is 100 + 100 + 3 = 203, and
    // the dialog spans 200 to 400, centred on 300 like its owner.
    origin.x = owner.left + ((owner.right - owner.left) - (rect.right - rect.left)) / 2 - rect.left;
    origin.y = owner.top + ((owner.bottom - owner.top) - (rect.bottom - rect.top)) / 2 - rect.top;
  }
  return RECT{rect.left + origin.x, rect.top + origin.y, rect.right + origin.x, rect.bottom + origin.y};
}

HWND CreateItem(HWND dialog, HINSTANCE instance, const DialogItemTemplate& item, const BaseUnits& units) {
  // The string must stay alive until the window is created, as the class argument may point into
  // it. A class with an ordinal but no known name is passed on by its ordinal.
  std::u16string className = win32::DialogItemClassName(item.windowClass);
  LPCWSTR classArgument = className.empty() && item.windowClass.ordinal
                              ? MAKEINTRESOURCEW(*item.windowClass.ordinal)
                              : className.c_str();
  RECT rect = units.ToPixels(item.x, item.y, item.cx, item.cy);
  // A title given as an ordinal names a resource, not text, so the control starts with an empty
  // title; for an icon control the icon is set below.
  LPCWSTR title = item.title.ordinal ? u"" : item.title.text.c_str();
  LPVOID creationData = item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data());
  HWND control = CreateWindowExW(item.exStyle | WS_EX_NOPARENTNOTIFY, classArgument, title,
                                 item.style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                                 rect.bottom - rect.top, dialog,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance,
                                 creationData);
  if (control == nullptr) return nullptr;
  if (item.helpId != 0) SetWindowContextHelpId(control, item.helpId);
  // The class is tested too, because the same style bits mean something else to other control
  // classes.
  if (item.title.ordinal && (item.style & SS_TYPEMASK) == SS_ICON && className == u"Static") {
    SendMessageW(control, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(instance, MAKEINTRESOURCEW(*item.title.ordinal))), 0);
  }
  return control;
}

bool CreateItems(HWND dialog, HINSTANCE instance, const DialogTemplate& dialogTemplate,
                 const BaseUnits& units, HFONT font) {
  for (const DialogItemTemplate& item : dialogTemplate.items) {
    HWND control = CreateItem(dialog, instance, item, units);
    // Creating a control sends messages whose handlers may destroy the dialog. This is checked
    // before DS_NOFAILCREATE, which forgives a failed control but not a lost dialog.
    if (!IsWindow(dialog)) return false;
    if (control == nullptr) {
      if ((dialogTemplate.style & DS_NOFAILCREATE) != 0) continue;
      return false;
    }
    if (font != nullptr) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    win32::DialogState* state = win32::DialogStateOf(dialog);
    // The first default push button in template order supplies the default id. The style bits
    // alone do not prove it, since other classes use them differently, so the control itself is
    // asked as well.
    if (state != nullptr && state->defaultId == 0 && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
        (win32::DialogCodeOf(control) & DLGC_DEFPUSHBUTTON) != 0) {
      state->defaultId = static_cast<int>(item.id);
    }
  }
  return true;
}

HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND parent,
                              DLGPROC dialogProc, LPARAM initParam) {
  // The window is created hidden, so it does not appear before its controls exist and
  // WM_INITDIALOG has run. CreateModeless looks at the template's own WS_VISIBLE afterwards.
  DWORD style = dialogTemplate.style & ~WS_VISIBLE;
  if ((style & DS_CONTROL) != 0) style = (style & ~WS_POPUP) | WS_CHILD;
  BaseUnits units = dialogTemplate.font ? BaseUnits{kFontBaseX, kFontBaseY} : BaseUnits{kSystemBaseX, kSystemBaseY};
  RECT rect = DialogRect(dialogTemplate, units, parent, style);
  // A menu is loaded only for a dialog that is not a child, because for a child window the menu
  // argument of CreateWindowExW holds the control id.
  HMENU menu = (style & WS_CHILD) == 0 && !dialogTemplate.menu.IsNone()
                   ? LoadMenuW(instance, NameOf(dialogTemplate.menu))
                   : nullptr;
  LPCWSTR className = dialogTemplate.windowClass.IsNone() ? WC_DIALOG : NameOf(dialogTemplate.windowClass);
  // A DS_CONTROL dialog sits in another one, whose Tab and mnemonics reach into it.
  DWORD exStyle = dialogTemplate.exStyle | ((style & DS_CONTROL) != 0 ? WS_EX_CONTROLPARENT : 0u);
  HWND dialog = CreateWindowExW(exStyle, className, dialogTemplate.title.c_str(), style,
                                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                parent, menu, instance, nullptr);
  if (dialog == nullptr) {
    // A window that was not created has not taken over the menu, so it is freed here.
    if (menu != nullptr) DestroyMenu(menu);
    return nullptr;
  }
  // The procedure is set only now, so it hears nothing of the window's creation; WM_SETFONT, when
  // the template has a font, and WM_INITDIALOG come after this.
  SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(dialogProc));
  if (dialogTemplate.helpId != 0) SetWindowContextHelpId(dialog, dialogTemplate.helpId);
  // This is null when the template names a window class whose procedure does not pass WM_NCCREATE
  // to DefDlgProcW. The code below then works without a DialogState.
  win32::DialogState* state = win32::DialogStateOf(dialog);
  HFONT font = dialogTemplate.font ? MakeTemplateFont(*dialogTemplate.font) : nullptr;
  if (state != nullptr) {
    state->ownedFont = font;
    state->baseUnitX = units.x;
    state->baseUnitY = units.y;
  }
  // The dialog gets its font before any control exists; CreateItems then gives the same font to
  // each control it makes.
  if (font != nullptr) SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (!CreateItems(dialog, instance, dialogTemplate, units, font)) {
    // Destroying a dialog that has a DialogState also deletes its font, through ownedFont on
    // WM_NCDESTROY. Only a font without such an owner is deleted here. The state may already be
    // gone by then, so its pointer is compared with null and not followed.
    if (IsWindow(dialog)) DestroyWindow(dialog);
    if (state == nullptr && font != nullptr) DeleteObject(font);
    return nullptr;
  }
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  LRESULT focusFirst = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
  // The dialog procedure may have destroyed the dialog during WM_INITDIALOG, and the handle must
  // then not be returned.
  if (!IsWindow(dialog)) return nullptr;
  if (focusFirst != FALSE && first != nullptr) win32::DialogSetFocus(dialog, first);
  return dialog;
}

std::optional<DialogTemplate> ReadInMemory(LPCDLGTEMPLATEW dialogTemplate) {
  if (dialogTemplate == nullptr) return std::nullopt;
  // Windows reads a template in memory as far as it says; the cap only stops a broken one.
  std::span<const BYTE> bytes(reinterpret_cast<const BYTE*>(dialogTemplate), kMaxIndirectTemplateBytes);
  return win32::ReadDialogTemplate(bytes);
}

std::optional<DialogTemplate> ReadResource(HINSTANCE instance, LPCWSTR name) {
  auto bytes = win32::DialogTemplateBytes(instance, name);
  if (!bytes) return std::nullopt;
  auto parsed = win32::ReadDialogTemplate(*bytes);
  // Only a template that was found but could not be parsed sets this error. When the bytes are not
  // found, the last error is left as the lookup left it.
  if (!parsed) SetLastError(ERROR_INVALID_PARAMETER);
  return parsed;
}

HWND CreateModeless(HINSTANCE instance, const std::optional<DialogTemplate>& dialogTemplate,
                    HWND parent, DLGPROC dialogProc, LPARAM initParam) {
  if (!dialogTemplate) return nullptr;
  HWND dialog = CreateDialogFromTemplate(instance, *dialogTemplate, parent, dialogProc, initParam);
  // A template without WS_VISIBLE gives a dialog that stays hidden until its creator shows it.
  if (dialog != nullptr && (dialogTemplate->style & WS_VISIBLE) != 0) ShowWindow(dialog, SW_SHOWNORMAL);
  return dialog;
}

// The result is 0 for a parent that is not a window and -1 when the template is absent or the
// dialog cannot be created; otherwise it comes from the modal loop. The parent is tested first, so
// a bad parent gives 0 even when the template is missing too.
INT_PTR RunModal(HINSTANCE instance, const std::optional<DialogTemplate>& dialogTemplate, HWND parent,
                 DLGPROC dialogProc, LPARAM initParam) {
  if (parent != nullptr && !IsWindow(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (!dialogTemplate) return -1;
  // The dialog is created for, and placed against, the window RootOf gives rather than the parent
  // passed in.
  HWND owner = win32::RootOf(parent);
  // The focus is read before creation, since building the dialog may move it to one of the
  // controls.
  HWND focusBefore = GetFocus();
  win32::ScopedWindow dialog(CreateDialogFromTemplate(instance, *dialogTemplate, owner, dialogProc, initParam));
  if (dialog == nullptr) return -1;
  return win32::RunModalLoop(dialog.get(), owner, focusBefore);
}

}  // namespace

std::optional<DialogTemplate> win32::ReadDialogTemplateInMemory(LPCDLGTEMPLATEW dialogTemplate) {
  return ReadInMemory(dialogTemplate);
}

std::optional<DialogTemplate> win32::ReadDialogTemplateResource(HINSTANCE instance, LPCWSTR name) {
  return ReadResource(instance, name);
}

HWND win32::CreateDialogFromReadTemplate(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND parent,
                                         DLGPROC dialogProc, LPARAM initParam) {
  // The dialog comes back hidden even when its template has WS_VISIBLE, so the caller has to show
  // it.
  return ::CreateDialogFromTemplate(instance, dialogTemplate, parent, dialogProc, initParam);
}

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC dialogProc, LPARAM initParam) {
  return CreateModeless(instance, ReadInMemory(dialogTemplate), parent, dialogProc, initParam);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC dialogProc,
                        LPARAM initParam) {
  return CreateModeless(instance, ReadResource(instance, templateName), parent, dialogProc, initParam);
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC dialogProc, LPARAM initParam) {
  return RunModal(instance, ReadInMemory(dialogTemplate), parent, dialogProc, initParam);
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC dialogProc,
                        LPARAM initParam) {
  return RunModal(instance, ReadResource(instance, templateName), parent, dialogProc, initParam);
}

// Records the result, tells the modal loop and hides the window, but does not destroy it. The
// result is stored in the dialog's state first, so an end called from WM_INITDIALOG, before
// RunModal reaches its loop, is already on record. An unknown handle gives FALSE and changes
// nothing.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  if (win32::Lookup(dialog) == nullptr) return FALSE;
  if (win32::DialogState* state = win32::DialogStateOf(dialog)) {
    state->ended = true;
    state->result = result;
  }
  win32::EndModalLoop(dialog, result);
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}
