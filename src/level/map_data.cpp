/*
 * Holds the level in play and manages its basic state and list of sub-boards. CurrentLevel has no
 * data of its own: its operators reach the per-run `inPlay`, which is why they can be const.
 * TryLoadMain replaces that level, while Reset gives a level its defaults and one new sub-board.
 * Code that needs the current sub-board goes through CurrentMapBoardData, which copes with an
 * empty list or a stale index.
 */
#include "level/map_data.h"

#include <algorithm>

#include "engine/per_run.h"

namespace trellway {
namespace {

constexpr int kDefaultMoveCount = 30;
constexpr std::array kDefaultScorePoint = {1000, 3000, 5000};
constexpr std::array kDefaultBringDownProb = {33, 33, 34};
constexpr int kEditorGoalCount = 555;

struct LevelInPlay {
  MapData level;
  bool isAssigned = false;
};

PerRun<LevelInPlay> inPlay;

}  // namespace

void CurrentLevel::operator=(MapData level) const { *inPlay = {std::move(level), true}; }

MapData& CurrentLevel::operator*() const { return inPlay->level; }

CurrentLevel::operator bool() const { return inPlay->isAssigned; }

MapData::MapData() { Reset(); }

std::optional<std::string> MapData::TryLoadMain(int gid) {
  // Checked first because the constructor would quietly give the default level for a number that
  // is not stored.
  if (!dicServerGameData().contains(gid)) return "Level " + std::to_string(gid) + " has no record";
  try {
    // The new level is complete before the assignment starts, so a throw from the constructor
    // cannot leave `main` half replaced.
    main = MapData(gid);
    return std::nullopt;
  } catch (const LevelFormatError& error) {
    return error.what();
  }
}

void MapData::Reset() {
  reducingMoveCount = 0;
  target = GoalTarget::Score;
  moveCount = orgMoveCount = kDefaultMoveCount;
  scorePoint = kDefaultScorePoint;
  dropBringDownProb = kDefaultBringDownProb;
  collectBlocks = {};
  listBoardData = {std::make_shared<MapBoardData>()};
  currentBoardDataIndex = currentLineDataIndex = 0;
}

void MapData::MapToolReset() {
  collectBlocks[0] = {"O2.1", kEditorGoalCount};
  for (int x = 0; x < MaxWidth; ++x) CurrentMapBoardData()->AddGeneratorDropList({x, MaxHeight - 1});
}

std::shared_ptr<MapBoardData> MapData::CurrentMapBoardData() {
  if (listBoardData.empty()) AddNewSubMap();
  const bool isValid = currentBoardDataIndex >= 0 && currentBoardDataIndex < SubMapCount();
  // A stale index falls back to the first sub-board, as after SetCurrentOneMap, which leaves the
  // index at, say, 2 with one sub-board left.
  return listBoardData[isValid ? currentBoardDataIndex : 0];
}

void MapData::SetCurrentOneMap() { listBoardData = {CurrentMapBoardData()}; }

void MapData::RemoveSubMap(int index) {
  // The last sub-board cannot be removed, and a bad index is ignored.
  if (SubMapCount() <= 1 || index < 0 || index >= SubMapCount()) return;
  listBoardData.erase(listBoardData.begin() + index);
  currentBoardDataIndex = currentLineDataIndex = 0;
}

void MapData::AddNewSubMap() { listBoardData.emplace_back(std::make_shared<MapBoardData>())->isNewMap = true; }

int MapData::GetRescueGingerManCount() const {
  // Just the first "RB" goal counts; without one the result is 0.
  const auto goal = std::ranges::find(collectBlocks, "RB", &MapDataCollectBlock::blockType);
  return goal == collectBlocks.end() ? 0 : goal->count;
}

}  // namespace trellway
