// A person at a file share's property sheet, as `share show`, `share add` and `share change`
// act it out: reads what the pages show, or types the changes into the pages and presses OK.
// Whatever stops the person (a page's warning or the host's refusal, shown as a box; a page
// that cannot be left; a control that does not take what the options say) ends with Cancel,
// so nothing more is sent. The sheet holds the file share page first and, when the host has
// text-conversion settings, the text conversion page second.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/FileShareChanges.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {
class TerminalPresenter;
}

// What the file share pages show.
struct FileShareView {
  std::string shareName;
  std::string description;
  std::string path;
  int permission = 0;  // the host's value of the entry chosen: 1 read only, 2 read/write
  int maxUsers = -1;   // -1: no maximum
  // From the text conversion page; absent when the sheet has none.
  std::optional<int> textConversion;
  std::optional<int> ccsid;
  std::optional<std::vector<std::string>> extensions;
};

// How the host's release lays the pages out.
struct FileSharePages {
  bool textConversionPage = false;  // from release 040400
  bool ccsidFromList = false;       // from release 050100: the CCSID selection dialog
};

class FileSharePerson {
 public:
  enum class Task { kRead, kAdd, kChange };

  FileSharePerson(Task task, FileSharePages pages, std::string shareName,
                  FileShareChanges changes, win32::TerminalPresenter& presenter);

  // Acts on the sheet once it waits for input.
  void Act(HWND sheet);

  // After the sheet has gone: what the pages showed (kRead), why the person stopped without
  // a box saying so (empty: a box said it, or nothing stopped the person), and whether a box
  // was shown.
  const std::optional<FileShareView>& view() const { return view_; }
  const std::string& problem() const { return problem_; }
  bool boxShown() const;

 private:
  bool Fill(HWND sheet);
  bool FillSharePage(HWND page);
  bool FillTextConversionPage(HWND page);
  bool SetConversion(HWND page, bool on);
  bool ChooseCcsid(HWND page, int ccsid);
  bool RemoveExtension(HWND page, const std::string& extension);
  bool AddExtension(HWND page, const std::string& extension);
  bool ReplaceExtensions(HWND page, const std::vector<std::string>& extensions);
  bool ShowPage(HWND sheet, int index);
  // False once a box was shown or a problem noted; notes `problem` when `done` is false.
  bool Step(bool done, const std::string& problem);

  Task task_;
  FileSharePages pages_;
  std::string shareName_;
  FileShareChanges changes_;
  win32::TerminalPresenter& presenter_;
  int boxesBefore_ = 0;
  std::optional<FileShareView> view_;
  std::string problem_;
};

// The view read from the pages: the file share page and, when given, the text conversion page.
FileShareView ReadFileSharePage(HWND page);
void ReadTextConversionPage(HWND page, const FileSharePages& pages, FileShareView* view);
