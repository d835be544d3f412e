// The requests to the game server that carry more than the common fields.
#pragma once

#include "data/net/facebook_user_data.h"
#include "data/net/packet_base.h"
#include "level/format/packet_game_level_data.h"
#include "level/format/packet_game_map_data.h"

namespace trellway {

struct ReqPacketLoadGameTable : ReqPacketBase {
  ReqPacketLoadGameTable(int patch, std::string tableList) : data_info(std::move(tableList)), patch(patch) {}
  void Write(nlohmann::json& json) const override;

  std::string data_info;
  int patch;  // 1 asks for the version list, 0 for the tables named in data_info.
};

struct ReqPacketLevelClearRateLog : ReqPacketBase {
  explicit ReqPacketLevelClearRateLog(int gid);
  void Write(nlohmann::json& json) const override;

  int gid;
  int used_move = 0;
};

struct ReqPackageUserCSRewarded : ReqPacketBase {
  explicit ReqPackageUserCSRewarded(int noticeId) : nid(std::to_string(noticeId)) {}
  void Write(nlohmann::json& json) const override;

  std::string nid;
};

struct ReqPacketLanguage : ReqPacketBase {
  void Write(nlohmann::json& json) const override;

  std::string lang = "EN";
};

struct ReqPacketLevelStartLog : ReqPacketBase {
  void Write(nlohmann::json& json) const override;

  int gid = 0;
  int initial_move_count = 0;
  int initial_coin = 0;
};

struct ReqPacketLevelCompleteLog : ReqPacketBase {
  void Write(nlohmann::json& json) const override;

  int gid = 0;
  int game_key = 0;
  int level_cleared = 0;
  int shop_entered = 0;
  int purchase_move_coin = 0;
  int purchase_move_ad = 0;
  std::string iap_product_list;
  std::string coin_product_list;
  std::string used_booster_list;
  std::string left_goal_list;
  int left_move_count = 0;
  int star_count = 0;
  int used_move = 0;
};

struct ReqPacketSaveUserData : ReqPacketBase {
  void Write(nlohmann::json& json) const override;

  FacebookUserData user_data = FacebookUserData::FromPlayerData();
};

// ---- The level editor's

struct ReqPacketMapTool : ReqPacketBase {
  void Write(nlohmann::json& json) const override;

  std::string ab_test = "a";
};

using ReqPacketLoadGameData = ReqPacketMapTool;
using ReqPacketLoadMapData = ReqPacketMapTool;

struct ReqPacketReloadGameData : ReqPacketMapTool {
  explicit ReqPacketReloadGameData(int gid) : gid(gid) {}
  void Write(nlohmann::json& json) const override;

  int gid;
};

using ReqPacketReloadMapData = ReqPacketReloadGameData;

struct ReqPacketSaveGameData : ReqPacketMapTool {
  ReqPacketSaveGameData() = default;
  explicit ReqPacketSaveGameData(const MapData& mapData) : level(mapData) {}
  void Write(nlohmann::json& json) const override;

  PacketGameLevelData level;        // Its fields are sent as this record's own, all but arrival_time.
  std::optional<std::string> type;  // "IN" for a new level, "UP" for a changed one.
};

struct ReqPacketSaveMapData : ReqPacketMapTool {
  ReqPacketSaveMapData() = default;
  ReqPacketSaveMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& boardData)
      : board(gid, mid, goalTarget, boardData) {}
  void Write(nlohmann::json& json) const override;

  PacketGameMapData board;  // Its fields are sent as this record's own.
};

// A level and all its sub-boards, which the server stores together or not at all.
struct ReqPacketSaveLevelData : ReqPacketSaveGameData {
  explicit ReqPacketSaveLevelData(const MapData& mapData);
  void Write(nlohmann::json& json) const override;

  std::vector<PacketGameMapData> boards;  // Sent as "map", a JSON list, numbered from 1 in this order.
};

struct ReqPacketClearAllMapData : ReqPacketMapTool {
  static constexpr int kEverySubBoard = 999999;

  explicit ReqPacketClearAllMapData(int gid) : gid(gid) {}
  void Write(nlohmann::json& json) const override;

  int gid;
  int del = 1;
  int mid = kEverySubBoard;
};

}  // namespace trellway
