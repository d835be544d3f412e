// A level's row of the level table; the field names are its JSON keys.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace trellway {

class MapData;

struct PacketGameLevelData {
  PacketGameLevelData() = default;
  explicit PacketGameLevelData(const MapData& mapData);

  bool operator==(const PacketGameLevelData&) const = default;

  std::string ab_test = "a";
  int arrival_time = 0;
  std::string collect_data;
  int game_mode = 0;
  int gid = 0;
  int map_count = 0;
  std::string map_mode;
  int move_count = 0;
  int res_level = 0;
  int res_star = 0;
  int star_point_1 = 0;
  int star_point_2 = 0;
  int star_point_3 = 0;

  // Not on the wire: the first field whose value its type cannot take, and why. Such a level refuses to start.
  std::string unreadableField;
};

void from_json(const nlohmann::json& json, PacketGameLevelData& record);
void to_json(nlohmann::json& json, const PacketGameLevelData& record);

}  // namespace trellway
