// Builds the "Table" folder that the game ships with: the enciphered server tables and the completed text sheets.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/cache/local_data_manager.h"
#include "data/text/text_sheet.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "server/seed_folder.h"

namespace trellway {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first name finds the source under "text" and goes into the sheet itself; the path says where
// the output goes.
constexpr std::pair<const char*, std::string_view> kSheets[] = {
    {"common", TextSheet::LangVoskelCommon}, {"game", TextSheet::LangZenthra}, {"age_gate", TextSheet::AgeGate}};

void Write(const fs::path& file, std::string_view content) {
  if (!ReplaceFile(file, content, Durability::Cached)) throw std::runtime_error("cannot write " + file.string());
}

// Writes each table's rows as JSON, enciphered and then put into Base64 so that the file is plain
// text. They can only be read back with the same key.
void PackTables(const fs::path& sources, const fs::path& output, const std::string& key) {
  const SeedFolder seed(sources);
  for (const char* table : kTableNames) {
    Write(output / "Table" / LocalDataManager::FileOfTable(table),
          ToBase64(Encrypt(Cipher::Aes256, key, seed.Rows(table).dump())));
  }
}

// What a translation must keep of the English: placeholders, colour spans and line breaks, in any order.
std::multiset<std::string> Markup(const std::string& text) {
  // Matches such pieces as {0}, [PLAYER_NAME], <b> and a line break. Square brackets count only
  // round capitals and underscores, so "[Ok]" is ordinary text. It is static because building a
  // regex is slow and this runs for every cell.
  static const std::regex markup(R"(\{[^}]*\}|\[[A-Z_]+\]|<[^>]*>|\n)");
  // A multiset also compares how often each piece occurs: a text with {0} once does not match one
  // that has it twice.
  std::multiset<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), markup); match != std::sregex_iterator(); ++match) {
    found.insert(match->str());
  }
  return found;
}

// The game has no fallback of its own, so every language needs a text of its own.
json CompleteRow(const std::string& key, const json& cells) {
  const std::string english = cells.value("en", "");
  if (english.empty()) throw std::runtime_error(fmt::format("the row {} has no English text", key));
  json row = {{"key", key}};
  for (const auto& [language, column] : TextSheet::kColumns) {
    if (!cells.contains(column)) throw std::runtime_error(fmt::format("the row {} has no text in {}", key, column));
    row[column] = cells[column];
  }
  for (const auto& [column, text] : cells.items()) {
    // The row now holds the key and every known column, so a column that is not in it is unknown.
    // This is why the row is filled first.
    if (!row.contains(column)) throw std::runtime_error(fmt::format("{} has the unknown column {}", key, column));
    // get throws when the cell is not a string, so numbers and nulls are refused too.
    if (text.get<std::string>().empty()) throw std::runtime_error(fmt::format("{} is empty in {}", key, column));
    if (Markup(text) != Markup(english)) {
      throw std::runtime_error(
          fmt::format("{} in {} does not keep the placeholders and line breaks of en", key, column));
    }
  }
  return row;
}

// Checks a whole sheet before writing it, so a faulty row leaves that sheet's earlier output as it
// was. Sheets before it have already been replaced.
void PackSheets(const fs::path& sources, const fs::path& output) {
  for (const auto& [name, path] : kSheets) {
    const fs::path source = sources / "text" / fmt::format("{}.json", name);
    json sheet = {{"SheetName", name}, {"WorksheetName", name}, {"dataArray", json::array()}};
    try {
      // Without content the parser gets an empty text, which it rejects, so a missing source
      // becomes an error and not an empty sheet.
      const json rows = json::parse(ReadFile(source).value_or(""));
      // The library keeps object keys sorted, so the rows come out in the order of their keys,
      // whatever the order in the source.
      for (const auto& [key, cells] : rows.items()) sheet["dataArray"].push_back(CompleteRow(key, cells));
    } catch (const std::exception& error) {
      // Adds the file to the message, as CompleteRow knows only the row and the column.
      throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
    }
    Write(output / fmt::format("{}.txt", path), sheet.dump());
  }
}

}  // namespace
}  // namespace trellway

int main(int argc, char** argv) try {
  if (argc != 3 && argc != 4) throw std::runtime_error("usage: pack-tables SOURCE_ASSETS BUILT_ASSETS [CACHE_KEY]");
  // The settings are consulted only when no key is given as the third argument.
  trellway::PackTables(argv[1], argv[2], argc == 4 ? argv[3] : trellway::Settings().cacheKey);
  trellway::PackSheets(argv[1], argv[2]);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "pack-tables: %s\n", error.what());
  return 1;
}
