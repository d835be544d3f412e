/*
 * Turns request records into the JSON fields sent to the game server. The base constructor takes
 * the device, version and access token once, when a record is built, and Write only copies members
 * into the object it is given. Each derived Write also runs its parent's Write, so the common
 * fields are part of every request here. The save records merge a level or a board into the same
 * object, which makes the order of their steps matter.
 */
#include "data/net/requests.h"

#include <nlohmann/json.hpp>

#include "data/player_data_manager.h"
#include "level/map_data.h"
#include "platform/settings.h"
#include "services/analytics/app_event_manager.h"
#include "services/global_setting.h"
#include "services/social/facebook_manager.h"

namespace trellway {
namespace {

using nlohmann::json;

// An empty optional becomes JSON null. A form command later drops null fields, while a JSON
// command sends them as null.
json TextOrNull(const std::optional<std::string>& text) { return text ? json(*text) : json(); }

}  // namespace

// A store without a case of its own is reported as "android", so a new enumerator lands there
// until it gets a case.
std::string NetCommonData::GetStoreMarket(StoreMarket market) {
  switch (market) {
    case StoreMarket::AppStore:
      return "ios";
    case StoreMarket::AmazonStore:
      return "amazon";
    case StoreMarket::OneStore:
      return "onestore";
    case StoreMarket::Canvas:
      return "f";
    default:
      return "android";
  }
}

std::string NetCommonData::GetStoreMarket() { return GetStoreMarket(GlobalSetting::storeMarket()); }

// ConfigData must be loaded before the first request is built, since it is dereferenced here. A
// token that changes later does not reach a record that already exists.
ReqPacketBase::ReqPacketBase()
    : device(NetCommonData::GetStoreMarket()),
      device_id(PlayerDataManager::GetDeviceID()),
      userversion(std::to_string(GlobalSetting::ConfigData->AppVersionNumber)) {
  access_token = FacebookManager::fbAccessToken;
}

void ReqPacketBase::Write(json& json) const {
  json["device"] = device;
  json["device_id"] = device_id;
  json["userversion"] = userversion;
  json["signed_key"] = TextOrNull(signed_key);
  json["access_token"] = access_token;
  json["order"] = order;
  // For a command of Kind::Form, zip 1 also makes WebCommandBase expect a gzipped reply.
  json["zip"] = zip;
}

void ReqPacketLoadGameTable::Write(json& json) const {
  ReqPacketBase::Write(json);
  json["data_info"] = data_info;
  json["patch"] = patch;
}

ReqPacketLevelClearRateLog::ReqPacketLevelClearRateLog(int gid) : gid(gid) {
  // The move count is copied now, so the record must be built while m_TempBox still holds the
  // count to report.
  used_move = AppEventManager::m_TempBox->UsedMoveCount;
}

void ReqPacketLevelClearRateLog::Write(json& json) const {
  ReqPacketBase::Write(json);
  json["gid"] = gid;
  json["used_move"] = used_move;
}

void ReqPackageUserCSRewarded::Write(json& json) const {
  ReqPacketBase::Write(json);
  json["nid"] = nid;
}

void ReqPacketLanguage::Write(json& json) const {
  ReqPacketBase::Write(json);
  json["lang"] = lang;
}

void ReqPacketLevelStartLog::Write(json& json) const {
  ReqPacketBase::Write(json);
  json["gid"] = gid;
  json["initial_move_count"] = initial_move_count;
  json["initial_coin"] = initial_coin;
}

void ReqPacketLevelCompleteLog::Write(json& json) const {
  ReqPacketBase::Write(json);
  json["gid"] = gid;
  json["game_key"] = game_key;
  json["level_cleared"] = level_cleared;
  json["shop_entered"] = shop_entered;
  json["purchase_move_coin"] = purchase_move_coin;
  json["purchase_move_ad"] = purchase_move_ad;
  json["iap_product_list"] = iap_product_list;
  json["coin_product_list"] = coin_product_list;
  json["used_booster_list"] = used_booster_list;
  json["left_goal_list"] = left_goal_list;
  json["left_move_count"] = left_move_count;
  json["star_count"] = star_count;
  json["used_move"] = used_move;
}

void ReqPacketSaveUserData::Write(json& json) const {
  ReqPacketBase::Write(json);
  json["user_data"] = user_data;
}

void ReqPacketMapTool::Write(json& json) const {
  ReqPacketBase::Write(json);
  json["ab_test"] = ab_test;
}

void ReqPacketReloadGameData::Write(json& json) const {
  // Going through the map tool's Write, not the base's, is what adds ab_test.
  ReqPacketMapTool::Write(json);
  json["gid"] = gid;
}

void ReqPacketSaveGameData::Write(json& json) const {
  // The type is spelled in full because the parameter named json hides it. The level is merged
  // first, so arrival_time can be dropped from it and the fields written below win over any equal
  // key.
  json.update(nlohmann::json(level));
  json.erase("arrival_time");
  json["type"] = TextOrNull(type);
  ReqPacketMapTool::Write(json);
}

void ReqPacketSaveMapData::Write(json& json) const {
  ReqPacketMapTool::Write(json);
  // Merged last, so here the board's value wins over an equal key, the reverse of
  // ReqPacketSaveGameData.
  json.update(nlohmann::json(board));
}

ReqPacketSaveLevelData::ReqPacketSaveLevelData(const MapData& mapData) : ReqPacketSaveGameData(mapData) {
  // Boards are numbered by their place: three boards get mid 1, 2 and 3, whatever they hold.
  // Reordering listBoardData therefore renumbers them.
  for (int mid = 1; const auto& board : mapData.listBoardData)
    boards.emplace_back(mapData.gid, mid++, mapData.target, *board);
}

void ReqPacketSaveLevelData::Write(json& json) const {
  ReqPacketSaveGameData::Write(json);
  // The list goes in after the level's fields and replaces any "map" key among them.
  json["map"] = boards;
}

void ReqPacketClearAllMapData::Write(json& json) const {
  ReqPacketMapTool::Write(json);
  json["gid"] = gid;
  json["del"] = del;
  json["mid"] = mid;
}

}  // namespace trellway
