// A person at one of the module's property sheets, as the page commands act it out: reads what
// the pages show and cancels, or fills the pages in and presses OK. Whatever stops the person
// (a page's warning or the host's refusal, shown as a box; a page that cannot be left; a control
// that does not take what the options say) ends with Cancel, so nothing more is sent. What the
// person reads or types is the subclass's; the flow and the account of what stopped it are here.
// A person handed over to the terminal (`--interactive`) only types the options in: then the
// person at the terminal works the sheet, and how it ended (OK or Cancel) is the outcome.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/win32/WindowTypes.h"

namespace win32 {
class TerminalPresenter;
}

class SheetPerson {
 public:
  // A reading person reads and cancels; the others fill in and press OK.
  SheetPerson(bool reading, win32::TerminalPresenter& presenter);
  virtual ~SheetPerson() = default;
  SheetPerson(const SheetPerson&) = delete;
  SheetPerson& operator=(const SheetPerson&) = delete;

  // From now on the person at the terminal finishes the work instead of pressing OK.
  void HandOver() { handsOver_ = true; }
  bool handsOver() const { return handsOver_; }

  // Acts on the sheet once it waits for input.
  void Act(HWND sheet);
  // The sheet has gone with `result` (what PropertySheetW answered).
  void SheetEnded(INT_PTR result) { sheetResult_ = result; }
  // Whether the person at the terminal ended the work with OK (handed over).
  virtual bool Accepted() const { return sheetResult_ > 0; }

  // After the sheet has gone: why the person stopped without a box saying so (empty: a box
  // said it, or nothing stopped the person), and whether a box was shown.
  const std::string& problem() const { return problem_; }
  bool boxShown() const;

 protected:
  // False once a box was shown or a problem noted; notes `problem` when `done` is false.
  bool Step(bool done, const std::string& problem);
  // Switches the sheet to the page; `problem` when it stays on another one.
  bool ShowPage(HWND sheet, int index, const std::string& problem);
  // Runs `inDialog` on the dialog that `open` opens, once it waits for input, and answers what
  // `open` answered. A dialog that never opened leaves nothing behind for whatever waits next.
  bool InDialog(const std::function<bool()>& open, std::function<void(HWND dialog)> inDialog);

 private:
  // Reads the pages (a reading person); the sheet is cancelled afterwards.
  virtual void Read(HWND sheet) = 0;
  // Fills the pages in; false when the person stopped.
  virtual bool Fill(HWND sheet) = 0;
  // Before the hand-over: what is typed in for the person at the terminal; false to cancel the
  // sheet. A reading person types nothing, the others fill the pages in.
  virtual bool Prepare(HWND sheet) { return reading_ || Fill(sheet); }

  bool reading_;
  bool handsOver_ = false;
  INT_PTR sheetResult_ = 0;
  win32::TerminalPresenter& presenter_;
  int boxesBefore_ = 0;
  std::string problem_;
};

// The exit status of a person's work at a sheet: the problem (after `what`) on err and 1, or
// 1 when a box was shown (it has been printed as it was shown), or 0. Handed over, a box was the
// person's to answer: 0 when the person accepted, else "cancelled" (after `what`) and 1.
int SheetOutcome(const SheetPerson& person, const std::string& what, std::ostream& err);
