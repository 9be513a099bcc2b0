/*
 * Takes the system name first, although displayName is the member initialized first.
 */
#include "module/dialogs/CZLSActiveSessionList.h"

#include <utility>

CZLSActiveSessionList::CZLSActiveSessionList(CString system, CString display)
    : displayName(std::move(display)), systemName(std::move(system)) {
  GetLocalTime(&creationTime);
}
