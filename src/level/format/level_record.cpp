// Reads a level from its records, and writes the text forms of its level record.
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "level/format/field_text.h"
#include "level/map_data.h"
#include "level/pick_list.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// N1:20,,RB:2. A goal that names nothing to collect would leave the level unwinnable.
void ReadGoals(MapData& level, std::string_view text) {
  auto goals = Split(text, ',');
  const std::size_t slots = level.collectBlocks.size();
  // Empty entries beyond the slots are tolerated, so trailing commas do no harm. The min keeps the
  // start of the search within the list when there are fewer goals than slots.
  if (std::any_of(goals.begin() + std::min(slots, goals.size()), goals.end(), [](auto goal) { return !goal.empty(); }))
    Malformed("more than {} goals", slots);
  goals.resize(std::min(slots, goals.size()));
  for (std::size_t index = 0; index < goals.size(); ++index) {
    const auto parts = Split(goals[index], ':');
    // An empty entry keeps its place: "N1:20,,RB:2" fills slots 0 and 2 and leaves slot 1 as it
    // was.
    if (parts.size() != 2) continue;
    int count = 0;
    ReadingAt(fmt::format("\"{}\"", goals[index]), [&] { count = NumberOrZero(parts[1]); });
    const bool counts = count > 0 && !parts[0].empty();  // A goal of no count is an unused slot, and is not written.
    // The name is checked just for goals that count, so an unknown code with a count of 0 is
    // accepted.
    if (counts && MapDataCollectBlock::GetCollectBlockTypeFromString(parts[0]) == CollectBlockType::Null)
      Malformed("\"{}\" names nothing to collect", parts[0]);
    level.collectBlocks[index] = {std::string(parts[0]), count};
  }
}

// Tested on the raw number, before the cast to GoalTarget; Max itself is outside the range.
constexpr bool IsGoalMode(int mode) {
  return mode >= static_cast<int>(GoalTarget::NotAssign) && mode < static_cast<int>(GoalTarget::Max);
}

// Key:1/2/3. Numbers beyond `values` are ignored, and so is the character after the key.
void ReadParameter(std::string_view piece, std::string_view key, std::span<int> values) {
  // Matches by prefix, so no key may be the beginning of another. Values for which the text has no
  // number keep what they had: "Prob:5/3" changes the first two.
  if (!piece.starts_with(key)) return;
  const auto numbers = Split(After(piece, key.size() + 1), '/');
  for (std::size_t index = 0; index < std::min(numbers.size(), values.size()); ++index) {
    values[index] = ParseIntOrZero(numbers[index]);
  }
}

void ReadParameter(std::string_view piece, std::string_view key, int& value) {
  if (piece.starts_with(key)) value = ParseIntOrZero(After(piece, key.size() + 1));
}

// Depends on level.target being set already, since a key that belongs to another mode is ignored.
void ReadModeParameters(MapData& level, std::string_view text) {
  for (std::string_view piece : Split(text, ',')) {
    ReadParameter(piece, "ReducingMoveCount", level.reducingMoveCount);
    if (BringsDown(level.target)) {
      ReadParameter(piece, "KeepShow", level.keepShowBringDownObjectCount);
      ReadParameter(piece, "Prob", level.dropBringDownProb);
    }
    if (level.target == GoalTarget::RescueVS) ReadParameter(piece, "ThrowProb", level.bossThrowObsProbs);
    if (level.target == GoalTarget::Digging) ReadParameter(piece, "Direction", level.diggingScrollDirection);
  }
  PickListLength(level.dropBringDownProb);  // A list that cannot be made is refused now, not once the board is built.
}

// Looks the records up by level.gid, which must be set first. Null records are skipped, and with
// no record the list stays empty for the caller to deal with.
void ReadSubBoards(MapData& level) {
  level.listBoardData.clear();
  const auto records = MapData::dicArrayServerMapData().find(level.gid);
  if (records == MapData::dicArrayServerMapData().end()) return;
  for (const auto& record : records->second) {
    if (record) level.listBoardData.push_back(std::make_shared<MapBoardData>(*record));
  }
}

}  // namespace

