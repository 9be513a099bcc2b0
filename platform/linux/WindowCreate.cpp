// Window classes and the creation of windows.
#include <algorithm>
#include <memory>

#include "platform/linux/MessageQueue.h"
#include "platform/linux/WindowAccess.h"
#include "platform/linux/WindowClasses.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Messages.h"

namespace {

using win32::WindowRecord;

// Where a top-level window goes when the caller leaves it to the system.
constexpr int kDefaultX = 40;
constexpr int kDefaultY = 40;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

bool IsChildStyle(DWORD style) { return (style & WS_CHILD) != 0; }

// A default x decides y as well, and a default width decides the height; the values passed with
// them are ignored. A top-level window with both defaults gets the rectangle 40, 40, 680, 520, a
// child an empty one at 0, 0.
void PlaceWindow(WindowRecord& record, int x, int y, int width, int height) {
  bool topLevel = !IsChildStyle(record.style);
  if (x == CW_USEDEFAULT) {
    x = topLevel ? kDefaultX : 0;
    y = topLevel ? kDefaultY : 0;
  }
  if (width == CW_USEDEFAULT) {
    width = topLevel ? kDefaultWidth : 0;
    height = topLevel ? kDefaultHeight : 0;
  }
  // A negative size counts as 0, so the rectangle is never inverted by it: x 10 with width -5
  // gives left and right 10.
  record.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

// The record of the new window before its procedure has seen any message.
std::unique_ptr<WindowRecord> NewRecord(std::shared_ptr<const win32::WindowClass> windowClass,
                                        DWORD exStyle, DWORD style, HWND parent, HMENU menu,
                                        HINSTANCE instance) {
  auto record = std::make_unique<WindowRecord>();
  // The class's fields are read before the pointer is moved into the record, which leaves the
  // parameter null.
  record->procedure = windowClass->procedure;
  record->extra.assign(static_cast<std::size_t>(windowClass->windowExtra), 0);
  record->smallIcon = windowClass->smallIcon;
  record->bigIcon = windowClass->icon;
  record->windowClass = std::move(windowClass);
  record->style = style & ~WS_VISIBLE;  // shown once WM_CREATE succeeded
  record->exStyle = exStyle;
  record->instance = instance;
  if (IsChildStyle(style)) {
    record->parent = parent;
    record->id = static_cast<LONG_PTR>(reinterpret_cast<UINT_PTR>(menu));
  } else {
    // An owner is a top-level window: when the caller passes a child as parent, the window above
    // that child becomes the owner.
    record->owner = win32::RootOf(parent);
    // DestroyWindow later destroys the menu stored here along with the window, so a handle that is
    // no menu is stored as null.
    record->menu = IsMenu(menu) ? menu : nullptr;
  }
  return record;
}

// Removes a window that refused WM_NCCREATE. It hears WM_NCDESTROY but no WM_DESTROY, as it never
// heard WM_CREATE.
void DestroyUnborn(HWND window) {
  SendMessageW(window, WM_NCDESTROY, 0, 0);
  win32::MessageQueue::Instance().DropMessagesOf(window);
  win32::Windows().Remove(window);
}

void NotifyParentOfCreation(HWND window) {
  // Looked up afresh, because the window may have destroyed itself while handling the size and
  // move messages.
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr || !IsChildStyle(record->style) ||
      (record->exStyle & WS_EX_NOPARENTNOTIFY) != 0) {
    return;
  }
  // The event is in the low word and the id in the high one, so only the id's low 16 bits arrive:
  // id 5 gives 0x00050001.
  SendMessageW(record->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, record->id),
               reinterpret_cast<LPARAM>(window));
}

void SendInitialSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  SendMessageW(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  // The record is fetched only now, since handling WM_SIZE may destroy the window and a pointer
  // taken earlier would dangle.
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr) return;
  SendMessageW(window, WM_MOVE, 0, MAKELPARAM(record->rect.left, record->rect.top));
}

}  // namespace

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass) {
  if (windowClass == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return win32::WindowClasses::Instance().Register(*windowClass);
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance) {
  auto& classes = win32::WindowClasses::Instance();
  auto found = classes.Find(className, instance);
  // Find also returns global and system classes, so the instance is compared again: a program can
  // remove only a class it registered itself.
  if (found == nullptr || found->system || found->instance != instance) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // Any window of the class blocks the removal, so its windows must be destroyed first.
  if (win32::Windows().AnyOfClass(found.get())) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  return classes.Remove(found) ? TRUE : FALSE;
}

BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, LPWNDCLASSEXW windowClass) {
  if (windowClass == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto found = win32::WindowClasses::Instance().Find(className, instance);
  if (found == nullptr) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  windowClass->style = found->style;
  windowClass->lpfnWndProc = found->procedure;
  windowClass->cbClsExtra = found->classExtra;
  windowClass->cbWndExtra = found->windowExtra;
  windowClass->hInstance = found->instance;
  windowClass->hIcon = found->icon;
  windowClass->hCursor = found->cursor;
  windowClass->hbrBackground = found->background;
  windowClass->lpszMenuName = found->menuName;
  // For an atom the name points into the class itself and is valid only while that class lives;
  // otherwise the caller gets back its own pointer.
  windowClass->lpszClassName = IS_INTRESOURCE(className) ? found->name.c_str() : className;
  windowClass->hIconSm = found->smallIcon;
  return TRUE;
}

int GetClassNameW(HWND window, LPWSTR className, int maxCount) {
  WindowRecord* record = win32::Lookup(window);
  return record != nullptr ? win32::CopyText(record->windowClass->name, className, maxCount) : 0;
}

// Builds the record, puts it in the table, then sends WM_NCCREATE, WM_CREATE, the first size and
// move, the parent's notice and the show, in that order. Each message can run code that destroys
// the window, so the handle is tested again before it is relied on.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID parameter) {
  auto windowClass = win32::WindowClasses::Instance().Find(className, instance);
  if (windowClass == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  if (IsChildStyle(style) && parent == nullptr) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }
  // Lookup has already set the last error when it returns null.
  if (parent != nullptr && win32::Lookup(parent) == nullptr) return nullptr;

  auto record = NewRecord(windowClass, exStyle, style, parent, menu, instance);
  PlaceWindow(*record, x, y, width, height);
  // The window enters the table before its first message, so its procedure can already use the
  // handle.
  HWND window = win32::Windows().Add(std::move(record)).handle;

  // The fields go by position, with height before width and y before x. They hold the caller's own
  // values, CW_USEDEFAULT included, because PlaceWindow changed only its copies.
  CREATESTRUCTW create{parameter, instance, menu, parent, height, width, y, x,
                       static_cast<LONG>(style), windowName,
                       IS_INTRESOURCE(className) ? windowClass->name.c_str() : className, exStyle};
  if (SendMessageW(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == FALSE) {
    // The procedure may have destroyed the window itself before it returned FALSE.
    if (IsWindow(window)) DestroyUnborn(window);
    return nullptr;
  }
  if (!IsWindow(window)) return nullptr;
  // Only -1 refuses creation. By now the window has heard WM_CREATE, so it goes through the full
  // DestroyWindow, with WM_DESTROY.
  if (SendMessageW(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  if (!IsWindow(window)) return nullptr;
  win32::Notify(win32::WindowEventKind::kCreated, window);
  SendInitialSize(window);
  NotifyParentOfCreation(window);
  // The caller's style is tested, because NewRecord cleared WS_VISIBLE in the record.
  if ((style & WS_VISIBLE) != 0 && IsWindow(window)) ShowWindow(window, SW_SHOW);
  // The last messages may have ended the window too; the caller then gets null instead of a dead
  // handle.
  return IsWindow(window) ? window : nullptr;
}
