// The stock cursors and the cursor shown, which the presenter hears of.
#include <map>

#include "platform/extras/Presenter.h"
#include "platform/linux/HandleTable.h"
#include "platform/win32/Cursor.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Resources.h"

namespace {

constexpr UINT kFirstStockCursor = 32512;
constexpr UINT kLastStockCursor = 32651;

struct CursorState {
  std::map<UINT, HCURSOR> stock;
  HCURSOR shown = nullptr;
};

// The state is built on first use and not deleted, so a call made while other statics are being
// destroyed still finds it.
CursorState& Cursors() {
  static auto* state = new CursorState();
  return *state;
}

}  // namespace

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  if (instance != nullptr || !IS_INTRESOURCE(name)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
  if (id < kFirstStockCursor || id > kLastStockCursor) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto& stock = Cursors().stock;
  auto at = stock.find(id);
  if (at != stock.end()) return at->second;
  // The first request for an id takes a fresh handle value and the map keeps it, so later loads of
  // that id return an equal handle.
  auto cursor = reinterpret_cast<HCURSOR>(win32::NextHandleValue());
  stock.emplace(id, cursor);
  return cursor;
}

// The new cursor is stored before the presenter hears of it, so GetCursor called from Observe
// already answers with it. Setting the same cursor again sends no event.
HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = Cursors().shown;
  Cursors().shown = cursor;
  if (cursor != previous) {
    win32::WindowEvent event;
    event.kind = win32::WindowEventKind::kCursorChanged;
    event.cursor = cursor;
    win32::CurrentPresenter().Observe(event);
  }
  return previous;
}

HCURSOR GetCursor() { return Cursors().shown; }
