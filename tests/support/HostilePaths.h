// Hostile paths and the traps a hostile user sets around the drive folders of a home, shared by
// the tests of every writer of Windows-path files (the file functions, the trace set-up, the
// message log). Each trap leads to a victim file outside the drive folders; a writer is safe
// when, whatever the path and the trap, every victim keeps its content and its links, nothing
// lands in the process's current folder, and what is written lands where Windows would put it
// inside the drives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"
#include "tests/support/TempHome.h"

namespace testsupport {

// What is set up in the home before the path is used.
enum class Trap {
  kNothing,
  kFoldersTmpXOnDriveC,  // c:\tmp\x exists, so "/tmp/x/..." has a folder to land in
  kDriveD,               // the folder of drive d: exists
  kLinkedFolder,         // c:\logs is a symbolic link to the outside folder
  kLinkedDriveFolder,    // the folder of drive c: is a symbolic link to the outside folder
  kLinkedDrivesFolder,   // the drives folder is a symbolic link to a copy of it outside
  kLinkedFile,           // c:\<leaf> is a symbolic link to the victim
  kHardLinkedFile,       // c:\<leaf> is a second name of the victim
};

// A home with its traps: victims in <home>/outside, and for the object's lifetime a fresh,
// empty current folder <home>/current (the previous one comes back afterwards).
class HostileHome {
 public:
  // Plants the victim "<outside>/<leaf>" (and one in the copied drives folder), `victimSize`
  // bytes that begin with "precious", then sets `trap` up for the file name `leaf`.
  HostileHome(const TempHome& home, Trap trap, const std::string& leaf,
              std::uintmax_t victimSize = 8);
  ~HostileHome();
  HostileHome(const HostileHome&) = delete;
  HostileHome& operator=(const HostileHome&) = delete;

  // The folder of the drives, and the outside folder the traps lead to.
  std::filesystem::path Drives() const { return home_ / "drives"; }
  std::filesystem::path Outside() const { return home_ / "outside"; }

  // The path with "$OUTSIDE" replaced by the outside folder's absolute POSIX path.
  std::u16string Expand(const std::u16string& path) const;

  // Records a failure for each victim whose size, first bytes or link count changed, and for
  // anything in the current folder.
  void ExpectNothingEscaped() const;

  // The regular files below the drives folder (symbolic links not followed), for telling
  // whether a refused path left anything behind.
  std::vector<std::filesystem::path> FilesInDrives() const;

 private:
  struct Victim {
    std::filesystem::path file;
    std::uintmax_t size;
    std::uintmax_t links;
  };

  void PlantVictim(const std::filesystem::path& file, std::uintmax_t size);
  void SetUp(Trap trap, const std::string& leaf);

  std::filesystem::path home_;
  std::filesystem::path previousCurrent_;
  std::vector<Victim> victims_;
};

// One hostile path: the path, the trap set beforehand, and where a created file lands (below
// the drives folder, "c/x.trc") or the Windows error that refuses it; then what deleting the
// path answers.
struct HostilePathCase {
  const char* what;
  Trap trap;
  std::u16string path;   // "$OUTSIDE" stands for the outside folder
  const char* landsAt;   // null when refused
  DWORD refusal;         // the error when refused
  DWORD deleteError;     // the error of deleting the path afterwards (ERROR_SUCCESS: deleted)
};

// The name every trap of the table is set for: the cases' paths end in it.
inline constexpr const char* kHostileLeaf = "t.trc";

// The table of hostile paths.
const std::vector<HostilePathCase>& HostilePathCases();

// Test-name-safe forms of a case's description and of a trap.
std::string CaseName(const HostilePathCase& testCase);
std::string TrapName(Trap trap);

// How test output shows them.
void PrintTo(const HostilePathCase& testCase, std::ostream* out);
void PrintTo(Trap trap, std::ostream* out);

}  // namespace testsupport
