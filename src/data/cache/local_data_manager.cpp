/*
 * Reads and writes the enciphered tables, trying the cache folder before the copies shipped as
 * resources. Both sources go through Offer, which deciphers the text and hands it to a reader that
 * may throw to refuse it. A refused cache file is deleted, while a refused shipped one is only
 * logged.
 */
#include "data/cache/local_data_manager.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "data/cache/data_encryption.h"
#include "data/net/json_rows.h"
#include "data/server_data_table.h"
#include "engine/diagnostics/log.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kExtension = ".txt";

// Throws to say that the text is of no use.
using TextReader = std::function<void(std::string)>;

fs::path CacheFile(std::string_view fileName) { return GetSettings().cacheDir / fileName; }

bool IsCached(std::string_view fileName) {
  // With an error code the check reports false for a path that cannot be examined, where the other
  // overload would throw.
  std::error_code unreadable;
  return fs::is_regular_file(CacheFile(fileName), unreadable);
}

// Turns each way of failing into false: a cipher error, empty text, or a std::exception from the
// reader, such as a JSON parse error.
bool Offer(std::string_view enciphered, const TextReader& read) {
  try {
    std::string text = DataEncryption::DecryptString(enciphered);
    if (text.empty()) return false;
    read(std::move(text));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ReadCached(std::string_view fileName, const TextReader& read) {
  if (!IsCached(fileName)) return false;
  // A file that cannot be read becomes empty text, which Offer refuses, so it is removed like a
  // damaged one.
  if (Offer(ReadFile(CacheFile(fileName)).value_or(""), read)) return true;
  LogWarning("{} is damaged and will be fetched again", fileName);
  std::error_code ignored;
  fs::remove(CacheFile(fileName), ignored);
  return false;
}

bool ReadShipped(std::string_view fileName, const TextReader& read) {
  const std::string shipped =
      Utils::GetResourcesStringFile("Table/" + LocalDataManager::RemoveFileNameExtension(fileName));
  if (shipped.empty()) return false;
  if (Offer(shipped, read)) return true;
  LogError("the shipped {} cannot be read; was it built with another cache key?", fileName);
  return false;
}

}  // namespace

// Looks at the cache alone; a table that only ships with the game does not count.
bool LocalDataManager::ExistLocalTableFile(std::string_view tableName) {
  const std::string_view fileName = FileOfTable(tableName);
  return !fileName.empty() && IsCached(fileName);
}

bool LocalDataManager::IsTableCacheName(std::string_view fileName) {
  constexpr std::string_view kTableFiles[] = {
      FILE_NAME_TABLE_VERSION, FILE_NAME_TABLE_SPEC_COIN,    FILE_NAME_TABLE_SPEC_ITEM,  FILE_NAME_TABLE_OPTION,
      FILE_NAME_TABLE_EVENT,   FILE_NAME_TABLE_EVENT_REWARD, FILE_NAME_TABLE_LEVEL_DATA, FILE_NAME_TABLE_MAP_DATA};
  constexpr std::string_view kLanguagePrefix = "Lang";
  // Table names must match exactly, but for languages whatever stands between "Lang" and ".txt" is
  // accepted.
  return std::ranges::count(kTableFiles, fileName) > 0 ||
         (fileName.starts_with(kLanguagePrefix) && fileName.ends_with(kExtension));
}

std::string LocalDataManager::GetLangFileName(SystemLanguage langCode) {
  return fmt::format("Lang{}{}", ServerDataTable::GetLangCode(langCode), kExtension);
}

// Cuts the last four characters without checking what they are, so "Option.txt" gives "Option"; a
// name of four characters or fewer gives an empty string.
std::string LocalDataManager::RemoveFileNameExtension(std::string_view fileName) {
  if (fileName.size() <= kExtension.size()) return {};
  return std::string(fileName.substr(0, fileName.size() - kExtension.size()));
}

std::string LocalDataManager::GetFileContents(std::string_view fileName, bool onlyPersistentPath) {
  std::string contents;
  const TextReader keep = [&contents](std::string text) { contents = std::move(text); };
  if (!ReadCached(fileName, keep) && !onlyPersistentPath) ReadShipped(fileName, keep);
  return contents;
}

// The reader can run twice, first on the cached text and then on the shipped one, so it should
// change nothing of the caller's before it is sure to accept.
bool LocalDataManager::ReadJson(std::string_view fileName, const std::function<void(const json&)>& read) {
  const TextReader parse = [&read](const std::string& text) { read(json::parse(text)); };
  return ReadCached(fileName, parse) || ReadShipped(fileName, parse);
}

bool LocalDataManager::SaveFile(std::string_view fileName, std::string_view jsonData) {
  // Empty data is refused because Offer would take it for damage at the next read.
  if (fileName.empty() || jsonData.empty()) return false;
  try {
    if (ReplaceFile(CacheFile(fileName), DataEncryption::EncryptString(jsonData))) return true;
    LogWarning("cannot write {}", CacheFile(fileName).string());
  } catch (const CodecError& error) {
    LogWarning("cannot encipher {}: {}", fileName, error.what());
  }
  return false;
}

std::vector<PacketDataTableVersion> LocalDataManager::GetTableVersion() {
  std::vector<PacketDataTableVersion> versions;
  ReadJson(FILE_NAME_TABLE_VERSION,
           [&versions](const json& list) { versions = ReadRows<PacketDataTableVersion>(list.at("m_DATA_VERSION")); });
  return versions;
}

void LocalDataManager::SaveTableVersion(const std::vector<PacketDataTableVersion>& versions) {
  if (versions.empty()) return;
  // Stores the list in the form of a whole reply; GetTableVersion reads back only
  // "m_DATA_VERSION", and the other fields are constants.
  const json reply = {
      {"m_DATA_VERSION", versions}, {"crypt_fail", 0}, {"network_result", 0}, {"order", 0}, {"originalJson", ""}};
  SaveFile(FILE_NAME_TABLE_VERSION, ToJsonText(reply));
}

}  // namespace trellway
