// Module state: the thread's current state, the scoped switch that restores it on every exit,
// a module's own state as its exports see it, lock counts, and the resource chain.
#include <stdexcept>
#include <thread>

#include "platform/afx/CString.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateChain.h"
#include "platform/extras/TextEdges.h"
#include "tests/platform/modules/ProbeFixture.h"

namespace {

TEST(ModuleStateTest, ProcessStateIsCurrentUntilAThreadSwitches) {
  AFX_MODULE_STATE* process = AfxGetAppModuleState();
  EXPECT_EQ(AfxGetModuleState(), process);
  EXPECT_FALSE(process->m_bDLL);
  EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleW(nullptr));

  AFX_MODULE_STATE module(TRUE);
  // Each switch returns the state it replaced, which is what a caller needs to restore it.
  EXPECT_EQ(AfxSetModuleState(&module), process);
  EXPECT_EQ(AfxGetModuleState(), &module);
  AFX_MODULE_STATE* seenElsewhere = nullptr;
  // The current state belongs to a thread: a new one starts with the process state, whatever this
  // one has switched to. The join also makes seenElsewhere ready to read.
  std::thread([&] { seenElsewhere = AfxGetModuleState(); }).join();
  EXPECT_EQ(seenElsewhere, process);

  // Null goes back to the process state and must come before module, a local, is destroyed.
  EXPECT_EQ(AfxSetModuleState(nullptr), &module);
  EXPECT_EQ(AfxGetModuleState(), process);
}

