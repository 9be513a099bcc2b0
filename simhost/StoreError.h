// The exception the host's database layer throws when SQLite reports a failure (the file is
// not a database, the disk is full, a newer schema). The public operations of SimulatedHost
// catch it and answer Status::StoreFailure; only opening the host lets it escape.
#pragma once

#include <stdexcept>
#include <string>

namespace simhost {

class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace simhost