// Delegates to the default constructor, so a number that is not in the table leaves a level of
// defaults. A stored record is checked before its values are taken over; then gid and target are
// set ahead of the helpers that read them.
MapData::MapData(int levelNumber) : MapData() {
  // With no levels stored at all, the level and its current board are marked as new instead.
  if (LevelCount() == 0) {
    isNewLevel = true;
    CurrentMapBoardData()->isNewMap = true;
    return;
  }
  const auto stored = dicServerGameData().find(levelNumber);
  if (stored == dicServerGameData().end()) return;

  const PacketGameLevelData& record = stored->second;
  // Comes before the range checks, so that the message names the field that could not be read.
  if (!record.unreadableField.empty()) Malformed("Level {}, {}", levelNumber, record.unreadableField);
  if (record.move_count < 1)
    Malformed("Level {}, move_count: {} is not a number of moves", levelNumber, record.move_count);
  if (!IsGoalMode(record.game_mode))
    Malformed("Level {}, game_mode: {} is no goal mode", levelNumber, record.game_mode);
  if (record.map_count < 0 || record.map_count > kMaxSubBoards)
    Malformed("Level {}, map_count: {} is not a number of boards (at most {})", levelNumber, record.map_count,
              kMaxSubBoards);
  if (const std::string* fault = BoardRecordFault(levelNumber)) Malformed("Level {}, {}", levelNumber, *fault);
  receivedServerMapCount = record.map_count;
  gid = levelNumber;
  target = static_cast<GoalTarget>(record.game_mode);
  moveCount = orgMoveCount = record.move_count;
  scorePoint = {record.star_point_1, record.star_point_2, record.star_point_3};
  bonusOpenConditionStarCount = record.res_star;
  bonusOpenConditionLevel = record.res_level;
  ReadingAt(fmt::format("Level {}, collect_data", gid), [&] { ReadGoals(*this, record.collect_data); });

  ReadSubBoards(*this);
  if (listBoardData.empty()) {
    const auto onBoardsLost = StoreHooks().onBoardsLost;
    // Losing the boards is an error unless a hook is installed and returns true; then the level
    // goes on with one newly added sub-board.
    if (!onBoardsLost || !onBoardsLost()) Malformed("Level {} has no board (map_count: {})", gid, record.map_count);
    AddNewSubMap();
  }
  ReadingAt(fmt::format("Level {}, map_mode", gid), [&] { ReadModeParameters(*this, record.map_mode); });
}

std::string MapDataCollectBlock::GetJsonFormat() const {
  return blockType.empty() || count == 0 ? "" : fmt::format("{}:{}", blockType, count);
}

std::string MapData::GetCollectJsonFormat() const {
  std::vector<std::string> goals;
  for (const MapDataCollectBlock& goal : collectBlocks) {
    // Unused slots are left out, so later goals move up: slots 0 and 2 are written "N1:20,RB:2"
    // and come back in slots 0 and 1.
    if (!goal.blockType.empty() && goal.count > 0) goals.push_back(goal.GetJsonFormat());
  }
  return fmt::to_string(fmt::join(goals, ","));
}

std::string MapData::GetParamJsonFormat() const {
  // This piece brings its own comma, which stays at the end when the mode adds nothing.
  // ReadModeParameters then sees an empty last piece, which matches no key. With KeepShow 1, a
  // full text begins "ReducingMoveCount:2,KeepShow:1,Prob:".
  std::string text = reducingMoveCount > 0 ? fmt::format("ReducingMoveCount:{},", reducingMoveCount) : "";
  if (BringsDown(target)) {
    text += fmt::format("KeepShow:{},Prob:{}", keepShowBringDownObjectCount, fmt::join(dropBringDownProb, "/"));
  }
  if (target == GoalTarget::RescueVS) text += fmt::format("ThrowProb:{}", fmt::join(bossThrowObsProbs, "/"));
  if (target == GoalTarget::Digging) text += fmt::format("Direction:{}", diggingScrollDirection);
  return text;
}

}  // namespace trellway
