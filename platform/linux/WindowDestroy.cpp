// Destroying windows: owned windows first, then WM_DESTROY from the window down to its
// children, then WM_NCDESTROY from the children up to the window, each record leaving the table
// after its WM_NCDESTROY.
#include <vector>

#include "platform/linux/MessageQueue.h"
#include "platform/linux/WindowAccess.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Messages.h"

namespace {

using win32::WindowRecord;

void MarkDestroying(HWND window) {
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr) return;
  record->destroying = true;
  for (HWND child : record->children) MarkDestroying(child);
}

void NotifyParentOfDestruction(const WindowRecord& record) {
  if ((record.style & WS_CHILD) == 0 || (record.exStyle & WS_EX_NOPARENTNOTIFY) != 0) return;
  WindowRecord* parent = win32::Windows().Find(record.parent);
  if (parent == nullptr || parent->destroying) return;
  SendMessageW(record.parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, record.id),
               reinterpret_cast<LPARAM>(record.handle));
}

// Focus, activation and capture leave the windows being destroyed before they hear of it.
void MoveStateOut(const WindowRecord& record) {
  auto& table = win32::Windows();
  if (win32::IsSelfOrDescendant(record.handle, table.focus())) {
    WindowRecord* parent = table.Find(record.parent);
    SetFocus((record.style & WS_CHILD) != 0 && parent != nullptr && !parent->destroying
                 ? record.parent
                 : nullptr);
  }
  if (table.active() == record.handle) {
    WindowRecord* owner = table.Find(record.owner);
    if (owner != nullptr && !owner->destroying) {
      SetActiveWindow(record.owner);
    } else {
      table.SetActive(nullptr);
      win32::Notify(win32::WindowEventKind::kActivated, nullptr);
    }
  }
  if (win32::IsSelfOrDescendant(record.handle, table.capture())) table.SetCaptureWindow(nullptr);
}

void SendDestroy(HWND window) {
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr || record->heardDestroy) return;
  record->heardDestroy = true;
  SendMessageW(window, WM_DESTROY, 0, 0);
  record = win32::Windows().Find(window);
  if (record == nullptr) return;
  std::vector<HWND> children = record->children;
  for (HWND child : children) SendDestroy(child);
}

void SendNcDestroyAndRemove(HWND window) {
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr) return;
  std::vector<HWND> children = record->children;
  for (HWND child : children) {
    WindowRecord* childRecord = win32::Windows().Find(child);
    if (childRecord == nullptr) continue;
    // A child made while its parent heard WM_DESTROY goes the whole way itself.
    if (childRecord->destroying) {
      SendNcDestroyAndRemove(child);
    } else {
      DestroyWindow(child);
    }
  }
  record = win32::Windows().Find(window);
  if (record == nullptr) return;
  if (record->menu != nullptr) {
    DestroyMenu(record->menu);
    record->menu = nullptr;
  }
  SendMessageW(window, WM_NCDESTROY, 0, 0);
  win32::MessageQueue::Instance().DropMessagesOf(window);
  win32::Windows().Remove(window);
  win32::Notify(win32::WindowEventKind::kDestroyed, window);
}

}  // namespace

BOOL DestroyWindow(HWND window) {
  auto pinned = win32::Windows().Pin(window);
  if (pinned == nullptr) return win32::Lookup(window) != nullptr;
  // Already on its way out; a child whose parent is going but that has not heard WM_DESTROY
  // yet (its parent destroys it while hearing its own) goes the whole way now.
  if (pinned->destroying && pinned->heardDestroy) return TRUE;
  for (HWND owned : win32::Windows().OwnedBy(window)) DestroyWindow(owned);
  if (pinned->destroyed) return TRUE;

  NotifyParentOfDestruction(*pinned);
  MarkDestroying(window);
  MoveStateOut(*pinned);
  pinned->style &= ~WS_VISIBLE;
  SendDestroy(window);
  SendNcDestroyAndRemove(window);
  return TRUE;
}

BOOL IsWindow(HWND window) { return win32::Windows().Find(window) != nullptr; }
