// The level editor's commands: loading and saving level records and sub-board records.
#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "level/level_limits.h"
#include "server/routes/routes.h"

namespace trellway {
namespace {

using nlohmann::json;

constexpr int kNewSubBoard = 0;
constexpr int kEverySubBoard = 999999;

constexpr const char* kLevelNumbers[] = {"game_mode", "map_count",    "move_count",   "res_level",
                                         "res_star",  "star_point_1", "star_point_2", "star_point_3"};
constexpr const char* kLevelTexts[] = {"ab_test", "collect_data", "map_mode"};
constexpr const char* kSubBoardTexts[] = {"board_data", "drop", "drop_block_prob", "map_param",
                                          "moving",     "road", "rotation"};

// What tells one row of a table from the others; a level record has no sub-board number.
using RowKey = std::pair<int, int>;

RowKey KeyOf(const json& row) { return {row.value("gid", 0), row.value("mid", 0)}; }

// The row with that key; a new one is placed in the order of the keys.
json& RowFor(json& rows, const RowKey& key, json fresh) {
  auto& list = rows.get_ref<json::array_t&>();
  if (const auto found = std::ranges::find(list, key, KeyOf); found != list.end()) return *found;
  return *list.insert(std::ranges::find_if(list, [&](const json& row) { return KeyOf(row) > key; }), std::move(fresh));
}

json RowsOfLevel(json rows, int gid) {
  std::erase_if(rows.get_ref<json::array_t&>(), [gid](const json& row) { return KeyOf(row).first != gid; });
  return rows;
}

json Load(const std::string& table, ServerContext& context, const ServerRequest& request) {
  json rows = context.tables.Rows(table);
  return {{table, request.Has("gid") ? RowsOfLevel(std::move(rows), request.Number("gid")) : std::move(rows)}};
}

json LoadGame(ServerContext& context, const ServerRequest& request) { return Load("game", context, request); }

json LoadMap(ServerContext& context, const ServerRequest& request) { return Load("map", context, request); }

int LevelToEdit(const ServerContext& context, const ServerRequest& request) {
  if (!context.options.allowEdit) throw RequestError("This server does not accept edits", RequestError::kForbidden);
  const int gid = request.Number("gid");
  if (gid < 1) throw RequestError("gid must be 1 or more");
  return gid;
}

void CheckSubBoardNumber(int number, const char* field) {
  if (number < 0 || number > LevelLimits::kMaxSubBoards) {
    throw RequestError(fmt::format("{} must be from 0 to {}", field, LevelLimits::kMaxSubBoards));
  }
}

json Saved(int mid) { return {{"mid", std::to_string(mid)}}; }

// The editor's "type" is no guide to whether the level exists, so both kinds of save add or replace.
json LevelRowsWith(ServerContext& context, const ServerRequest& request, int gid) {
  CheckSubBoardNumber(request.Number("map_count"), "map_count");
  json rows = context.tables.Rows("game");
  json& row = RowFor(rows, {gid, 0}, {{"gid", gid}, {"arrival_time", 0}});
  for (const char* field : kLevelNumbers) row[field] = request.Number(field);
  for (const char* field : kLevelTexts) row[field] = request.Text(field);
  return rows;
}

json SaveGame(ServerContext& context, const ServerRequest& request) {
  context.tables.Replace("game", LevelRowsWith(context, request, LevelToEdit(context, request)));
  return Saved(0);
}

int NextSubBoardNumber(const json& rows, int gid) {
  int last = 0;
  for (const json& row : rows) {
    if (KeyOf(row).first == gid) last = std::max(last, KeyOf(row).second);
  }
  return last + 1;
}

json SaveMap(ServerContext& context, const ServerRequest& request) {
  const int gid = LevelToEdit(context, request);
  int mid = request.Number("mid");
  json rows = context.tables.Rows("map");
  if (request.Text("del") == "1") {
    std::erase_if(rows.get_ref<json::array_t&>(), [&](const json& row) {
      return mid == kEverySubBoard ? KeyOf(row).first == gid : KeyOf(row) == RowKey(gid, mid);
    });
  } else {
    if (!request.Has("board_data")) throw RequestError("board_data is missing");
    if (mid == kNewSubBoard) mid = NextSubBoardNumber(rows, gid);
    CheckSubBoardNumber(mid, "mid");
    json& row = RowFor(rows, {gid, mid}, {{"gid", gid}, {"mid", mid}});
    for (const char* field : kSubBoardTexts) row[field] = request.Text(field);
  }
  context.tables.Replace("map", rows);
  return Saved(mid);
}

// The level's sub-boards as "map" lists them, numbered from 1 in its order, in place of those stored.
json BoardRowsWith(ServerContext& context, const ServerRequest& request, int gid) {
  const json boards = json::parse(request.Text("map"), nullptr, false);
  if (!boards.is_array() || boards.empty()) throw RequestError("map must be a list of sub-boards");
  if (std::ssize(boards) != request.Number("map_count")) throw RequestError("map_count must count the sub-boards");
  json rows = context.tables.Rows("map");
  std::erase_if(rows.get_ref<json::array_t&>(), [gid](const json& row) { return KeyOf(row).first == gid; });
  for (int mid = 1; const json& board : boards) {
    if (!board.is_object() || !board.contains("board_data")) throw RequestError("a sub-board lacks its board_data");
    json& row = RowFor(rows, {gid, mid}, {{"gid", gid}, {"mid", mid}});
    for (const char* field : kSubBoardTexts) {
      const json text = board.value(field, json(""));
      if (!text.is_string()) throw RequestError(fmt::format("{} of sub-board {} must be a text", field, mid));
      row[field] = text;
    }
    ++mid;
  }
  return rows;
}

// A whole level in one request: its record and every sub-board are stored together or not at all, so that no save
// cut short leaves a level that is half old and half new.
json SaveLevel(ServerContext& context, const ServerRequest& request) {
  const int gid = LevelToEdit(context, request);
  json levels = LevelRowsWith(context, request, gid);
  json boards = BoardRowsWith(context, request, gid);
  context.tables.Replace("game", levels);
  context.tables.Replace("map", boards);
  return Saved(request.Number("map_count"));
}

}  // namespace

Routes EditorRoutes() {
  return {Command("load_game", LoadGame), Command("load_map", LoadMap), Command("save_game", SaveGame),
          Command("save_map", SaveMap), Command("save_level", SaveLevel)};
}

}  // namespace trellway
