/*
 * Runs SQL on one SQLite connection and turns failing results into exceptions, except for a
 * rollback in a destructor. Run prepares, binds, steps and finalizes within one call, and its rows
 * are copies that outlive the statement. A Transaction shares the connection, so whatever Run does
 * meanwhile is kept or undone with it.
 */
#include "server/database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace trellway {
namespace {

// How long to wait for another process, such as a second game or an export, that has the file locked.
constexpr int kBusyMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, place, *number);
  const auto text = std::get<std::string_view>(value);
  // A null pointer would bind NULL, so an empty view is bound as "". SQLITE_STATIC makes no copy:
  // the text must live until the statement is done, as Run's arguments do.
  return sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

// IMMEDIATE takes the write lock here, so any wait for another writer comes before the work.
Database::Transaction::Transaction(Database& database) : database(database) { database.RunScript("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
  sqlite3* const connection = database.connection.get();
  // Autocommit is off only while a transaction is open, so nothing is rolled back after a
  // successful Commit.
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { database.RunScript("COMMIT"); }

Database::Database(std::filesystem::path path) : file(std::move(path)), connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // A failed open can still yield a connection; owning it first lets Check read its message and
  // closes it afterwards.
  connection.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

  int place = 0;
  for (const Value& value : values) Check(Bind(statement, ++place, value));

  std::vector<Row> rows;
  int result = sqlite3_step(statement);
  for (; result == SQLITE_ROW; result = sqlite3_step(statement)) rows.push_back(ReadRow(statement));
  Check(result);
  return rows;
}

void Database::RunScript(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw std::runtime_error(
      fmt::format("Cannot use the database {}: {}", file.string(), sqlite3_errmsg(connection.get())));
}

}  // namespace trellway
