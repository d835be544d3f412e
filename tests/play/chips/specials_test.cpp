/*
 * Sets off special chips on prepared boards and checks what they leave behind: emptied cells,
 * painted jelly, score, goal counts, sounding loops and pooled objects. Play or PlayFrozen opens a
 * board, a swap starts the effect, and the outcome is read through BoardManager::main and
 * GameMain::main. Tests that look while an effect still runs swap through Game().Swap and time the
 * look themselves.
 */
#include "chips/chip.h"
#include "chips/pools/pool_manager.h"
#include "engine/draw/graphic.h"
#include "platform/audio/sound_manager.h"
#include "play/chips/chips_test.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

using testing::IsEmpty;

class SpecialsTest : public ChipsTest {
 protected:
  static Cells Jelly() {
    return CellsWhere([](int x, int y) { return Cell(x, y).jelly; });
  }

  // Whatever is out of a pool without being the chip of a cell.
  static std::vector<std::string> Strays() {
    std::vector<std::string> names;
    for (const SpawnPool* pool : {PoolManager::PoolGameBlocks(), PoolManager::PoolGameEffect()}) {
      for (const Object* object : pool->Spawned()) {
        const Chip* chip = object->Get<Chip>();
        // An object is a stray in three cases: it has no Chip, its chip has no cell, or its cell
        // now holds another chip. The last case catches a replaced chip that still points to its
        // old cell.
        if (!chip || !chip->Cell() || chip->Cell()->GetChip() != chip) names.push_back(object->Name());
      }
    }
    return names;
  }

  // Swaps two new specials in the middle of the board as it stands.
  void StartMix(Powerup first, Powerup second) {
    BoardManager::main->AddPowerup(3, 4, first);
    BoardManager::main->AddPowerup(4, 4, second);
    Settle();
    Game().Swap({3, 4}, {4, 4});
  }

  static std::vector<std::pair<Powerup, Powerup>> EveryMix() {
    using enum Powerup;
    const std::array specials{SimpleBomb, ColorHBomb, ColorVBomb, RainbowBomb, CandyChip};
    // A rainbow swapped with a plain chip comes on top of the unordered pairs. Since second starts
    // at first, five specials give 5 + 4 + 3 + 2 + 1 = 15 pairs, and 16 with this one.
    std::vector<std::pair<Powerup, Powerup>> pairs{{RainbowBomb, None}};
    for (std::size_t first = 0; first < specials.size(); ++first) {
      for (std::size_t second = first; second < specials.size(); ++second)
        pairs.emplace_back(specials[first], specials[second]);
    }
    return pairs;
  }
};

TEST_F(SpecialsTest, ASweepCarriesJellyOnFromTheFirstPaintedCellOfEachArm) {
  PlayFrozen(BackdropWith({{{4, 4}, "RH"}, {{4, 5}, "R"}, {{5, 6}, "R"}, {{6, 4}, "B:J"}})
                 .Mode(GoalTarget::Jelly)
                 .Goal("J", 80));
  // The red chip completes column 4 at rows 4 to 6 and sets off the row bomb at (4, 4). The right
  // arm meets jelly at x = 6 and paints on to x = 8; the left arm meets none and paints nothing.
  Swap({5, 6}, {4, 6});
  EXPECT_EQ(Picture(Jelly()), Picture(Box(6, 4, 8, 4)));
}

TEST_F(SpecialsTest, AMixPaintsItsWholePatternWhenEitherSpecialStoodOnJelly) {
  PlayFrozen(BackdropWith({{{3, 4}, "RH:J"}, {{4, 4}, "GV"}}).Mode(GoalTarget::Jelly).Goal("J", 80));
  Swap({3, 4}, {4, 4});
  EXPECT_EQ(Picture(Jelly()), Picture(Row(4) + Column(4)));
}

TEST_F(SpecialsTest, NothingFallsBeforeTheFarthestSparkHasLanded) {
  // In any order of the three targets, a spark for the far corner lands over a second after the last is thrown.
  Play(BackdropWith({{{1, 8}, "W"}, {{0, 8}, "R"}, {{8, 0}, "R"}, {{8, 1}, "R"}}));
  Game().Swap({1, 8}, {0, 8});
  ASSERT_TRUE(Game().WaitUntil([] { return GameMain::main->isLockDrop; }));
  // The lock must have been seen set first, or this wait would end at once. The score is read
  // right after the release, so a spark still in flight would leave it below 180.
  ASSERT_TRUE(Game().WaitUntil([] { return !GameMain::main->isLockDrop; }));
  EXPECT_EQ(Score(), 3 * 60);
}

TEST_F(SpecialsTest, ALineBombStruckWhileWindingUpCountsOnceForItsColour) {
  PlayFrozen(BackdropWith({{{3, 4}, "RH"}, {{4, 4}, "RH"}, {{5, 5}, "R"}}).Goal("N1", 10));
  Swap({5, 5}, {5, 4});
  EXPECT_EQ(GameMain::main->countOfEachTargetCount[CollectBlockType::NormalRed], 7);
}

