/*
 * Builds and runs the queries that count, page through and look up a system's printer files and
 * output queues. Selection writes the FROM and WHERE text with positional placeholders, and
 * BindSelection fills them in the same order, so the two must change together. Count and Read
 * share both, so a count covers the same rows that Read pages through.
 */
#include "simhost/store/ObjectCatalog.h"

#include "platform/linux/SqliteDatabase.h"

namespace simhost {
namespace {

using win32::SqliteStatement;

const char* TableOf(ObjectKind kind) {
  return kind == ObjectKind::OutputQueue ? "output_queues" : "printer_files";
}

// The condition on a column for a match, with its placeholders; empty for Any.
std::string Condition(const char* column, const TextMatch& match) {
  // Only placeholders enter the SQL, never the match text. Prefix compares the leading characters
  // with substr, so % and _ in the text are not wildcards.
  switch (match.kind) {
    case TextMatch::Kind::Exact:
      return std::string(" AND ") + column + " = ?";
    case TextMatch::Kind::Prefix:
      return std::string(" AND substr(") + column + ", 1, ?) = ?";
    case TextMatch::Kind::Any:
      break;
  }
  return {};
}

// Returns the next free position: Exact uses one placeholder, Prefix two and Any none, matching
// Condition.
int Bind(SqliteStatement& statement, int position, const TextMatch& match) {
  switch (match.kind) {
    case TextMatch::Kind::Exact:
      statement.Bind(position++, match.text);
      break;
    case TextMatch::Kind::Prefix:
      statement.Bind(position++, static_cast<std::int64_t>(match.text.size()));
      statement.Bind(position++, match.text);
      break;
    case TextMatch::Kind::Any:
      break;
  }
  return position;
}

}  // namespace

std::string ObjectCatalog::Selection(const ObjectQuery& query) const {
  std::string sql = std::string(" FROM ") + TableOf(query.kind) + " o";
  if (query.libraryList) {
    // The join drops objects whose library is not on the list; a library listed twice would return
    // its objects twice.
    sql += " JOIN library_list l ON l.system_id = o.system_id AND l.library = o.library";
  }
  sql += " WHERE o.system_id = ?";
  sql += Condition("o.library", query.library);
  sql += Condition("o.name", query.name);
  return sql;
}

int ObjectCatalog::BindSelection(SqliteStatement& statement, std::int64_t systemId,
                                 const ObjectQuery& query) const {
  statement.Bind(1, systemId);
  // The inner call binds the library first and its result is where the name starts. With a library
  // prefix and an exact name, the library takes 2 and 3, the name 4, and 5 is returned.
  return Bind(statement, Bind(statement, 2, query.library), query.name);
}

std::int64_t ObjectCatalog::Count(std::int64_t systemId, const ObjectQuery& query) {
  SqliteStatement statement = database_.Prepare("SELECT count(*)" + Selection(query));
  BindSelection(statement, systemId, query);
  return statement.Step() ? statement.Int(0) : 0;
}

std::vector<ListedObject> ObjectCatalog::Read(std::int64_t systemId, const ObjectQuery& query,
                                              std::int64_t first, std::int64_t limit) {
  // Position in the library list exists only when Selection has joined l; otherwise libraries sort
  // by name.
  const char* order = query.libraryList ? " ORDER BY l.position, o.name" : " ORDER BY o.library, o.name";
  SqliteStatement statement = database_.Prepare("SELECT o.library, o.name, o.description" +
                                                Selection(query) + order + " LIMIT ? OFFSET ?");
  int position = BindSelection(statement, systemId, query);
  // The limit comes before the offset, as in the SQL; first is the number of rows to skip, so 0
  // starts at the top.
  statement.Bind(position, limit).Bind(position + 1, first);
  std::vector<ListedObject> objects;
  while (statement.Step()) {
    objects.push_back({statement.Text(0), statement.Text(1), statement.Text(2)});
  }
  return objects;
}

bool ObjectCatalog::HasLibrary(std::int64_t systemId, std::string_view library) {
  // The numbered parameters let two bound values serve all four selects. A library counts as
  // present even if it holds no objects, as long as it is on the library list or is the current
  // library.
  SqliteStatement statement = database_.Prepare(
      "SELECT 1 FROM printer_files WHERE system_id = ?1 AND library = ?2 "
      "UNION ALL SELECT 1 FROM output_queues WHERE system_id = ?1 AND library = ?2 "
      "UNION ALL SELECT 1 FROM library_list WHERE system_id = ?1 AND library = ?2 "
      "UNION ALL SELECT 1 FROM current_library WHERE system_id = ?1 AND library = ?2 "
      "LIMIT 1");
  statement.Bind(1, systemId).Bind(2, library);
  return statement.Step();
}

}  // namespace simhost
