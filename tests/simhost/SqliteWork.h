// The work SQLite does, counted for every connection the process opens once counting has
// started (the simulated host's included): transactions committed, statements run (each run
// after a reset counts again) and result rows stepped out. Counting stays on for the rest of
// the process; a test compares the totals before and after what it measures.
#pragma once

#include <cstdint>

namespace sqlitework {

struct Counts {
  std::int64_t commits = 0;
  std::int64_t statements = 0;
  std::int64_t rows = 0;

  Counts operator-(const Counts& earlier) const {
    return {commits - earlier.commits, statements - earlier.statements, rows - earlier.rows};
  }
};

// Counts the work of every connection opened from now on.
void CountNewConnections();

// The work counted so far.
Counts Total();

}  // namespace sqlitework
