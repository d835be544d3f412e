/*
 * The constructor reads the shipped files into memory as plain text, keyed by path, and both
 * Digest and Rows work from that snapshot, so later changes on disk are not seen. The two level
 * tables share one set of files, while each other table has at most one file. Write goes the other
 * way and produces files that Rows can read back.
 */
#include "server/seed_folder.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/codec.h"
#include "platform/files.h"

namespace trellway {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path TableFile(const fs::path& folder, const std::string& table) { return folder / "tables" / (table + ".json"); }

std::string ReadOrThrow(const fs::path& file) {
  auto text = ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
  return std::move(*text);
}

void WriteReadable(const fs::path& file, const json& content) {
  constexpr int kIndent = 2;
  if (!ReplaceFile(file, content.dump(kIndent) + "\n")) {
    throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
  }
}

}  // namespace

SeedFolder::SeedFolder(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error(fmt::format("No shipped tables at {}", folder.string()));
  for (const std::string table : kTableNames) {
    if (IsLevelTable(table)) continue;
    // Makes an entry even when the file is missing; without it, FilesOf would throw for a table
    // that is not shipped.
    Files& files = tables[table];
    if (const fs::path file = TableFile(folder, table); fs::exists(file)) files[file] = ReadOrThrow(file);
  }
  // With an error code, a missing levels folder gives an empty listing instead of an exception.
  std::error_code noLevels;
  for (const fs::path& file : fs::directory_iterator(folder / "levels", noLevels)) {
    if (file.extension() == ".json") levels[file] = ReadOrThrow(file);
  }
}

std::string SeedFolder::Digest(const std::string& table) const {
  std::string contents;
  // The map is sorted by path, so the digest does not depend on the order in which the folder was
  // listed.
  for (const auto& [file, text] : FilesOf(table)) contents += text;
  return FilesOf(table).empty() ? "" : Sha256Hex(contents);
}

json SeedFolder::Rows(const std::string& table) const {
  json rows = json::array();
  for (const auto& [file, text] : FilesOf(table)) {
    try {
      json content = json::parse(text);
      // A level file is an object with one array for each level table; other files are the array
      // itself. Any other shape throws a JSON exception, which is rethrown below with the file's
      // name.
      for (json& row : (IsLevelTable(table) ? content.at(table) : content).get_ref<json::array_t&>()) {
        rows.push_back(std::move(row));
      }
    } catch (const json::exception& error) {
      throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
  }
  return rows;
}

void SeedFolder::Write(const fs::path& folder, const json& tables) {
  std::map<int, json> levels;
  // Gives each level file both arrays, so that Rows finds its key even for a level with rows in
  // only one table.
  const json emptyLevel = {{"game", json::array()}, {"map", json::array()}};
  for (const auto& [table, rows] : tables.items()) {
    if (!IsLevelTable(table)) {
      WriteReadable(TableFile(folder, table), rows);
      continue;
    }
    for (const json& row : rows)
      levels.try_emplace(row.at("gid").get<int>(), emptyLevel).first->second[table].push_back(row);
  }
  // Level 7 becomes 007.json; the padding keeps path order equal to level order up to 999.
  for (const auto& [gid, level] : levels) WriteReadable(folder / "levels" / fmt::format("{:03}.json", gid), level);
}

}  // namespace trellway
