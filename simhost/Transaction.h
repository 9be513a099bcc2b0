// A write transaction on the host's database, taken at once (BEGIN IMMEDIATE) so that two
// processes never both read and then collide on write. It rolls back on every exit unless
// Commit() was reached, so a refused or failed request leaves the database as it was.
#pragma once

namespace simhost {

class Database;

class Transaction {
 public:
  // Begins the transaction; waits up to the busy timeout for other writers. Throws StoreError.
  explicit Transaction(Database& database);
  // Rolls back unless committed.
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Makes every change of the transaction durable. Throws StoreError.
  void Commit();

 private:
  Database& database_;
  bool committed_ = false;
};

}  // namespace simhost
