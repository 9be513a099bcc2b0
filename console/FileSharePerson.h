// A person at a file share's property sheet, as `share show`, `share add` and `share change`
// act it out (SheetPerson.h): reads what the pages show, or types the changes into the pages
// and presses OK. The sheet holds the file share page first and, when the host has
// text-conversion settings, the text conversion page second.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/FileShareChanges.h"
#include "console/SheetPerson.h"
#include "platform/win32/WindowTypes.h"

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

class FileSharePerson : public SheetPerson {
 public:
  enum class Task { kRead, kAdd, kChange };

  FileSharePerson(Task task, FileSharePages pages, std::string shareName,
                  FileShareChanges changes, win32::TerminalPresenter& presenter);

  // After the sheet has gone: what the pages showed (kRead).
  const std::optional<FileShareView>& view() const { return view_; }

 private:
  void Read(HWND sheet) override;
  bool Fill(HWND sheet) override;
  bool ShowTextConversionPage(HWND sheet);
  bool FillSharePage(HWND page);
  bool FillTextConversionPage(HWND page);
  bool SetConversion(HWND page, bool on);
  bool ChooseCcsid(HWND page, int ccsid);
  bool RemoveExtension(HWND page, const std::string& extension);
  bool AddExtension(HWND page, const std::string& extension);
  bool ReplaceExtensions(HWND page, const std::vector<std::string>& extensions);

  Task task_;
  FileSharePages pages_;
  std::string shareName_;
  FileShareChanges changes_;
  std::optional<FileShareView> view_;
};

// The view read from the pages: the file share page and, when given, the text conversion page.
FileShareView ReadFileSharePage(HWND page);
void ReadTextConversionPage(HWND page, const FileSharePages& pages, FileShareView* view);
