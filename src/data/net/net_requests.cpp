/*
 * Builds a request record for each server command, wraps it in a WebCommand and hands it to
 * NetworkManager, which owns it from then on. Game commands mostly go through PostForm and the
 * level editor's through PostForMapTool, which can also report an abandoned command. The two level
 * logs are tied together by CurrentLevelCache: the start log stores the player's state there, and
 * the complete log reads what was gathered during the level, including the game key without which
 * it sends nothing.
 */
#include "data/net/net_requests.h"

#include <ranges>

#include "data/net/network_manager.h"
#include "data/net/web_command.h"
#include "data/player_data_manager.h"
#include "level/map_data.h"
#include "services/analytics/app_event_manager.h"
#include "session/current_level_cache.h"
#include "session/game_main.h"
#include "shell/util/common_util.h"

namespace trellway {
namespace {

// First argument of ReqPacketLoadGameTable: whether "game_data" is asked for versions or for the
// tables named in the second argument.
constexpr int kVersionsOnly = 1;
constexpr int kNamedTables = 0;
// The value of CurrentLevelCache::GameKey that keeps RequestLevelComplete from sending.
constexpr int kNoGameKey = -1;

// Without a callback the reply is parsed as a bare ResPacketBase and nobody is told of it. No
// OnAbandoned is set either, so callers of these commands do not hear when one is dropped.
template <class Response = ResPacketBase>
void PostForm(std::string_view subUrl, const ReqPacketBase& req, NetReqCompleteHandler<Response> callback = {}) {
  NetworkManager::Instance()->StartNetwork(WebCommand<Response>::MakeForm(subUrl, req, std::move(callback)));
}

template <class Response>
void PostForMapTool(std::string_view subUrl, const ReqPacketBase& req, NetReqCompleteHandler<Response> callback,
                    Owned<> onAbandoned) {
  auto command = WebCommand<Response>::MakeFormForMapTool(subUrl, req, std::move(callback));
  // Has to be attached before StartNetwork, which takes the command away and, when the device is
  // offline, abandons it before returning.
  command->OnAbandoned = std::move(onAbandoned);
  NetworkManager::Instance()->StartNetwork(std::move(command));
}

// Lists the newest push first without changing the stack: pushes of 1, 2 and 3 are written in the
// order 3, 2, 1.
std::string TopFirst(const std::vector<int>& stack) { return CommonUtil::ArrayToString(stack | std::views::reverse); }

}  // namespace

void NetRequestLoadGameTable::RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> callback) {
  // The table list stays empty, since no table contents are wanted.
  PostForm("game_data", ReqPacketLoadGameTable(kVersionsOnly, ""), std::move(callback));
}

void NetRequestLoadGameTable::Request(NetReqCompleteHandler<ResPacketLoadGameTable> callback,
                                      std::string tableInfoList) {
  PostForm("game_data", ReqPacketLoadGameTable(kNamedTables, std::move(tableInfoList)), std::move(callback));
}

void NetRequestResume::Request() { PostForm("resume", ReqPacketBase()); }

void NetRequestLevelClearRateLog::RequestLevelStart(int gid) {
  // Uses the same command as NetRequestLevelStartLog, but sends no move count or coins and leaves
  // CurrentLevelCache alone.
  PostForm("game_start", ReqPacketLevelClearRateLog(gid));
}

void NetRequestLevelClearRateLog::RequestLevelClear(int gid) { PostForm("game_end", ReqPacketLevelClearRateLog(gid)); }

void NetRequestUserCSReward::Request(NetReqCompleteHandler<ResPacketUserCSReward> callback) {
  PostForm("get_user_notice", ReqPacketBase(), std::move(callback));
}

// Names a single notice by its nid. There is no callback, so the caller does not learn whether the
// server took it.
void NetRequestUserCSReward::RequestRewarded(int nid) { PostForm("read_user_notice", ReqPackageUserCSRewarded(nid)); }

void NetRequestLanguage::Request(std::string langCode, NetReqCompleteHandler<ResPacketLanguage> callback) {
  ReqPacketLanguage req;
  req.lang = std::move(langCode);
  PostForm("m_json_lang.php", req, std::move(callback));
}

void NetRequestLevelStartLog::RequestLevelStart(NetReqCompleteHandler<ResPacketLevelStartLog> callback) {
  const PlayerDataManager* player = PlayerDataManager::Instance();
  // Both values are stored before the request is posted, so they describe the start of the level
  // even if the command is abandoned.
  CurrentLevelCache::HadPaidBefore = player->IsPayUser();
  CurrentLevelCache::InitialCoin = player->Coin;

  ReqPacketLevelStartLog req;
  // MapData::main is used unchecked, so the level's map must be loaded before this is called.
  req.gid = MapData::main->gid;
  req.initial_move_count = MapData::main->moveCount;
  req.initial_coin = player->Coin;
  PostForm("game_start", req, std::move(callback));
}

