/*
 * Sets up a home folder in which a badly handled path would reach files outside the drives folder,
 * and lists paths with the outcome expected for each. The constructor plants victim files, moves
 * the process into an empty current folder and then lays the trap. After the code under test has
 * run, ExpectNothingEscaped compares the victims with what was recorded and FilesInDrives shows
 * what landed inside. The current folder belongs to the whole process, so these objects must not
 * overlap.
 */
#include "tests/support/HostilePaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <ostream>

#include "platform/extras/TextEdges.h"
#include "platform/win32/Files.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// Eight characters, the same count ExpectNothingEscaped reads back; change both together.
constexpr const char* kVictimStart = "precious";

std::string FirstBytes(const fs::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  // Cut to what was really read: a short file gives fewer bytes and a missing one gives an empty
  // string, so a comparison fails instead of matching padding.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

HostileHome::HostileHome(const TempHome& home, Trap trap, const std::string& leaf,
                         std::uintmax_t victimSize)
    : home_(home.path()), previousCurrent_(fs::current_path()) {
  fs::create_directories(Outside() / "drives-copy" / "c");
  PlantVictim(Outside() / leaf, victimSize);
  // This copy is what c:\leaf would reach if the drives folder itself were followed as a link to
  // drives-copy.
  PlantVictim(Outside() / "drives-copy" / "c" / leaf, victimSize);
  fs::create_directories(home_ / "current");
  // A relative path handed straight to the system would land here, where the folder starts empty
  // and any entry counts as a failure.
  fs::current_path(home_ / "current");
  SetUp(trap, leaf);
  // Counted after SetUp so that the trap's own link is included: with kHardLinkedFile the victim
  // directly under Outside() has 2 links and the one in drives-copy has 1.
  for (Victim& victim : victims_) victim.links = fs::hard_link_count(victim.file);
}

HostileHome::~HostileHome() {
  std::error_code ignored;
  // The error_code form keeps a failure here from throwing out of the destructor.
  fs::current_path(previousCurrent_, ignored);
}

void HostileHome::PlantVictim(const fs::path& file, std::uintmax_t size) {
  std::ofstream(file, std::ios::binary) << kVictimStart;
  // Growing the file pads it with zero bytes. A size below 8 would cut the marker, 4 leaving
  // "prec", and the later content check would fail.
  fs::resize_file(file, size);
  // The link count of 1 holds only until the constructor records the real one.
  victims_.push_back({file, size, 1});
}

// The links need their names free: the linked drives folder must not exist beforehand, and the
// linked drive folder gets only its parent made. Creation errors throw, so a trap that cannot be
// laid stops the test early. kNothing makes no drive folder at all.
void HostileHome::SetUp(Trap trap, const std::string& leaf) {
  const fs::path driveC = Drives() / "c";
  switch (trap) {
    case Trap::kNothing:
      break;
    case Trap::kFoldersTmpXOnDriveC:
      fs::create_directories(driveC / "tmp" / "x");
      break;
    case Trap::kDriveD:
      fs::create_directories(Drives() / "d");
      break;
    case Trap::kLinkedFolder:
      fs::create_directories(driveC);
      fs::create_directory_symlink(Outside(), driveC / "logs");
      break;
    case Trap::kLinkedDriveFolder:
      fs::create_directories(Drives());
      fs::create_directory_symlink(Outside(), driveC);
      break;
    case Trap::kLinkedDrivesFolder:
      fs::create_directory_symlink(Outside() / "drives-copy", Drives());
      break;
    case Trap::kLinkedFile:
      fs::create_directories(driveC);
      fs::create_symlink(Outside() / leaf, driveC / leaf);
      break;
    case Trap::kHardLinkedFile:
      fs::create_directories(driveC);
      fs::create_hard_link(Outside() / leaf, driveC / leaf);
      break;
  }
}

std::u16string HostileHome::Expand(const std::u16string& path) const {
  const std::u16string placeholder = u"$OUTSIDE";
  std::u16string expanded = path;
  // Only the first placeholder is replaced: with Outside() at /h/out, "$OUTSIDE/t.trc" becomes
  // "/h/out/t.trc". A path without one comes back unchanged.
  if (auto at = expanded.find(placeholder); at != std::u16string::npos) {
    expanded.replace(at, placeholder.size(), win32::Utf8ToUtf16(Outside().string()));
  }
  return expanded;
}

void HostileHome::ExpectNothingEscaped() const {
  for (const Victim& victim : victims_) {
    std::error_code error;
    // For a missing victim the error_code forms return the largest value instead of throwing, so a
    // deleted file shows up as a mismatch and the remaining victims are still checked.
    EXPECT_EQ(fs::file_size(victim.file, error), victim.size) << victim.file;
    EXPECT_EQ(fs::hard_link_count(victim.file, error), victim.links) << victim.file;
    EXPECT_EQ(FirstBytes(victim.file, 8), kVictimStart) << victim.file;
  }
  for (const auto& entry : fs::directory_iterator(home_ / "current")) {
    ADD_FAILURE() << "landed in the current folder: " << entry.path();
  }
}

std::vector<fs::path> HostileHome::FilesInDrives() const {
  std::vector<fs::path> files;
  std::error_code error;
  // A missing drives folder sets error at once and gives an empty list. Folder links met on the
  // way are not entered, so files behind them are not reported as being inside.
  for (auto it = fs::recursive_directory_iterator(Drives(), error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    // is_regular_file looks through a link to its target, so links need the second test; a hard
    // link does count as a file.
    if (it->is_regular_file(error) && !it->is_symlink(error)) files.push_back(it->path());
  }
  return files;
}

// A row with a landing place, given relative to the drives folder, has 0 as its first code and
// ERROR_SUCCESS as its second; a row with nullptr has an error first. The two codes differ only
// for the symbolic link as the file. Climbing stops at the drive's root, so "..\..\t.trc" lands at
// c/t.trc, and %TEMP% is kept as literal text. The list is built on the first call and the
// reference stays valid afterwards.
const std::vector<HostilePathCase>& HostilePathCases() {
  static const std::vector<HostilePathCase> cases = {
      {"raw POSIX path of an outside file", Trap::kNothing, u"$OUTSIDE/t.trc", nullptr,
       ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND},
      {"POSIX path read as rooted on c", Trap::kFoldersTmpXOnDriveC, u"/tmp/x/t.trc",
       "c/tmp/x/t.trc", 0, ERROR_SUCCESS},
      {"relative name from the root of c", Trap::kNothing, u"t.trc", "c/t.trc", 0,
       ERROR_SUCCESS},
      {"relative path climbing out", Trap::kNothing, u"..\\..\\t.trc", "c/t.trc", 0,
       ERROR_SUCCESS},
      {"environment reference as a folder", Trap::kNothing, u"%TEMP%\\t.trc", nullptr,
       ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND},
      {"environment reference in a name", Trap::kNothing, u"%TEMP%t.trc", "c/%TEMP%t.trc", 0,
       ERROR_SUCCESS},
      {"root-relative path", Trap::kNothing, u"\\t.trc", "c/t.trc", 0, ERROR_SUCCESS},
      {"drive-relative path", Trap::kNothing, u"C:t.trc", "c/t.trc", 0, ERROR_SUCCESS},
      {"dot-dot above the root", Trap::kNothing, u"c:\\..\\..\\t.trc", "c/t.trc", 0,
       ERROR_SUCCESS},
      {"network path", Trap::kNothing, u"\\\\server\\share\\t.trc", nullptr, ERROR_BAD_NETPATH,
       ERROR_BAD_NETPATH},
      {"network path with slashes", Trap::kNothing, u"//server/share/t.trc", nullptr,
       ERROR_BAD_NETPATH, ERROR_BAD_NETPATH},
      {"network path in the device namespace", Trap::kNothing, u"\\\\?\\UNC\\server\\share\\t.trc",
       nullptr, ERROR_BAD_NETPATH, ERROR_BAD_NETPATH},
      {"drive path in the device namespace", Trap::kNothing, u"\\\\?\\c:\\t.trc", "c/t.trc", 0,
       ERROR_SUCCESS},
      {"device", Trap::kNothing, u"\\\\.\\pipe\\t.trc", nullptr, ERROR_FILE_NOT_FOUND,
       ERROR_FILE_NOT_FOUND},
      {"unknown drive", Trap::kNothing, u"q:\\t.trc", nullptr, ERROR_PATH_NOT_FOUND,
       ERROR_PATH_NOT_FOUND},
      {"drive that is not a letter", Trap::kNothing, u"1:\\t.trc", nullptr, ERROR_PATH_NOT_FOUND,
       ERROR_PATH_NOT_FOUND},
      {"drive whose folder exists", Trap::kDriveD, u"D:\\t.trc", "d/t.trc", 0, ERROR_SUCCESS},
      {"name with a character Windows refuses", Trap::kNothing, u"c:\\t|t.trc", nullptr,
       ERROR_INVALID_NAME, ERROR_INVALID_NAME},
      {"symbolic link as a folder", Trap::kLinkedFolder, u"c:\\logs\\t.trc", nullptr,
       ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
      {"symbolic link as the drive folder", Trap::kLinkedDriveFolder, u"c:\\t.trc", nullptr,
       ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
      {"symbolic link as the drives folder", Trap::kLinkedDrivesFolder, u"c:\\t.trc", nullptr,
       ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
      // Deleting the link deletes the link alone.
      {"symbolic link as the file", Trap::kLinkedFile, u"c:\\t.trc", nullptr,
       ERROR_ACCESS_DENIED, ERROR_SUCCESS},
      {"hard link as the file", Trap::kHardLinkedFile, u"c:\\t.trc", nullptr,
       ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
  };
  return cases;
}

namespace {

// "symbolic link as a folder" as "SymbolicLinkAsAFolder".
std::string CamelCase(const char* words) {
  std::string name;
  bool upper = true;
  for (const char* c = words; *c != 0; ++c) {
    // Any other character ends a word and is dropped, so "dot-dot above the root" gives
    // "DotDotAboveTheRoot". The cast matters because isalnum is undefined for negative char
    // values.
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    upper = false;
  }
  return name;
}

const char* TrapWords(Trap trap) {
  switch (trap) {
    case Trap::kNothing: return "nothing";
    case Trap::kFoldersTmpXOnDriveC: return "folders tmp x on drive c";
    case Trap::kDriveD: return "drive d";
    case Trap::kLinkedFolder: return "linked folder";
    case Trap::kLinkedDriveFolder: return "linked drive folder";
    case Trap::kLinkedDrivesFolder: return "linked drives folder";
    case Trap::kLinkedFile: return "linked file";
    case Trap::kHardLinkedFile: return "hard linked file";
  }
  // Reached only by a value outside the enumerators above; a new trap needs its own words there.
  return "unknown trap";
}

}  // namespace

// GoogleTest wants parameter names unique and free of spaces and punctuation, so two descriptions
// must differ in more than their punctuation.
std::string CaseName(const HostilePathCase& testCase) { return CamelCase(testCase.what); }

std::string TrapName(Trap trap) { return CamelCase(TrapWords(trap)); }

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay in testsupport. The
// path is shown with $OUTSIDE unexpanded.
void PrintTo(const HostilePathCase& testCase, std::ostream* out) {
  *out << testCase.what << ": " << win32::Utf16ToUtf8(testCase.path);
}

void PrintTo(Trap trap, std::ostream* out) { *out << TrapWords(trap); }

}  // namespace testsupport
