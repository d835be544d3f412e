// The level store: every level record and sub-board record that the tables delivered.
#include <algorithm>

#include <fmt/format.h>

#include "engine/per_run.h"
#include "level/map_data.h"
#include "level/read_back.h"

namespace trellway {
namespace {

// Levels from this number on are stored, but belong to no episode.
constexpr int kFirstLevelOutsideEpisodes = 10000;

struct Store {
  std::map<int, PacketGameLevelData> levels;
  std::map<int, MapData::SubBoardRecords> boards;
  std::map<int, std::string> boardFaults;  // The first of each level's unreadable sub-board records.
  int maxEpisode = 1;
  MapData::Hooks hooks;
};

PerRun<Store> store;

const PacketGameLevelData* FindLevel(int gid) {
  const auto found = store->levels.find(gid);
  return found == store->levels.end() ? nullptr : &found->second;
}

// The level's sub-board slots, made on demand; null when it has no record or announces an impossible number.
MapData::SubBoardRecords* SlotsOf(int gid) {
  const PacketGameLevelData* level = FindLevel(gid);
  if (!level || level->map_count < 0 || level->map_count > MapData::kMaxSubBoards) return nullptr;
  return &store->boards.try_emplace(gid, level->map_count).first->second;
}

// A record that cannot be read is not placed, since its number may be what is wrong, but kept as its level's fault.
void Place(MapData::SubBoardRecords& slots, const PacketGameMapData& record) {
  if (!record.unreadableField.empty()) {
    const std::string board = record.mid >= 1 ? fmt::format("board {}", record.mid) : "a board";
    store->boardFaults.try_emplace(record.gid, fmt::format("{}, {}", board, record.unreadableField));
  } else if (record.mid >= 1 && record.mid <= std::ssize(slots)) {
    slots[record.mid - 1] = record;
  }
}

bool HasBoards(int gid) {
  const auto slots = store->boards.find(gid);
  return slots != store->boards.end() &&
         std::ranges::any_of(slots->second, [](const auto& slot) { return slot.has_value(); });
}

// Takes a level's records out of the store, and puts them back however the scope ends.
class RecordsKeptAside {
 public:
  explicit RecordsKeptAside(int gid)
      : gid(gid), level(store->levels.extract(gid)), boards(store->boards.extract(gid)) {}
  RecordsKeptAside(const RecordsKeptAside&) = delete;
  RecordsKeptAside& operator=(const RecordsKeptAside&) = delete;

  ~RecordsKeptAside() {
    store->levels.erase(gid);
    store->boards.erase(gid);
    store->levels.insert(std::move(level));
    store->boards.insert(std::move(boards));
  }

 private:
  int gid;
  decltype(Store::levels)::node_type level;
  decltype(Store::boards)::node_type boards;
};

}  // namespace

std::map<int, PacketGameLevelData>& MapData::dicServerGameData() { return store->levels; }

std::map<int, MapData::SubBoardRecords>& MapData::dicArrayServerMapData() { return store->boards; }

int& MapData::MaxEpisode() { return store->maxEpisode; }

MapData::Hooks& MapData::StoreHooks() { return store->hooks; }

const std::string* MapData::BoardRecordFault(int gid) {
  const auto fault = store->boardFaults.find(gid);
  return fault == store->boardFaults.end() ? nullptr : &fault->second;
}

int MapData::LevelCount() { return static_cast<int>(store->levels.size()); }

GoalTarget MapData::GetGoalTarget(int gid) {
  const PacketGameLevelData* level = FindLevel(gid);
  return level ? static_cast<GoalTarget>(level->game_mode) : GoalTarget::Score;
}

bool MapData::IsHardLevel(int gid) {
  const PacketGameLevelData* level = FindLevel(gid);
  return level && (level->res_level == 1 || level->res_level == 3);
}

void MapData::ReceiveServerGameData(const std::vector<PacketGameLevelData>& lists) {
  store->levels.clear();
  int lastLevel = 1;
  for (const PacketGameLevelData& record : lists) {
    store->levels.try_emplace(record.gid, record);
    if (record.gid < kFirstLevelOutsideEpisodes) lastLevel = std::max(lastLevel, record.gid);
  }
  store->maxEpisode = GetEpsidoeNoByLevel(lastLevel);
}

void MapData::ReceiveServerMapData(const std::vector<PacketGameMapData>& lists) {
  store->boards.clear();
  store->boardFaults.clear();
  if (LevelCount() == 0 && store->hooks.loadLevelRecords) store->hooks.loadLevelRecords();
  for (const PacketGameMapData& record : lists) {
    if (SubBoardRecords* slots = SlotsOf(record.gid)) Place(*slots, record);
  }
}

void MapData::UpdateServerGameData(int gid, const std::vector<PacketGameLevelData>& game) {
  if (!game.empty()) store->levels.insert_or_assign(gid, game.front());
}

void MapData::UpdateServerMapData(int gid, const std::vector<PacketGameMapData>& map) {
  store->boards.erase(gid);
  store->boardFaults.erase(gid);
  SubBoardRecords* slots = SlotsOf(gid);
  if (!slots) return;
  for (const PacketGameMapData& record : map) Place(*slots, record);
}

bool MapData::CopyAndPasteGameData(int toGid, int fromGid, const std::function<void(int gid)>& changeLevel) {
  if (!FindLevel(fromGid) || !HasBoards(fromGid)) return false;
  const PacketGameLevelData* stored = FindLevel(toGid);
  const bool isNewLevel = stored == nullptr;  // A variant on a new number: its first save makes its records.
  const int storedBoardCount = stored ? stored->map_count : 0;

  PacketGameLevelData pastedLevel{MapData(fromGid)};
  pastedLevel.gid = toGid;
  SubBoardRecords pastedBoards = store->boards.at(fromGid);
  for (auto& record : pastedBoards) {
    if (record) record->gid = toGid;
  }

  const RecordsKeptAside kept(toGid);
  store->levels[toGid] = std::move(pastedLevel);
  store->boards[toGid] = std::move(pastedBoards);
  changeLevel(main->gid);

  // The server has no record of the boards beyond the old level's, so the next save must add them.
  main->isNewLevel = isNewLevel;
  main->receivedServerMapCount = storedBoardCount;
  for (int index = std::max(storedBoardCount, 0); index < main->SubMapCount(); ++index) {
    main->listBoardData[index]->isNewMap = true;
  }
  return true;
}

MapData ReadBack(const MapData& level) {
  const RecordsKeptAside kept(level.gid);
  store->levels[level.gid] = PacketGameLevelData(level);
  for (int mid = 1; const auto& board : level.listBoardData) {
    store->boards[level.gid].emplace_back(PacketGameMapData(level.gid, mid++, level.target, *board));
  }
  return MapData(level.gid);
}

}  // namespace trellway
