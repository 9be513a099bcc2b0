/*
 * Asks for the listing of one directory from a fixed table and holds the entries and the failure
 * text to the outcome returned. The two outputs exclude each other: success must leave the failure
 * text empty, and either kind of failure must leave no entries.
 */
#include "fuzz/DirectoryListCase.h"

#include <vector>

#include "client/console/ConsoleDirectoryList.h"
#include "fuzz/support/Invariant.h"
#include "fuzz/support/LoadedModule.h"

namespace fuzzing {
namespace {

// What the host's path field holds, so also the longest name a listing can give.
constexpr std::size_t kLongestName = 1024;
constexpr std::size_t kMostEntries = 0xFFFF;

}  // namespace

DirectoryListCase DirectoryListCase::Read(FuzzInput& input) {
  DirectoryListCase run;
  // Any byte picks a row: 7 % 5 = 2 gives /data/finance.
  run.directory = static_cast<std::uint8_t>(input.Byte() % kDirectories.size());
  return run;
}

void DirectoryListCase::Write(FuzzInputWriter& output) const { output.Byte(directory); }

void RunDirectoryListCase(const DirectoryListCase& run) {
  std::vector<ConsoleDirectoryEntry> entries(3);  // a listing replaces what was there
  // Starts non-empty so that a success which does not clear it is caught.
  win32::WideString failure = u"left over";
  ConsoleDirectoryListing listing = ConsoleListDirectories(
      kFuzzSystem, kDirectories[run.directory % kDirectories.size()], &entries, &failure);
  switch (listing) {
    case ConsoleDirectoryListing::kListed:
      Require(failure.empty(), "a listing that succeeded gives no failure text");
      Require(entries.size() <= kMostEntries, "a listing holds no more than an array can count");
      for (const ConsoleDirectoryEntry& entry : entries) {
        Require(entry.name.size() <= kLongestName, "a name fits the host's path field");
      }
      return;
    case ConsoleDirectoryListing::kNotFound:
    case ConsoleDirectoryListing::kFailed:
      Require(entries.empty(), "a listing that failed gives no entries");
      Require(!failure.empty(), "a listing that failed says why");
      return;
  }
  // Each case above returns, so only a value outside the three enumerators gets here.
  Require(false, "a listing answers one of its three outcomes");
}

}  // namespace fuzzing
