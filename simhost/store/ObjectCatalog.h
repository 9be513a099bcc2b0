// The SQL of the host's object lists: how many printer files or output queues of a system an
// ObjectQuery selects, and a page of them, ordered by library (by library list position for a
// library-list query) and name. Every value is bound; the table and the clauses come from
// fixed text chosen by the query's kinds. Throws win32::SqliteError; one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/store/ObjectQuery.h"

namespace win32 {
class SqliteDatabase;
class SqliteStatement;
}  // namespace win32

namespace simhost {

class ObjectCatalog {
 public:
  explicit ObjectCatalog(win32::SqliteDatabase& database) : database_(database) {}

  std::int64_t Count(std::int64_t systemId, const ObjectQuery& query);
  // At most `limit` objects from the 0-based position `first` of the ordered selection.
  std::vector<ListedObject> Read(std::int64_t systemId, const ObjectQuery& query,
                                 std::int64_t first, std::int64_t limit);
  // True when the system knows the library: it holds a printer file or an output queue, or
  // the library list or the current library names it.
  bool HasLibrary(std::int64_t systemId, std::string_view library);

 private:
  // FROM and WHERE of the query, with its values bound from position 2 on (1 is the system).
  std::string Selection(const ObjectQuery& query) const;
  int BindSelection(win32::SqliteStatement& statement, std::int64_t systemId,
                    const ObjectQuery& query) const;

  win32::SqliteDatabase& database_;
};

}  // namespace simhost
