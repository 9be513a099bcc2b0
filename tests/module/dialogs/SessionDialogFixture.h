// The sessions dialog as a console uses it: the real module loaded by file name over the
// simulated host, the list and the dialog made in storage of the caller's own through their
// exported constructors, items of a class of the caller's own appended through the base list,
// showDialog run with the headless presenter, and the dialog deleted through its virtual
// destructor. Helpers read the dialog's table as the list view holds it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module/dialogs/CZLSActiveSessionDialog.h"
#include "module/dialogs/CZLSActiveSessionItem.h"
#include "module/dialogs/CZLSActiveSessionList.h"
#include "platform/extras/HeadlessDriver.h"
#include "tests/support/HostedModule.h"

namespace sessiontest {

// An item of the caller's own class, which counts its destructions.
class CountedItem : public CZLSActiveSessionItem {
 public:
  CountedItem(std::int64_t id, const CString& user, const CString& workstation,
              const CString& address, int* destroyed)
      : CZLSActiveSessionItem(id, user, workstation, address), destroyed_(destroyed) {}
  ~CountedItem() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

// The eight bytes of an identifier as the host keeps them, most significant first.
std::array<std::uint8_t, 8> HostBytesOf(std::int64_t id);

class SessionDialogFixture : public testing::Test {
 protected:
  static constexpr int kSessionView = 10219;
  static constexpr int kHeaderLine = 10220;
  static constexpr UINT kEndSessions = 32804;
  static constexpr UINT kClose = 32805;
  static constexpr UINT kHelpTopics = 32806;
  static constexpr UINT kEndSelectedSessions = 32807;

  // A list of `system` through export 83.
  CZLSActiveSessionList* MakeList(LPCWSTR system = u"DEMO", LPCWSTR display = u"Demo server");
  // Appends a counted item.
  void Append(CZLSActiveSessionList* list, std::int64_t id, LPCWSTR user = u"USER",
              LPCWSTR workstation = u"PC", LPCWSTR address = u"192.0.2.1");
  // A dialog over the list through export 82, deleted by the fixture if the test does not.
  CZLSActiveSessionDialog* MakeDialog(CZLSActiveSessionList* list);
  // showDialog through export 87.
  int Show(CZLSActiveSessionDialog* dialog);
  // Deletes the dialog through its virtual destructor, as a console does.
  void Delete(CZLSActiveSessionDialog* dialog);
  void TearDown() override;

  // Adds a session of that identifier to the host system.
  void AddHostSession(const char* system, std::int64_t id, const char* user = "USER");
  // Whether the host still has a session of that identifier.
  bool HostHasSession(const char* system, std::int64_t id);
  // The identifier bytes of every end call that reached the host, in order.
  std::vector<std::vector<std::uint8_t>> EndCallIdentifiers();

  // Queues a step that acts on the dialog window while it waits for input.
  void WhileShown(win32::HeadlessPresenter::Action action) {
    stack_.presenter().ScriptInput(std::move(action));
  }
  // Sends a menu command to the dialog, as choosing it in the menu bar does.
  static void Command(HWND dialog, UINT command);
  static HWND SessionView(HWND dialog);

  // What the list view holds: per row, its four texts.
  static std::vector<std::vector<std::u16string>> Rows(HWND dialog);
  static std::vector<std::u16string> Headings(HWND dialog);
  static std::vector<int> ColumnWidths(HWND dialog);
  static std::vector<int> SelectedRows(HWND dialog);
  static std::u16string HeaderLine(HWND dialog);
  static bool IsEndItemGreyed(HWND dialog);

  testsupport::HostedModule stack_;
  int destroyed_ = 0;

 private:
  std::vector<CZLSActiveSessionDialog*> dialogs_;
};

}  // namespace sessiontest