TEST(ModuleStateTest, ScopedSwitchRestoresOnEveryExit) {
  AFX_MODULE_STATE outer(TRUE);
  AFX_MODULE_STATE inner(TRUE);
  // This guard stays in place to the end of the test, so outer is what the inner scopes must
  // return to.
  AFX_MAINTAIN_STATE2 outerScope(&outer);
  try {
    // The macro declares a guard object, so the switch lasts until the try block is left.
    AFX_MANAGE_STATE(&inner);
    EXPECT_EQ(AfxGetModuleState(), &inner);
    {
      AFX_MAINTAIN_STATE2 nested(&outer);
      EXPECT_EQ(AfxGetModuleState(), &outer);
    }
    EXPECT_EQ(AfxGetModuleState(), &inner);
    // Unwinding destroys the guard before the handler runs, so outer is current again after the
    // catch.
    throw std::runtime_error("leaving the scope by an exception");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(AfxGetModuleState(), &outer);
}

TEST(ModuleStateTest, ResourceHandleAndLocksBelongToTheCurrentState) {
  AFX_MODULE_STATE module(TRUE);
  // An invented handle, only stored and compared; no resource is read through it.
  auto resources = reinterpret_cast<HINSTANCE>(static_cast<UINT_PTR>(0x5000));
  HINSTANCE processResources = AfxGetResourceHandle();
  {
    AFX_MANAGE_STATE(&module);
    AfxSetResourceHandle(resources);
    EXPECT_EQ(AfxGetResourceHandle(), resources);
    AfxLockApp();
    AfxLockApp();
    EXPECT_FALSE(AfxCanExitApp());
    AfxUnlockApp();
    AfxUnlockApp();
    AfxUnlockApp();  // one too many: the count stays at zero
    // Two locks and three unlocks give 0, not -1; a negative count would swallow the next lock.
    EXPECT_EQ(module.m_nLockCount, 0);
    EXPECT_TRUE(AfxCanExitApp());
    // Left held on purpose, to show below that the lock counts for this module alone.
    AfxLockApp();
  }
  EXPECT_EQ(AfxGetResourceHandle(), processResources);
  EXPECT_EQ(module.m_nLockCount, 1);
  // The module's count is 1, but the question is now put to the process state, which has no lock.
  EXPECT_TRUE(AfxCanExitApp());
}

TEST(ModuleStateTest, AppNameFallsBackToTheStateDefault) {
  AFX_MODULE_STATE module(TRUE);
  module.m_strDefaultAppName = u"module";
  // Switched before the application is built, so that app joins this state. Locals are destroyed
  // in reverse, so app also leaves while the state is still current.
  AFX_MANAGE_STATE(&module);
  EXPECT_EQ(std::u16string(AfxGetAppName()), u"module");
  CWinApp app(u"Named Application");
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(std::u16string(AfxGetAppName()), u"Named Application");
}

class ProbeModuleStateTest : public ProbeFixture {};

TEST_F(ProbeModuleStateTest, ExportsSeeTheModulesOwnState) {
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  auto read = Export<probe::ReadModuleViewFn>(module, probe::kReadModuleView);
  ASSERT_NE(read, nullptr);

  // Filled in by the export while the module's own state is current, then examined from outside.
  probe::ModuleView view;
  read(&view);
  EXPECT_NE(view.state, AfxGetAppModuleState());
  EXPECT_TRUE(view.state->m_bDLL);
  EXPECT_NE(view.app, nullptr);
  EXPECT_EQ(view.app->m_hInstance, module);
  EXPECT_EQ(view.instance, module);
  EXPECT_EQ(view.resources, module);
  EXPECT_EQ(view.state->m_strDefaultAppName, u"sendrel_probe");

  // Back in the executable nothing of the module's state shows.
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
  // view.app stays valid here because the fixture keeps the module loaded until TearDown.
  EXPECT_NE(AfxGetApp(), view.app);
}

TEST_F(ProbeModuleStateTest, ExceptionInsideTheModuleStateRestoresTheCallersState) {
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  auto throwing = Export<probe::ThrowInsideModuleStateFn>(module, probe::kThrowInsideModuleState);
  ASSERT_NE(throwing, nullptr);
  // A state other than the process state, so falling back to the process state would not pass for
  // restoring the caller's.
  AFX_MODULE_STATE caller(TRUE);
  AFX_MANAGE_STATE(&caller);
  // The exception leaves the module and must arrive here with its type intact.
  EXPECT_THROW(throwing(), std::runtime_error);
  EXPECT_EQ(AfxGetModuleState(), &caller);
}

TEST_F(ProbeModuleStateTest, ChainFindsStringsOfLoadedModulesOnly) {
  CString text(u"unchanged");
  EXPECT_FALSE(text.LoadString(probe::kProbeStringId));
  // A failed load leaves the string as it was, rather than emptying it.
  EXPECT_EQ(text, u"unchanged");

  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(AfxFindStringResourceHandle(probe::kProbeStringId), module);
  EXPECT_TRUE(text.LoadString(probe::kProbeStringId));
  EXPECT_EQ(text, probe::kProbeStringText);
  WCHAR buffer[6];
  // Room for 6 units means 5 characters and the terminator; the return value counts only the 5.
  EXPECT_EQ(AfxLoadString(probe::kProbeStringId, buffer, 6), 5);
  EXPECT_EQ(std::u16string(buffer), u"probe");

  Release(module);
  EXPECT_FALSE(text.LoadString(probe::kProbeStringId));
  // With no module left that has the string, the search answers with the current resource handle,
  // not null.
  EXPECT_EQ(AfxFindStringResourceHandle(probe::kProbeStringId), AfxGetResourceHandle());
}

TEST_F(ProbeModuleStateTest, ChainSearchesTheCurrentModuleFirstThenInLoadOrder) {
  HMODULE first = LoadProbe();
  // A second load of the same file would only share the first module, so a copy under another name
  // is needed.
  HMODULE second = LoadProbe(std::u16string(win32::Utf8ToUtf16(CopyProbe("probe_second.dll").string())).c_str());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);

  // Asked from the executable, which lacks the string, so the module loaded first wins.
  EXPECT_EQ(AfxFindStringResourceHandle(probe::kProbeStringId), first);
  probe::ModuleView view;
  Export<probe::ReadModuleViewFn>(second, probe::kReadModuleView)(&view);
  // Asked from inside the second module, its own copy comes before the one loaded earlier.
  EXPECT_EQ(view.probeStringSource, second);
  Export<probe::ReadModuleViewFn>(first, probe::kReadModuleView)(&view);
  EXPECT_EQ(view.probeStringSource, first);

  Release(first);
  // Once the first module is released it leaves the chain, and the next in load order answers.
  EXPECT_EQ(AfxFindStringResourceHandle(probe::kProbeStringId), second);
}

}  // namespace
