// The game server's replies; the field names are their JSON keys.
#pragma once

#include "data/net/facebook_user_data.h"
#include "data/net/packet_base.h"
#include "data/net/table_rows.h"
#include "level/format/packet_game_level_data.h"
#include "level/format/packet_game_map_data.h"

namespace trellway {

// The version list asked for through ReqPacketLoadGameTable. An unset table was not sent, so test
// it before use.
struct ResPacketCheckTableVersion : ResPacketBase {
  void Read(const nlohmann::json& json) override;

  Table<PacketDataTableVersion> m_DATA_VERSION;
};

// The game tables of one reply. Each is set or unset on its own, so one being present says nothing
// about the others.
struct ResPacketLoadGameTable : ResPacketBase {
  void Read(const nlohmann::json& json) override;

  Table<PacketDataSpecCoin> m_SPEC_COIN;
  Table<PacketGameLevelData> m_SPEC_GAME;
  Table<PacketGameMapData> m_SPEC_MAP;
  Table<PacketDataOption> m_SPEC_OPTION;
  Table<PacketDataSpecEvent> m_SPEC_EVENT;
  Table<PacketDataSpecEventReward> m_SPEC_EVENT_REWARD;
};

struct PackageDataUserCSReward : PacketDataBase {
  std::vector<PackageDataUserCSRewardData> user_notice;
};

// Implementing IPacketBaseError puts this reply under the check in WebCommandBase::Complete:
// without its block, the handler is not called.
struct ResPacketUserCSReward final : ResPacketBase, IPacketBaseError {
  void Read(const nlohmann::json& json) override;
  // Points into this record, so it is valid only as long as the record and its block are.
  const PacketDataBase* ResultBlock() const override { return m_USER_NOTICE ? &*m_USER_NOTICE : nullptr; }

  std::optional<PackageDataUserCSReward> m_USER_NOTICE;
};

struct ResPacketLoadGameData : ResPacketBase {
  void Read(const nlohmann::json& json) override;

  Table<PacketGameLevelData> game;
};

struct ResPacketLoadMapData : ResPacketBase {
  void Read(const nlohmann::json& json) override;

  Table<PacketGameMapData> map;
};

struct ResPacketSaveGameData : ResPacketBase {
  void Read(const nlohmann::json& json) override;

  std::string mid;
};

using ResPacketSaveMapData = ResPacketSaveGameData;

struct PacketDataLanguage : PacketDataBase {
  std::vector<PacketDataLanguageData> mobile_lang;
};

// Held back by WebCommandBase::Complete in the same way when m_SPEC_LANG is missing.
struct ResPacketLanguage final : ResPacketBase, IPacketBaseError {
  void Read(const nlohmann::json& json) override;
  const PacketDataBase* ResultBlock() const override { return m_SPEC_LANG ? &*m_SPEC_LANG : nullptr; }

  std::optional<PacketDataLanguage> m_SPEC_LANG;
};

struct PacketLevelStart : PacketDataBase {
  int game_key = 0;
};

// Not an IPacketBaseError, so the handler is called even without m_PLAY or with an error in it,
// and must check both.
struct ResPacketLevelStartLog : ResPacketBase {
  void Read(const nlohmann::json& json) override;

  std::optional<PacketLevelStart> m_PLAY;
};

// Delivered with or without user data; the handler must test f_USER_DATA first.
struct ResPacketLoadUserData : ResPacketBase {
  void Read(const nlohmann::json& json) override;

  std::optional<FacebookUserData> f_USER_DATA;
};

}  // namespace trellway
