/*
 * Reads a JSON sheet into rows, taking the English column and the one that matches the device's
 * language.
 */
#include "data/text/text_sheet.h"

#include <nlohmann/json.hpp>

#include "engine/diagnostics/log.h"
#include "shell/util/json_fields.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

const char* ColumnOf(SystemLanguage systemLanguage) {
  for (const auto& [language, column] : TextSheet::kColumns) {
    if (language == systemLanguage) return column;
  }
  // Languages without a column get the first one, English, so `text` then equals `en`.
  return TextSheet::kColumns.front().second;
}

}  // namespace

std::vector<TextSheet::Row> TextSheet::Load(std::string_view path) {
  nlohmann::json sheet = Utils::JsonToDict(Utils::GetResourcesStringFile(path));
  const char* column = ColumnOf(GlobalSetting::GetSystemLanguage());
  std::vector<Row> rows;
  // If the parsed sheet is null, the brackets add an empty "dataArray" to it and the loop runs
  // zero times, which is why `sheet` is not const.
  for (const nlohmann::json& cells : sheet["dataArray"]) {
    Row& row = rows.emplace_back();
    ReadField(cells, "key", row.key);
    ReadField(cells, "en", row.en);
    ReadField(cells, column, row.text);
  }
  if (rows.empty()) LogError("the text sheet {} is missing or empty", path);
  return rows;
}

}  // namespace trellway
