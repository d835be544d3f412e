#include <set>
#include <vector>

#include "board/cells/slot.h"
#include "board/cells/slot_teleport.h"
#include "board/manager/board_manager.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "level/map_data.h"
#include "session/game_main.h"
#include "support/game_test.h"

namespace trellway {
namespace {

// Each start draws another first fill.
constexpr int kStartsEach = 5;
// Level 1's goal, and what a skip of the end bonus pays for each move left.
constexpr int kTwelveRedsPoints = 12 * 4000;
constexpr int kSkipPointsPerMove = 10000;

class ShippedLevelsTest : public GameTest {
 protected:
  // Every shipped level, as the lobby offers them.
  std::vector<int> Levels() {
    Settle();
    std::vector<int> levels;
    for (int level = 1; level <= ServerDataTable::MAX_LEVEL; ++level) levels.push_back(level);
    return levels;
  }
};

// The board moves its groups once at the start; nothing may match then, whatever candies the fill drew.
TEST_F(ShippedLevelsTest, NoLevelScoresOrProgressesBeforeTheFirstSwap) {
  for (const int level : Levels()) {
    for (int start = 0; start < kStartsEach; ++start) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", start " << start);
      Game().Play(level);
      const GameMain& game = *GameMain::main;
      EXPECT_EQ(game.Score(), 0);
      for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
        const CollectBlockType kind = goal.GetCollectBlockType();
        if (kind != CollectBlockType::Null) EXPECT_EQ(game.countOfEachTargetCount[kind], goal.count) << goal.blockType;
      }
    }
  }
}

// Where a basket or cracker can come from a drop start by falling and sliding, its way straight down must meet a
// drop end; otherwise it can come to rest there for good.
TEST_F(ShippedLevelsTest, EveryColumnThatABasketCanEnterEndsInADropEnd) {
  for (const int level : Levels()) {
    Game().Play(level);
    const GoalTarget goal = MapData::main->target;
    if (goal != GoalTarget::BringDown && goal != GoalTarget::CollectCracker) continue;
    SCOPED_TRACE(testing::Message() << "level " << level);

    const BoardManager& board = *BoardManager::main;
    std::vector<const Slot*> open;
    for (const Slot* slot : board.Cells()) {
      if (board.bringDownGenerator[slot->Cell()]) open.push_back(slot);
    }
    ASSERT_FALSE(open.empty());
    std::set<const Slot*> reached(open.begin(), open.end());
    while (!open.empty()) {
      const Slot* slot = open.back();
      open.pop_back();
      EXPECT_TRUE(LeadsToDropEnd(slot)) << "cell (" << slot->x << ", " << slot->y << ")";
      if (slot->bringDownEndSlot) continue;  // Delivered here.
      const auto* tunnel = slot->Owner()->Get<SlotTeleport>();
      for (const Slot* next : {slot->GetNearSlotDropDown(), slot->GetNearSlotDropDownLeft(),
                               slot->GetNearSlotDropDownRight(), tunnel ? tunnel->target.Get() : nullptr}) {
        if (next && reached.insert(next).second) open.push_back(next);
      }
    }
  }
}

// The star scores are those of a player who watches the end bonus to its close, which pays far less than a skip.
TEST_F(ShippedLevelsTest, APlayerWhoWatchesTheEndBonusCanEarnThreeStars) {
  options.seed = 5150;
  Game().Play(1);
  Game().Bot();

  ASSERT_EQ(CurrentResult(), PlayResult::Won);
  const GameMain& game = *GameMain::main;
  EXPECT_FALSE(game.isBonusTime);
  // A skip would have paid at least the twelve reds and 10,000 for each move left when the bonus began.
  ASSERT_GT(game.GetRemainMoveCount(), 0);
  EXPECT_LT(game.Score(), kTwelveRedsPoints + game.GetRemainMoveCount() * kSkipPointsPerMove);
  EXPECT_EQ(PlayerDataManager::Instance()->dicPlayedLevelStarPoint.at(1), 3) << game.Score();
}

}  // namespace
}  // namespace trellway
