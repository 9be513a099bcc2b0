/*
 * Collects candidate resource modules from the current, chained and application states, then
 * probes them one by one until one holds the wanted item. The chain is a shared list guarded by
 * one mutex; SearchOrder copies its handles out, and FirstHolding runs the caller's probe over
 * that copy after the lock is released.
 */
#include "platform/afx/ModuleStateChain.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/afx/ModuleState.h"
#include "platform/win32/Resources.h"

namespace {

std::mutex chainLock;

std::vector<AFX_MODULE_STATE*>& Chain() {
  static auto* chain = new std::vector<AFX_MODULE_STATE*>();  // outlives every module
  return *chain;
}

// The resource modules in search order, without repeats or nulls.
std::vector<HINSTANCE> SearchOrder() {
  std::vector<HINSTANCE> order;
  auto add = [&order](HINSTANCE module) {
    if (module != nullptr && std::find(order.begin(), order.end(), module) == order.end()) {
      order.push_back(module);
    }
  };
  add(AfxGetModuleState()->m_hCurrentResourceHandle);
  {
    std::lock_guard<std::mutex> guard(chainLock);
    // The states are read through their pointers here, so a state must stay alive until it is
    // removed from the chain.
    for (AFX_MODULE_STATE* state : Chain()) add(state->m_hCurrentResourceHandle);
  }
  add(AfxGetAppModuleState()->m_hCurrentResourceHandle);
  return order;
}

HINSTANCE FirstHolding(const std::function<bool(HINSTANCE)>& holds) {
  for (HINSTANCE module : SearchOrder()) {
    if (holds(module)) return module;
  }
  // With no match the caller still gets a handle, so the load that follows fails there in the
  // ordinary way.
  return AfxGetResourceHandle();
}

}  // namespace

void AfxAddModuleToResourceChain(AFX_MODULE_STATE* state) {
  std::lock_guard<std::mutex> guard(chainLock);
  auto& chain = Chain();
  if (std::find(chain.begin(), chain.end(), state) == chain.end()) chain.push_back(state);
}

void AfxRemoveModuleFromResourceChain(AFX_MODULE_STATE* state) {
  std::lock_guard<std::mutex> guard(chainLock);
  auto& chain = Chain();
  chain.erase(std::remove(chain.begin(), chain.end(), state), chain.end());
}

HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type) {
  return FirstHolding([&](HINSTANCE module) { return FindResourceW(module, name, type) != nullptr; });
}

HINSTANCE AfxFindStringResourceHandle(UINT id) {
  return FirstHolding([id](HINSTANCE module) {
    LPCWSTR text = nullptr;
    // With a buffer size of 0, LoadStringW stores a pointer to the resource text in `text` and
    // returns its length, so nothing is copied. An empty string gives 0 and counts as not held.
    return LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0) > 0;
  });
}

int AfxLoadString(UINT id, LPTSTR buffer, UINT bufferMax) {
  return LoadStringW(AfxFindStringResourceHandle(id), id, buffer, static_cast<int>(bufferMax));
}
