// A sub-board's row of the map table; the field names are its JSON keys.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "level/kinds/goal_target.h"

namespace trellway {

class MapBoardData;

struct PacketGameMapData {
  PacketGameMapData() = default;
  PacketGameMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& boardData);

  PacketGameMapData Clone() const { return *this; }
  bool operator==(const PacketGameMapData&) const = default;

  std::string board_data;
  std::string drop;
  std::string drop_block_prob;
  int gid = 0;
  std::string map_param;
  int mid = 0;  // The sub-board's number within its level, from 1.
  std::string moving;
  std::string road;
  std::string rotation;

  // Not on the wire: the first field whose value its type cannot take, and why. Its level refuses to start.
  std::string unreadableField;
};

void from_json(const nlohmann::json& json, PacketGameMapData& record);
void to_json(nlohmann::json& json, const PacketGameMapData& record);

}  // namespace trellway
