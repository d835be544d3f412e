// The shipped tables in their readable form: tables/<name>.json, and one levels/<number>.json for each level.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace trellway {

// The tables that the game fetches, in the order in which they are listed to it.
constexpr std::array<const char*, 6> kTableNames = {"coin", "option", "event", "event_reward", "game", "map"};

// These two hold the levels between them.
constexpr bool IsLevelTable(std::string_view name) { return name == "game" || name == "map"; }

class SeedFolder {
 public:
  // Reads the files but leaves parsing them until rows are asked for, which most launches never do.
  explicit SeedFolder(const std::filesystem::path& folder);

  // Changes whenever the table's files do; empty for a table that is not shipped.
  std::string Digest(const std::string& table) const;
  // Throws std::runtime_error, naming the file, when one is not the JSON that it should be.
  nlohmann::json Rows(const std::string& table) const;

  // Writes `tables`, an object of row arrays by table name, in the same layout.
  static void Write(const std::filesystem::path& folder, const nlohmann::json& tables);

 private:
  using Files = std::map<std::filesystem::path, std::string>;

  const Files& FilesOf(const std::string& table) const { return IsLevelTable(table) ? levels : tables.at(table); }

  Files levels;
  std::map<std::string, Files> tables;
};

}  // namespace trellway
