/*
 * Fills the reply records from parsed JSON. Each derived Read takes the common fields first
 * through ResPacketBase::Read, then its own tables, blocks or single fields.
 * WebCommandBase::UnPack calls Read inside a try block, so an exception thrown anywhere below
 * discards the whole record and no half-read one is delivered.
 */
#include "data/net/responses.h"

#include "data/net/json_rows.h"

namespace trellway {
namespace {

using nlohmann::json;

// Makes the block and reads its result; gives its JSON for the rest, or null when the reply has no such block.
template <class Block>
const json* ReadBlock(const json& reply, std::string_view key, std::optional<Block>& block) {
  const json* member = FindMember(reply, key);
  if (!member) return nullptr;
  // The block must exist before its error and result can be read into it. From here on, a set
  // optional means that the key was present, even if the block reports an error.
  block.emplace();
  ReadMember(AsRecord(*member), "error", block->error);
  ReadMember(*member, "result", block->result);
  // Points into the reply, so it may be used only while the parsed JSON lives.
  return member;
}

template <class Row>
void ReadList(const json& block, std::string_view key, std::vector<Row>& rows) {
  // A missing list leaves rows as they were, which for a block just made by ReadBlock is empty.
  if (const json* list = FindMember(block, key)) rows = ReadRows<Row>(*list);
}

}  // namespace

void ResPacketBase::Read(const json& json) {
  ReadMember(AsRecord(json), "crypt_fail", crypt_fail);
  ReadMember(json, "network_result", network_result);
  ReadMember(json, "order", order);
}

void ResPacketCheckTableVersion::Read(const json& json) {
  ResPacketBase::Read(json);
  m_DATA_VERSION = ReadTable<PacketDataTableVersion>(json, "m_DATA_VERSION");
}

void ResPacketLoadGameTable::Read(const json& json) {
  ResPacketBase::Read(json);
  m_SPEC_COIN = ReadTable<PacketDataSpecCoin>(json, "m_SPEC_COIN");
  m_SPEC_GAME = ReadTable<PacketGameLevelData>(json, "m_SPEC_GAME");
  m_SPEC_MAP = ReadTable<PacketGameMapData>(json, "m_SPEC_MAP");
  m_SPEC_OPTION = ReadTable<PacketDataOption>(json, "m_SPEC_OPTION");
  m_SPEC_EVENT = ReadTable<PacketDataSpecEvent>(json, "m_SPEC_EVENT");
  m_SPEC_EVENT_REWARD = ReadTable<PacketDataSpecEventReward>(json, "m_SPEC_EVENT_REWARD");
}

void ResPacketUserCSReward::Read(const json& json) {
  ResPacketBase::Read(json);
  // The list is read even when the block carries an error; WebCommandBase::Complete decides later
  // whether the record is delivered.
  if (const auto* block = ReadBlock(json, "m_USER_NOTICE", m_USER_NOTICE)) {
    ReadList(*block, "user_notice", m_USER_NOTICE->user_notice);
  }
}

void ResPacketLoadGameData::Read(const json& json) {
  ResPacketBase::Read(json);
  game = ReadTable<PacketGameLevelData>(json, "game");
}

void ResPacketLoadMapData::Read(const json& json) {
  ResPacketBase::Read(json);
  map = ReadTable<PacketGameMapData>(json, "map");
}

void ResPacketSaveGameData::Read(const json& json) {
  ResPacketBase::Read(json);
  ReadMember(json, "mid", mid);
}

void ResPacketLanguage::Read(const json& json) {
  ResPacketBase::Read(json);
  if (const auto* block = ReadBlock(json, "m_SPEC_LANG", m_SPEC_LANG)) {
    ReadList(*block, "mobile_lang", m_SPEC_LANG->mobile_lang);
  }
}

void ResPacketLevelStartLog::Read(const json& json) {
  ResPacketBase::Read(json);
  // m_PLAY stays unset when the block is missing, which differs from a block with game_key 0.
  if (const auto* block = ReadBlock(json, "m_PLAY", m_PLAY)) ReadMember(*block, "game_key", m_PLAY->game_key);
}

void ResPacketLoadUserData::Read(const json& json) {
  ResPacketBase::Read(json);
  // The record is created by emplace and filled in place. Without the key, f_USER_DATA stays
  // unset, so a reader can tell no saved data from default data.
  if (const auto* record = FindMember(json, "f_USER_DATA")) from_json(AsRecord(*record), f_USER_DATA.emplace());
}

}  // namespace trellway
