/*
 * Takes tables from a server reply or from local files and turns them into the values that the
 * game reads. SetTable loads the received tables into memory and keeps a copy of the reply;
 * LoadTableFromLocalFile then writes the coin, option and event tables from that copy to the
 * cache, reads the missing ones from files, and drops the copy. Levels and maps take another path:
 * they go to MapData and are cached as soon as they are loaded. listLoadedTable keeps a file from
 * overwriting rows that are already in place, until InitTable clears it.
 */
#include "data/server_data_table.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cache/local_data_manager.h"
#include "data/net/json_rows.h"
#include "level/map_data.h"
#include "platform/settings.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

using Files = LocalDataManager;

// One list serves the lookups in both directions, and the first match wins, so a booster or an
// item should stand here no more than once.
constexpr auto kBoosterItems = std::to_array<std::pair<BoosterType, ServerItemIndex>>({
    {BoosterType::Hammer, ServerItemIndex::BoosterHammer},
    {BoosterType::CandyPack, ServerItemIndex::BoosterCandyPack},
    {BoosterType::HBomb, ServerItemIndex::BoosterHBomb},
    {BoosterType::VBomb, ServerItemIndex::BoosterVBomb},
    {BoosterType::PrePlusMove, ServerItemIndex::PreBoosterPlusMove},
    {BoosterType::PreHBomb, ServerItemIndex::PreBoosterHBomb},
    {BoosterType::PreSimpleBomb, ServerItemIndex::PreBoosterSimpleBomb},
});

// A level file holds the bare rows, or a whole reply of the editor's with the rows under `member`.
template <class Row>
bool FillLevelStore(std::string_view fileName, const char* member, void (*receive)(const std::vector<Row>&)) {
  // The rows are collected here and handed to MapData after ReadJson has returned true, not from
  // inside the callback. An empty array is refused by the throw, and so is an object without
  // `member`, because at() throws as well.
  std::vector<Row> rows;
  const bool found = Files::ReadJson(fileName, [&](const nlohmann::json& content) {
    rows = ReadRows<Row>(content.is_object() ? content.at(member) : content);
    if (rows.empty()) throw std::runtime_error("a game cannot do without levels");
  });
  if (found) receive(rows);
  return found;
}

template <class Row>
std::map<int, Row> ById(const std::vector<Row>& rows) {
  // try_emplace keeps the first row of a repeated id: of ids 3, 5, 3 the last row is dropped.
  std::map<int, Row> byId;
  for (const Row& row : rows) byId.try_emplace(row.id, row);
  return byId;
}

}  // namespace

void ServerDataTable::Awake() {
  MonoSingleton::Awake();
  faqCsUrl = ServiceUrl(GetSettings().helpDeskHost, "/");
  // MapData can load the level records itself through this hook. The function is static, so the
  // hook needs no pointer to this object.
  MapData::StoreHooks().loadLevelRecords = LoadGameLevelDataFromLocalFile;
}

void ServerDataTable::SetTable(const ResPacketLoadGameTable* res) {
  // Has to be emptied before the loads below, because the level and map loads already add their
  // names to it. A null reply empties it too, and WasCachedFromReply then answers false for every
  // file.
  cachedFromReply.clear();
  if (!res) return;
  serverTable = *res;
  if (res->m_SPEC_COIN) LoadTableSpecCoin(*res->m_SPEC_COIN);
  if (res->m_SPEC_OPTION) LoadTableSpecOption(*res->m_SPEC_OPTION);
  if (res->m_SPEC_GAME) LoadTableSpecGameLevelData(*res->m_SPEC_GAME);
  if (res->m_SPEC_MAP) LoadTableSpecGameMapData(*res->m_SPEC_MAP);
  if (res->m_SPEC_EVENT) LoadTableSpecEvent(*res->m_SPEC_EVENT);
  if (res->m_SPEC_EVENT_REWARD) LoadTableSpecEventReward(*res->m_SPEC_EVENT_REWARD);
}

template <class Row>
void ServerDataTable::Cache(std::string_view fileName, const std::vector<Row>& rows) {
  // The name is noted only when the file was really saved, which is what WasCachedFromReply
  // reports.
  if (Files::SaveFile(fileName, ToJsonText(rows))) cachedFromReply.emplace(fileName);
}

