// One builder for each command of the game server. A command that is abandoned never reaches its callback.
#pragma once

#include <string>

#include "data/net/requests.h"
#include "data/net/responses.h"

namespace trellway {

// Both methods send the same command. RequestCheckTableVersion asks for versions, and Request asks
// for the tables named in tableInfoList.
struct NetRequestLoadGameTable {
  static void RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> callback);
  static void Request(NetReqCompleteHandler<ResPacketLoadGameTable> callback, std::string tableInfoList);
};

struct NetRequestResume {
  static void Request();
};

// The short form of the level logs: the same two commands with just a gid, and no callback.
struct NetRequestLevelClearRateLog {
  static void RequestLevelStart(int gid);
  static void RequestLevelClear(int gid);
};

// Request fetches the notices, and RequestRewarded reports one of them back by its nid.
struct NetRequestUserCSReward {
  static void Request(NetReqCompleteHandler<ResPacketUserCSReward> callback);
  static void RequestRewarded(int nid);
};

struct NetRequestLanguage {
  static void Request(std::string langCode, NetReqCompleteHandler<ResPacketLanguage> callback);
};

// Also records the player's coins and paying state in CurrentLevelCache, so call it once as a
// level begins, not later in that level.
struct NetRequestLevelStartLog {
  static void RequestLevelStart(NetReqCompleteHandler<ResPacketLevelStartLog> callback);
};

// Does nothing while CurrentLevelCache::GameKey is -1. Otherwise both MapData::main and
// GameMain::main must exist.
struct NetRequestLevelCompleteLog {
  static void RequestLevelComplete(bool level_cleared);
};

struct NetRequestLoadUserData {
  static void Request(NetReqCompleteHandler<ResPacketLoadUserData> callback);
};

// The handler gets just the fields common to all replies.
struct NetRequestSaveUserData {
  static void Request(NetReqCompleteHandler<ResPacketBase> callback);
};

// ---- The level editor's. It waits for each of them, so it can also ask to hear when one is abandoned.

struct NetRequestLoadGameData {
  // When the device is offline, onAbandoned runs before this returns, so whatever it uses must be
  // ready before the call.
  static void Request(NetReqCompleteHandler<ResPacketLoadGameData> callback, Owned<> onAbandoned = {});
  static void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> callback, Owned<> onAbandoned = {});
};

struct NetRequestLoadMapData {
  static void Request(NetReqCompleteHandler<ResPacketLoadMapData> callback, Owned<> onAbandoned = {});
  // Asks for the map of a single gid; the overload above names none.
  static void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> callback, Owned<> onAbandoned = {});
};

struct NetRequestSaveGameData {
  static void Request(const ReqPacketSaveGameData& req, NetReqCompleteHandler<ResPacketSaveGameData> callback,
                      Owned<> onAbandoned = {});
};

struct NetRequestSaveLevelData {
  static void Request(const ReqPacketSaveLevelData& req, NetReqCompleteHandler<ResPacketSaveGameData> callback,
                      Owned<> onAbandoned = {});
};

struct NetRequestSaveMapData {
  static void Request(const ReqPacketSaveMapData& req, NetReqCompleteHandler<ResPacketSaveMapData> callback,
                      Owned<> onAbandoned = {});
  // Takes its own request record, but its reply is handled like that of Request.
  static void RequestClearAllMap(const ReqPacketClearAllMapData& req,
                                 NetReqCompleteHandler<ResPacketSaveMapData> callback, Owned<> onAbandoned = {});
};

}  // namespace trellway
