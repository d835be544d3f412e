/*
 * Follows the idle animations of jails and the easing of a hinted candy by looking at animator
 * states and scales as time passes. JailsStirring takes a snapshot of one moment, and
 * JailsWokenInOneRound joins these snapshots over a round, so a test can compare the number of
 * different jails woken with the goals of its level.
 */
#include <set>

#include "board/cells/block_interface.h"
#include "chips/chip.h"
#include "chips/idle/animation_event.h"
#include "engine/motion/animator.h"
#include "play/chips/chips_test.h"

namespace trellway {
namespace {

// Jails stir in their "Move" state when the idle schedule wakes them.
std::set<const BlockInterface*> JailsStirring() {
  std::set<const BlockInterface*> stirring;
  for (const Slot* cell : BoardManager::main->Cells()) {
    const BlockInterface* block = cell->GetBlock();
    if (block && block->blockType == IBlockType::ChocolateJail && block->Owner()->Get<Animator>()->IsIn("Move")) {
      stirring.insert(block);
    }
  }
  return stirring;
}

class IdleTest : public GameTest {
 protected:
  // Follows the board frame by frame for one round of a goal's entry and its two pauses.
  std::size_t JailsWokenInOneRound() {
    constexpr double kRoundSeconds = 8.5;
    constexpr double kFrame = 0.02;
    std::set<const BlockInterface*> woken;
    for (double time = 0; time < kRoundSeconds; time += kFrame) {
      Wait(kFrame);
      // A jail is seen in many frames, but the set keeps its pointer once. A window longer than
      // the round could add jails of the next one and spoil the count.
      woken.merge(JailsStirring());
    }
    return woken.size();
  }
};

LevelBuilder Jails(int count) {
  LevelBuilder level({"R G B Y R G B Y R", "G B Y R G B Y R G", "B Y R G B Y R G B"});
  // Green and blue alternate, so jails side by side form no match. The row has nine cells, so
  // count must not go above 9.
  for (int x = 0; x < count; ++x) level.Cell(x, 1, x % 2 == 0 ? "G:O1" : "B:O1");
  return level;
}

TEST_F(IdleTest, AGoalsPiecesAreWokenAFewAtATimeAndOthersStayStill) {
  Play(Jails(8).Goal("O1", 8).Goal("N1", 5));
  EXPECT_EQ(JailsWokenInOneRound(), 5);

  Quit();
  Play(Jails(3).Goal("O1", 3));
  EXPECT_EQ(JailsWokenInOneRound(), 3);

  Quit();
  Play(Jails(3).Goal("N1", 5));
  EXPECT_EQ(JailsWokenInOneRound(), 0);
}

TEST_F(IdleTest, AHintedCandyEasesBackToRestWhenThePlayerMoves) {
  Play(LevelBuilder({"R G B Y R G B Y R", "G B Y R G B Y R G", "B Y R G B Y R G B"}));
  Chip* chip = BoardManager::main->GetSlot(4, 1)->GetChip();
  const Object* body = chip->baseBlockAnimatedObject;
  GameMain& game = *GameMain::main;
  chip->Flashing(game.eventCount);
  ASSERT_TRUE(Game().WaitUntil([&] { return body->LocalScale().x > 1.1; }, 2));
  const double swollen = body->LocalScale().x;

  game.EventCounter();
  Game().Step();
  // After one step, more than half of the swelling has to be left: from 1.12 the scale must still
  // be above 1.06.
  EXPECT_GT(body->LocalScale().x, 1 + (swollen - 1) / 2) << "it does not snap back";
  Wait(ChipAnimationEvent::kCrossFadeSeconds + 0.05);
  EXPECT_EQ(body->LocalScale(), Vec2(1));
}

}  // namespace
}  // namespace trellway
