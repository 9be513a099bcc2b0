// Walking the window family: parent, owner, siblings in z-order, descendants.
#include <algorithm>
#include <vector>

#include "platform/linux/WindowAccess.h"
#include "platform/win32/LastError.h"

namespace {

using win32::WindowRecord;

// The sibling list runs top first, so GW_HWNDNEXT steps down the z-order and GW_HWNDPREV steps up.
// With siblings A, B, C, the next of B is C and the previous of A is null: the ends do not wrap
// around.
HWND Sibling(const WindowRecord& record, UINT relation) {
  const auto& siblings = win32::Windows().SiblingsOf(record);
  if (siblings.empty()) return nullptr;
  if (relation == GW_HWNDFIRST) return siblings.front();
  if (relation == GW_HWNDLAST) return siblings.back();
  auto at = std::find(siblings.begin(), siblings.end(), record.handle);
  if (at == siblings.end()) return nullptr;
  if (relation == GW_HWNDNEXT) return std::next(at) == siblings.end() ? nullptr : *std::next(at);
  return at == siblings.begin() ? nullptr : *std::prev(at);
}

// Goes depth first, putting each child before its own descendants and siblings in z-order:
// children A and B, with A1 inside A, give A, A1, B.
void CollectDescendants(const WindowRecord& record, std::vector<HWND>& into) {
  for (HWND child : record.children) {
    into.push_back(child);
    if (WindowRecord* childRecord = win32::Windows().Find(child)) CollectDescendants(*childRecord, into);
  }
}

}  // namespace

HWND GetParent(HWND window) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return nullptr;
  // WS_CHILD is tested first, because the parent and the owner are separate fields and only the
  // style tells which applies. A top-level window without WS_POPUP reports null even if it has an
  // owner.
  if ((record->style & WS_CHILD) != 0) return record->parent;
  return (record->style & WS_POPUP) != 0 ? record->owner : nullptr;
}

HWND GetWindow(HWND window, UINT relation) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV: return Sibling(*record, relation);
    case GW_OWNER: return (record->style & WS_CHILD) != 0 ? nullptr : record->owner;
    case GW_CHILD: return record->children.empty() ? nullptr : record->children.front();
    case GW_ENABLEDPOPUP: return nullptr;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HWND GetAncestor(HWND window, UINT relation) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr) return nullptr;
  switch (relation) {
    case GA_PARENT: return (record->style & WS_CHILD) != 0 ? record->parent : nullptr;
    case GA_ROOT: return win32::RootOf(window);
    case GA_ROOTOWNER: {
      HWND root = win32::RootOf(window);
      // Alternates between climbing to the root and jumping to that root's owner, until a root has
      // no owner. A button in a dialog owned by the main window gives first the dialog, then the
      // main window.
      while (WindowRecord* rootRecord = win32::Windows().Find(root)) {
        if (rootRecord->owner == nullptr) break;
        root = win32::RootOf(rootRecord->owner);
      }
      return root;
    }
    default: return nullptr;
  }
}

BOOL IsChild(HWND parent, HWND window) {
  return window != parent && win32::IsSelfOrDescendant(parent, window) ? TRUE : FALSE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam) {
  WindowRecord* record = win32::Lookup(parent);
  if (record == nullptr || callback == nullptr) return FALSE;
  std::vector<HWND> descendants;
  // The handles are gathered before the first callback, since a callback may create or destroy
  // windows and so change the child lists being walked. Windows created meanwhile are not visited,
  // and the check in the loop skips those already gone.
  CollectDescendants(*record, descendants);
  for (HWND child : descendants) {
    if (!IsWindow(child)) continue;
    // A callback returning FALSE ends the walk, but the result is still TRUE.
    if (!callback(child, lParam)) break;
  }
  return TRUE;
}