template <class Row>
void ServerDataTable::CacheOrFill(std::string_view fileName, Table<Row> ResPacketLoadGameTable::* received,
                                  void (ServerDataTable::*load)(const std::vector<Row>&)) {
  // Rows from the reply were already loaded by SetTable, so they only need writing. A table that
  // did not come is read from its file, unless it has been loaded since the last InitTable.
  if (serverTable && (*serverTable).*received) {
    Cache(fileName, *((*serverTable).*received));
  } else if (!listLoadedTable.contains(fileName)) {
    Files::ReadJson(fileName, [&](const nlohmann::json& rows) { (this->*load)(ReadRows<Row>(rows)); });
  }
}

void ServerDataTable::LoadTableFromLocalFile() {
  using Reply = ResPacketLoadGameTable;
  CacheOrFill(Files::FILE_NAME_TABLE_SPEC_COIN, &Reply::m_SPEC_COIN, &ServerDataTable::LoadTableSpecCoin);
  CacheOrFill(Files::FILE_NAME_TABLE_OPTION, &Reply::m_SPEC_OPTION, &ServerDataTable::LoadTableSpecOption);
  CacheOrFill(Files::FILE_NAME_TABLE_EVENT, &Reply::m_SPEC_EVENT, &ServerDataTable::LoadTableSpecEvent);
  CacheOrFill(Files::FILE_NAME_TABLE_EVENT_REWARD, &Reply::m_SPEC_EVENT_REWARD,
              &ServerDataTable::LoadTableSpecEventReward);
  // Nothing is written here for levels and maps, since their load functions write the cache
  // themselves.
  if (!listLoadedTable.contains(Files::FILE_NAME_TABLE_LEVEL_DATA)) LoadGameLevelDataFromLocalFile();
  if (!listLoadedTable.contains(Files::FILE_NAME_TABLE_MAP_DATA)) LoadGameMapDataFromLocalFile();
  // With the copy gone, a second call does not write the same rows again.
  serverTable.reset();
}

void ServerDataTable::LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& rows) {
  m_dicTableCoin.clear();
  // The set only spots repeats; the vector keeps the order of the rows, which has a meaning here.
  // Rows with lids 4, 2, 4 become 4, 2.
  std::set<int> lids;
  for (const PacketDataSpecCoin& row : rows) {
    if (lids.insert(row.lid).second) m_dicTableCoin.push_back(row);
  }
  listLoadedTable.emplace(Files::FILE_NAME_TABLE_SPEC_COIN);
}

void ServerDataTable::LoadTableSpecOption(const std::vector<PacketDataOption>& rows) {
  m_dicTableOption.clear();
  // This list is parsed from the options, so it must be dropped with them, or IsEnableLocalPush
  // would go on answering from the old ones.
  listEnabledLocalPushIndex.reset();
  for (const PacketDataOption& row : rows) m_dicTableOption.try_emplace(row.option_id, row.option_value);
  listLoadedTable.emplace(Files::FILE_NAME_TABLE_OPTION);
  ApplyOptions();
}

void ServerDataTable::ApplyOptions() {
  const OptionTable& options = m_dicTableOption;
  // MAX_LEVEL is static and is what GetLimitLevel returns. The limit itself is still open: at 40,
  // level 40 can be played and 41 is locked.
  SetOptionValue(options, "MAX_LEVEL", *MAX_LEVEL);
  SetOptionValue(options, "SESSION_TIME_MINUTE", SessionTimeMinute);
  SetOptionValue(options, "CP_ENABLE", EnableHalvexCrossPromotion);
  SetOptionValue(options, "AD_REWARD_GAME_LEVEL", AD_REWARD_GAME_LEVEL);
  // Option names count from 1 and the array from 0, so TUTORIAL_LV_1 goes to entry 0 and
  // TUTORIAL_LV_7 to entry 6.
  for (int tutorial = 0; tutorial < kTutorialCount; ++tutorial) {
    SetOptionValue(options, fmt::format("TUTORIAL_LV_{}", tutorial + 1), TutorialOpenLevel[tutorial]);
  }
  SetOptionValue(options, "AD_INT_COUNT_ANDROID", InterstitalGameClearCount);
  SetOptionValue(options, "AD_INT_TIME_ANDROID", InterstitialGamePlayTime);
  SetOptionValue(options, "HALLOWEEN_AUTO_POPUP", HalloweenAutoPopup);
  dailyBonusTable.SetTableFromOptionTable(options);
}

