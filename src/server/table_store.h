// The server's versioned tables: each follows the shipped one until it is first edited.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/database.h"
#include "server/seed_folder.h"

namespace trellway {

struct TableVersion {
  std::string name;
  int version = 0;
};

// The caller holds a transaction round every call.
class TableStore {
 public:
  TableStore(Database& database, const std::filesystem::path& seedDir) : database(database), seed(seedDir) {}

  // Raises the version of each unedited table whose shipped files have changed.
  void FollowShippedTables();

  // Of the tables that are shipped or have been edited.
  std::vector<TableVersion> Versions() const;

  // Both throw std::invalid_argument for a name that is no table's.
  nlohmann::json Rows(const std::string& name) const;
  void Replace(const std::string& name, const nlohmann::json& rows);

 private:
  void StopFollowing(const std::string& name);

  Database& database;
  SeedFolder seed;
};

}  // namespace trellway
