/*
 * Ties BEGIN, COMMIT and ROLLBACK to the lifetime of one object.
 */
#include "simhost/Transaction.h"

#include <sqlite3.h>

#include "simhost/Database.h"

namespace simhost {

Transaction::Transaction(Database& database) : database_(database) {
  database_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (!committed_) sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  database_.Execute("COMMIT");
  // Set only after COMMIT succeeds; if it throws, the destructor still rolls back.
  committed_ = true;
}

}  // namespace simhost