void ServerDataTable::LoadTableSpecEvent(const std::vector<PacketDataSpecEvent>& rows) {
  m_dicTableEvent = ById(rows);
  // The season events get the rows as they came, repeated ids included, not the map built above.
  CServerDataTable.LoadTableSpecSeasonEvent(rows);
  listLoadedTable.emplace(Files::FILE_NAME_TABLE_EVENT);
}

void ServerDataTable::LoadTableSpecEventReward(const std::vector<PacketDataSpecEventReward>& rows) {
  m_dicTableEventReward = ById(rows);
  CServerDataTable.LoadTableSpecSeasonEventReward(rows);
  listLoadedTable.emplace(Files::FILE_NAME_TABLE_EVENT_REWARD);
}

void ServerDataTable::LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows) {
  // Returning before the name is noted leaves the table open to be filled from its file by
  // LoadTableFromLocalFile.
  if (rows.empty()) return;
  MapData::ReceiveServerGameData(rows);
  Cache(Files::FILE_NAME_TABLE_LEVEL_DATA, rows);
  listLoadedTable.emplace(Files::FILE_NAME_TABLE_LEVEL_DATA);
}

void ServerDataTable::LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows) {
  // As with the levels, an empty array neither replaces the stored maps nor overwrites their cache
  // file.
  if (rows.empty()) return;
  MapData::ReceiveServerMapData(rows);
  Cache(Files::FILE_NAME_TABLE_MAP_DATA, rows);
  listLoadedTable.emplace(Files::FILE_NAME_TABLE_MAP_DATA);
}

bool ServerDataTable::LoadGameLevelDataFromLocalFile() {
  return FillLevelStore(Files::FILE_NAME_TABLE_LEVEL_DATA, "game", MapData::ReceiveServerGameData);
}

bool ServerDataTable::LoadGameMapDataFromLocalFile() {
  return FillLevelStore(Files::FILE_NAME_TABLE_MAP_DATA, "map", MapData::ReceiveServerMapData);
}

int ServerDataTable::GetTutorialIndex(int level) const {
  // With opening levels 1, 5, 5, level 5 gives index 1. The entries are 0 until options set them,
  // so before that level 0 finds the first one.
  const auto found = std::ranges::find(TutorialOpenLevel, level);
  return found == TutorialOpenLevel.end() ? -1 : static_cast<int>(found - TutorialOpenLevel.begin());
}

bool ServerDataTable::IsEnableLocalPush(int index) {
  if (!listEnabledLocalPushIndex) {
    // Parsed on the first question and then kept. The list is created even when the option is
    // missing, so that case is not looked up again and answers false for every index. With "1,3",
    // index 3 is enabled and 2 is not.
    std::vector<int>& indexes = listEnabledLocalPushIndex.emplace();
    if (const auto option = m_dicTableOption.find("LOCAL_PUSH_ENABLE_INDEX"); option != m_dicTableOption.end()) {
      for (const std::string_view piece : Split(option->second, ',')) indexes.push_back(ParseIntOrZero(piece));
    }
  }
  return std::ranges::count(*listEnabledLocalPushIndex, index) > 0;
}

ServerItemIndex ServerDataTable::GetBoosterItemIndex(BoosterType boosterType) {
  for (const auto& [booster, item] : kBoosterItems) {
    if (booster == boosterType) return item;
  }
  return ServerItemIndex::None;
}

BoosterType ServerDataTable::GetBoosterTypeFromServerItemIndex(ServerItemIndex itemIndex) {
  for (const auto& [booster, item] : kBoosterItems) {
    if (item == itemIndex) return booster;
  }
  return BoosterType::NONE;
}

}  // namespace trellway