void NetRequestLevelCompleteLog::RequestLevelComplete(bool level_cleared) {
  // This test comes before GameMain::main is dereferenced, so a call without a key needs no
  // running game.
  if (CurrentLevelCache::GameKey == kNoGameKey) return;
  const GameMain& game = *GameMain::main;

  ReqPacketLevelCompleteLog req;
  req.gid = MapData::main->gid;
  req.game_key = CurrentLevelCache::GameKey;
  req.level_cleared = level_cleared ? 1 : 0;
  req.shop_entered = CurrentLevelCache::HadShopOpened ? 1 : 0;
  req.purchase_move_coin = CurrentLevelCache::CoinMoveCount;
  req.purchase_move_ad = CurrentLevelCache::ADMoveCount;
  // Both product lists run from the latest purchase back to the first, unlike the booster and goal
  // lists below, which keep their order.
  req.iap_product_list = TopFirst(CurrentLevelCache::IAPProductStack);
  req.coin_product_list = TopFirst(CurrentLevelCache::CoinItemStack);
  req.used_booster_list = CommonUtil::ArrayToString(*CurrentLevelCache::UsedBoosterCounts);
  req.left_goal_list = CommonUtil::ArrayToString(game.countOfEachTargetCount);
  req.left_move_count = game.GetRemainMoveCount();
  // A failed level reports 0 stars, even if StarPoint had already reached 2.
  req.star_count = level_cleared ? game.StarPoint : 0;
  req.used_move = AppEventManager::m_TempBox->UsedMoveCount;
  PostForm("game_end", req);
}

void NetRequestLoadUserData::Request(NetReqCompleteHandler<ResPacketLoadUserData> callback) {
  PostForm("canvas/load", ReqPacketBase(), std::move(callback));
}

// The one command here that is built with MakeCommand instead of as a form. The caller passes no
// save data; the request record is made at the moment of the call.
void NetRequestSaveUserData::Request(NetReqCompleteHandler<ResPacketBase> callback) {
  NetworkManager::Instance()->StartNetwork(
      WebCommand<ResPacketBase>::MakeCommand("canvas/save", ReqPacketSaveUserData(), std::move(callback)));
}

void NetRequestLoadGameData::Request(NetReqCompleteHandler<ResPacketLoadGameData> callback, Owned<> onAbandoned) {
  PostForMapTool("load_game", ReqPacketLoadGameData(), std::move(callback), std::move(onAbandoned));
}

// Same command as the overload above; the request record carries the one gid to reload.
void NetRequestLoadGameData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> callback,
                                     Owned<> onAbandoned) {
  PostForMapTool("load_game", ReqPacketReloadGameData(reloadGid), std::move(callback), std::move(onAbandoned));
}

void NetRequestLoadMapData::Request(NetReqCompleteHandler<ResPacketLoadMapData> callback, Owned<> onAbandoned) {
  PostForMapTool("load_map", ReqPacketLoadMapData(), std::move(callback), std::move(onAbandoned));
}

void NetRequestLoadMapData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> callback,
                                    Owned<> onAbandoned) {
  PostForMapTool("load_map", ReqPacketReloadMapData(reloadGid), std::move(callback), std::move(onAbandoned));
}

void NetRequestSaveGameData::Request(const ReqPacketSaveGameData& req,
                                     NetReqCompleteHandler<ResPacketSaveGameData> callback, Owned<> onAbandoned) {
  PostForMapTool("save_game", req, std::move(callback), std::move(onAbandoned));
}

// The reply has the same type as that of "save_game", so one kind of handler serves both.
void NetRequestSaveLevelData::Request(const ReqPacketSaveLevelData& req,
                                      NetReqCompleteHandler<ResPacketSaveGameData> callback, Owned<> onAbandoned) {
  PostForMapTool("save_level", req, std::move(callback), std::move(onAbandoned));
}

void NetRequestSaveMapData::Request(const ReqPacketSaveMapData& req,
                                    NetReqCompleteHandler<ResPacketSaveMapData> callback, Owned<> onAbandoned) {
  PostForMapTool("save_map", req, std::move(callback), std::move(onAbandoned));
}

// Shares "save_map" with Request, so the request record alone tells the server which of the two is
// meant.
void NetRequestSaveMapData::RequestClearAllMap(const ReqPacketClearAllMapData& req,
                                               NetReqCompleteHandler<ResPacketSaveMapData> callback,
                                               Owned<> onAbandoned) {
  PostForMapTool("save_map", req, std::move(callback), std::move(onAbandoned));
}

}  // namespace trellway
