/*
 * Keeps a version and, once edited, the rows of each table in the database, and falls back on the
 * seed files for rows that were never edited. FollowShippedTables has to run first, because it
 * creates the records that the other methods read and update.
 */
#include "server/table_store.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace trellway {
namespace {

void CheckName(const std::string& name) {
  if (std::ranges::count(kTableNames, name) == 0) throw std::invalid_argument("There is no table named " + name);
}

}  // namespace

void TableStore::FollowShippedTables() {
  for (const std::string name : kTableNames) {
    database.Run("INSERT OR IGNORE INTO tables (name) VALUES (?)", {name});
    // A new record has version 0 and an empty digest, so a shipped table moves to version 1 at
    // once, while one that is not shipped stays at 0 and out of Versions.
    database.Run(
        "UPDATE tables SET version = version + 1, shipped_digest = ?2 "
        "WHERE name = ?1 AND edited_rows IS NULL AND shipped_digest != ?2",
        {name, seed.Digest(name)});
  }
}

std::vector<TableVersion> TableStore::Versions() const {
  std::vector<TableVersion> versions;
  for (const Database::Row& row : database.Run(
           "SELECT name, version FROM tables WHERE shipped_digest != '' OR edited_rows IS NOT NULL ORDER BY rowid")) {
    versions.push_back({row.Text(0), row.Number(1)});
  }
  return versions;
}

nlohmann::json TableStore::Rows(const std::string& name) const {
  CheckName(name);
  const auto edited = database.Run("SELECT edited_rows FROM tables WHERE name = ? AND edited_rows IS NOT NULL", {name});
  return edited.empty() ? seed.Rows(name) : nlohmann::json::parse(edited[0].Text(0));
}

void TableStore::Replace(const std::string& name, const nlohmann::json& rows) {
  CheckName(name);
  database.Run("UPDATE tables SET version = version + 1, edited_rows = ? WHERE name = ?", {rows.dump(), name});
  // Edited level records must not meet the sub-boards of a later shipment, nor the other way round.
  if (IsLevelTable(name)) StopFollowing(name == "game" ? "map" : "game");
}

void TableStore::StopFollowing(const std::string& name) {
  if (database.Run("SELECT 1 FROM tables WHERE name = ? AND edited_rows IS NULL", {name}).empty()) return;
  // The version stays as it is, since the copied rows are the ones that Rows was already giving.
  database.Run("UPDATE tables SET edited_rows = ? WHERE name = ?", {seed.Rows(name).dump(), name});
}

}  // namespace trellway
