// The two wire records: made from the model, and mapped to and from JSON.
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "level/map_data.h"
#include "shell/util/json_fields.h"

namespace trellway {
namespace {

// The one list of keys for reading, checking and writing, so a new field has to be added here to
// travel. Record is deduced as const when writing. unreadableField is left out on purpose, as it
// is not part of the wire form.
template <typename Record, typename Visit>
void VisitLevelFields(Record& record, Visit visit) {
  visit("ab_test", record.ab_test);
  visit("arrival_time", record.arrival_time);
  visit("collect_data", record.collect_data);
  visit("game_mode", record.game_mode);
  visit("gid", record.gid);
  visit("map_count", record.map_count);
  visit("map_mode", record.map_mode);
  visit("move_count", record.move_count);
  visit("res_level", record.res_level);
  visit("res_star", record.res_star);
  visit("star_point_1", record.star_point_1);
  visit("star_point_2", record.star_point_2);
  visit("star_point_3", record.star_point_3);
}

// The same arrangement for a sub-board. The order of the visits also decides which fault is
// reported when several fields are bad.
template <typename Record, typename Visit>
void VisitMapFields(Record& record, Visit visit) {
  visit("board_data", record.board_data);
  visit("drop", record.drop);
  visit("drop_block_prob", record.drop_block_prob);
  visit("gid", record.gid);
  visit("map_param", record.map_param);
  visit("mid", record.mid);
  visit("moving", record.moving);
  visit("road", record.road);
  visit("rotation", record.rotation);
}

// The visitor keeps a reference to the JSON, so it must be used while that value is alive, as
// from_json does by passing it on directly.
auto ReadFrom(const nlohmann::json& json) {
  return [&json](const char* key, auto& value) { ReadField(json, key, value); };
}

// A value as the message quotes it: a deeply nested or long one is cut short.
std::string Quoted(const nlohmann::json& value) {
  constexpr std::size_t kLongest = 40;
  // The cut applies to arrays and objects: a dump of 41 characters becomes its first 40 and three
  // dots.
  if (value.is_structured() && value.dump().size() > kLongest) return value.dump().substr(0, kLongest) + "...";
  return value.dump();
}

// "move_count: \"abc\" is not a whole number"
auto CheckIn(const nlohmann::json& json, std::string& fault) {
  return [&json, &fault](const char* key, const auto& value) {
    // The C++ type of the member decides which JSON type is demanded, so changing a field's type
    // changes its check too.
    constexpr bool isInt = std::is_same_v<std::remove_cvref_t<decltype(value)>, int>;
    // Once a fault is noted, later fields are passed over, so the first one stands.
    if (!fault.empty() || (isInt ? IsIntField(json, key) : IsTextField(json, key))) return;
    fault = fmt::format("{}: {} is not {}", key, Quoted(json.at(key)), isInt ? "a whole number" : "a text");
  };
}

auto WriteTo(nlohmann::json& json) {
  return [&json](const char* key, const auto& value) { json[key] = value; };
}

std::string DropText(const MapBoardData& board) {
  const std::string lists = board.GetGeneratorDropJsonFormat();
  const std::string tables = board.GetGeneratorSpecialDropJsonFormat();
  // Without lists the tables stand alone, with no comma in front.
  return lists.empty() ? tables : lists + "," + tables;
}

}  // namespace

// ab_test and arrival_time have no source in the model and keep their defaults, "a" and 0.
// map_count is taken from the boards the level has now, not from the count received.
PacketGameLevelData::PacketGameLevelData(const MapData& mapData)
    : collect_data(mapData.GetCollectJsonFormat()),
      game_mode(static_cast<int>(mapData.target)),
      gid(mapData.gid),
      map_count(mapData.SubMapCount()),
      map_mode(mapData.GetParamJsonFormat()),
      move_count(mapData.moveCount),
      res_level(mapData.bonusOpenConditionLevel),
      res_star(mapData.bonusOpenConditionStarCount),
      star_point_1(mapData.scorePoint[0]),
      star_point_2(mapData.scorePoint[1]),
      star_point_3(mapData.scorePoint[2]) {}

// The parameters gid and mid share their names with the members; in gid(gid) the outer name is the
// member and the inner one the parameter.
PacketGameMapData::PacketGameMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& boardData)
    : board_data(boardData.GetBoardJsonFormat(goalTarget)),
      drop(DropText(boardData)),
      drop_block_prob(boardData.GetDropBlockProbJsonFormat()),
      gid(gid),
      map_param(boardData.GetMapParamJsonFormat()),
      mid(mid),
      moving(boardData.GetMovingJsonFormat()),
      road(boardData.GetRoadJsonFormat()),
      rotation(boardData.GetRotaitonJsonFormat()) {}

// Reads first, then checks the same JSON again to note a fault. The fault is stored rather than
// thrown here, and the MapData constructor throws it when that level is opened, so other levels
// stay usable.
void from_json(const nlohmann::json& json, PacketGameLevelData& record) {
  VisitLevelFields(record, ReadFrom(json));
  VisitLevelFields(record, CheckIn(json, record.unreadableField));
}

void to_json(nlohmann::json& json, const PacketGameLevelData& record) { VisitLevelFields(record, WriteTo(json)); }

// Works in the same two passes, with the fault kept in the sub-board's own record.
void from_json(const nlohmann::json& json, PacketGameMapData& record) {
  VisitMapFields(record, ReadFrom(json));
  VisitMapFields(record, CheckIn(json, record.unreadableField));
}

void to_json(nlohmann::json& json, const PacketGameMapData& record) { VisitMapFields(record, WriteTo(json)); }

}  // namespace trellway