TEST_F(SpecialsTest, AMixShowsTheTwoSwappedSpecialsInTheirOwnColours) {
  const struct {
    std::string first, second;
    std::vector<std::string> shown;
  } mixes[] = {
      {"GB", "BB", {"candy_area_green", "candy_area_blue"}},
      {"GB", "BH", {"candy_area_green", "candy_row_blue"}},
      {"PV", "YB", {"candy_column_purple", "candy_area_yellow"}},
      {"C", "GV", {"candy_column_green"}},
      {"C", "GH", {"candy_row_green"}},  // The same pooled effects again, in their new looks.
      {"YB", "C", {"candy_area_yellow"}},
      {"RH", "GV", {"candy_row_red", "candy_column_green"}},
      {"BV", "YV", {"candy_column_blue", "candy_column_yellow"}},
  };
  for (const auto& [first, second, shown] : mixes) {
    SCOPED_TRACE(first + " " + second);
    PlayFrozen(BackdropWith({{{3, 4}, first}, {{4, 4}, second}}));
    Game().Swap({3, 4}, {4, 4});
    std::set<std::string, std::less<>> bombs;
    // Stops at the first poll that finds a bomb picture, so both must be on show together. If none
    // turns up, the set stays empty and the comparison below fails.
    Game().WaitUntil(
        [&] {
          for (const Object* effect : PoolManager::PoolGameEffect()->Spawned()) {
            for (const SpriteRenderer* picture : effect->GetAllInChildren<SpriteRenderer>()) {
              const std::string_view name = picture->sprite.Name();
              if (name.starts_with("candy_row") || name.starts_with("candy_column") || name.starts_with("candy_area")) {
                bombs.emplace(name);
              }
            }
          }
          return !bombs.empty();
        },
        1);
    EXPECT_THAT(bombs, testing::UnorderedElementsAreArray(shown));
    Settle();
  }
}

TEST_F(SpecialsTest, AReusedRainbowClearForgetsTheColourOfItsLastLife) {
  PlayFrozen(BackdropWith({{{0, 0}, "W"}, {{1, 0}, "R"}, {{3, 4}, "C"}, {{4, 4}, "W"}}));
  Swap({0, 0}, {1, 0});
  // The first swap aimed a clear at red. This one names no colour, so a red kept from before would
  // leave (2, 0) standing.
  Swap({3, 4}, {4, 4});
  EXPECT_TRUE(Gaps().contains({2, 0})) << "green is the most frequent colour";
}

TEST_F(SpecialsTest, ASmallCandyThatMeetsAnotherGoesOnAsALargeOneAndSparesACracker) {
  PlayFrozen(BackdropWith({{{2, 4}, "C"}, {{4, 4}, "N0O"}, {{5, 4}, "C"}}));
  const Ref<Chip> cracker = BoardManager::main->GetChip(4, 4);
  Swap({2, 4}, {3, 4});

  // Six columns by three rows, plus the cell the candy came from, less the cracker: 18 + 1 - 1 =
  // 18 gaps.
  Cells crushed = Box(2, 4, 2, 4) + Box(3, 3, 8, 5);
  crushed.erase({4, 4});
  EXPECT_EQ(Picture(Gaps()), Picture(crushed));
  EXPECT_EQ(BoardManager::main->GetChip(4, 4), cracker);
}

TEST_F(SpecialsTest, AMixKeepsItsCellWhileTheChipsBelowItVanish) {
  Play(BackdropWith({{{3, 4}, "RB"}, {{4, 4}, "GB"}}));
  Game().Swap({3, 4}, {4, 4});
  Wait(1.4);
  // The mix is still running here, and its cell must hold a chip of type None, not one that
  // dropped in from above.
  EXPECT_EQ(BoardManager::main->GetChip(4, 4)->chipType, ChipType::None);
}

TEST_F(SpecialsTest, EveryMixLeavesARefillingBoardFullAndTidy) {
  // One board serves the 16 mixes, which use up 16 of its 99 moves.
  Play(LevelBuilder::RandomBoard().Colors("ROYGBP").Moves(99));
  for (const auto& [first, second] : EveryMix()) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " with " << static_cast<int>(second));
    const int moves = GameMain::main->MoveCount();
    StartMix(first, second);
    Settle();
    Wait(2);
    EXPECT_EQ(GameMain::main->MoveCount(), moves - 1);
    EXPECT_THAT(Gaps(), IsEmpty());
    EXPECT_THAT(Strays(), IsEmpty());
    EXPECT_THAT(Sound().SoundingLoops(), IsEmpty());
  }
}

TEST_F(SpecialsTest, QuittingInTheMiddleOfAnyMixLeavesNothingToTheNextLevel) {
  const LevelBuilder level = LevelBuilder::RandomBoard().Colors("ROYGBP");
  Play(level);
  for (const double seconds : {0.5, 1.5}) {
    for (const auto& [first, second] : EveryMix()) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " with " << static_cast<int>(second));
      StartMix(first, second);
      Wait(seconds);
      GameMain::main->ProcessGameQuit(false);
      Settle();
      EXPECT_THAT(Sound().SoundingLoops(), IsEmpty());
      Play(level);
      // Looked at once the new board is up: its own chips sit in their cells, so a stray must come
      // from the level that was quit.
      EXPECT_THAT(Strays(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace trellway
