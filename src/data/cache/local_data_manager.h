// The enciphered table files in the data folder, with the tables that ship under "Table/" to fall back on.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/net/table_rows.h"

namespace trellway {

enum class SystemLanguage;

struct LocalDataManager {
  static constexpr std::string_view FILE_NAME_TABLE_VERSION = "TableVersion.txt";
  static constexpr std::string_view FILE_NAME_TABLE_SPEC_COIN = "SpecCoin.txt";
  static constexpr std::string_view FILE_NAME_TABLE_SPEC_ITEM = "SpecItem.txt";
  static constexpr std::string_view FILE_NAME_TABLE_OPTION = "Option.txt";
  static constexpr std::string_view FILE_NAME_TABLE_EVENT = "Event.txt";
  static constexpr std::string_view FILE_NAME_TABLE_EVENT_REWARD = "EventReward.txt";
  static constexpr std::string_view FILE_NAME_TABLE_LEVEL_DATA = "LevelData.txt";
  static constexpr std::string_view FILE_NAME_TABLE_MAP_DATA = "MapData.txt";

  // The file of a table, by the server's name for it; empty for a name that has none.
  static constexpr std::string_view FileOfTable(std::string_view tableName) {
    constexpr auto kFiles = std::to_array<std::pair<std::string_view, std::string_view>>({
        {"coin", FILE_NAME_TABLE_SPEC_COIN},
        {"item", FILE_NAME_TABLE_SPEC_ITEM},
        {"option", FILE_NAME_TABLE_OPTION},
        {"event", FILE_NAME_TABLE_EVENT},
        {"event_reward", FILE_NAME_TABLE_EVENT_REWARD},
        {"game", FILE_NAME_TABLE_LEVEL_DATA},
        {"map", FILE_NAME_TABLE_MAP_DATA},
    });
    for (const auto& [name, file] : kFiles) {
      if (name == tableName) return file;
    }
    return {};
  }
  static bool ExistLocalTableFile(std::string_view tableName);
  // Whether a file of this name in the cache folder is a table, their version list or a language.
  static bool IsTableCacheName(std::string_view fileName);
  static std::string GetLangFileName(SystemLanguage langCode);
  static std::string RemoveFileNameExtension(std::string_view fileName);

  // The deciphered cache file, or failing that the shipped one; empty when there is neither.
  static std::string GetFileContents(std::string_view fileName, bool onlyPersistentPath = false);
  // The same as JSON, handed to `read`, which throws to reject it. A cache file that cannot be deciphered, does not
  // parse or is rejected is deleted, so that it is fetched again. False when nothing was accepted.
  static bool ReadJson(std::string_view fileName, const std::function<void(const nlohmann::json&)>& read);
  // False when the file keeps its old content.
  static bool SaveFile(std::string_view fileName, std::string_view jsonData);

  // Empty when no list is stored. An empty list is not saved.
  static std::vector<PacketDataTableVersion> GetTableVersion();
  static void SaveTableVersion(const std::vector<PacketDataTableVersion>& versions);
};

}  // namespace trellway
