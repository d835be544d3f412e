// The start-up exchange: the versions of the tables, and then the tables that the game finds it lacks.
#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "server/routes/routes.h"

namespace trellway {
namespace {

using nlohmann::json;

// m_SPEC_EVENT_REWARD for "event_reward".
std::string ReplyMember(std::string table) {
  std::ranges::transform(table, table.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return "m_SPEC_" + table;
}

json VersionList(const TableStore& tables) {
  json rows = json::array();
  for (const TableVersion& table : tables.Versions()) {
    rows.push_back({{"seq", rows.size() + 1}, {"table_name", table.name}, {"table_version", table.version}});
  }
  return {{"m_DATA_VERSION", std::move(rows)}};
}

// The list comes with its quotes: "coin,option,game", or from the web build with a blank after each comma. Unknown
// names are passed over.
json ListedTables(const TableStore& tables, std::string list) {
  std::erase(list, '"');
  std::erase(list, ' ');
  list = "," + list + ",";
  json reply = json::object();
  for (const TableVersion& table : tables.Versions()) {
    if (list.find("," + table.name + ",") != std::string::npos)
      reply[ReplyMember(table.name)] = tables.Rows(table.name);
  }
  return reply;
}

json GameData(ServerContext& context, const ServerRequest& request) {
  return request.Number("patch") == 1 ? VersionList(context.tables)
                                      : ListedTables(context.tables, request.Text("data_info"));
}

// The game ships all of its texts itself, so the server has none to add in any language.
json Language(ServerContext&, const ServerRequest&) {
  return {{"m_SPEC_LANG", SuccessBlock({{"mobile_lang", json::array()}})}};
}

}  // namespace

Routes TableRoutes() { return {Command("game_data", GameData), Command("m_json_lang.php", Language)}; }

}  // namespace trellway
