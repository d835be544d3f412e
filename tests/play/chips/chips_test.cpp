/*
 * Plays small boards, mostly with a single swap that sets off the behaviour under test, then reads
 * the goal counters, the chips and their sprites. ColumnUnder gives most tests their board: its
 * swap empties the left column, so the chosen top chip lands on the exit cell. Chips are pooled,
 * so two tests look at what an object still carries after it is released. The last tests need no
 * swap: they count idle animations over time and spawn every pooled kind to see which have no
 * template.
 */
#include "play/chips/chips_test.h"

#include "chips/idle/animation_controller.h"
#include "chips/idle/animation_decorations.h"
#include "chips/number_chocolate_chip.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "chips/pools/spawn_string_game_playing.h"
#include "chips/simple_chip.h"
#include "engine/draw/particle_system.h"
#include "shell/util/enum_name.h"

namespace trellway {
namespace {

// Swapping (1, 0) up crushes the three reds of the left column, and whatever is above them falls to its foot.
LevelBuilder ColumnUnder(const std::string& top) { return LevelBuilder({top + " G W", "R B G", "R G B", "G:BDE R Y"}); }

TEST_F(ChipsTest, ABringDownObjectIsCollectedOnceItRestsOnItsExit) {
  // The goal of 2 keeps one piece outstanding after the first is collected. The cell may be filled
  // again from above, so the test asks only that the piece has left it.
  Play(ColumnUnder("N0D").Mode(GoalTarget::BringDown).Goal("N0D", 2));
  Swap({1, 0}, {0, 0});
  EXPECT_EQ(GameMain::main->countOfEachTargetCount[CollectBlockType::BringDown], 1);
  EXPECT_EQ(GameMain::main->targetBringDownRemainCount, 1);
  EXPECT_NE(Cell(0, 0).chip, "N0D");
}

TEST_F(ChipsTest, ACrackerIsCollectedAtItsExit) {
  Play(ColumnUnder("N0O").Mode(GoalTarget::CollectCracker).Goal("N0O", 2));
  Swap({1, 0}, {0, 0});
  EXPECT_EQ(GameMain::main->countOfEachTargetCount[CollectBlockType::OreoCracker], 1);
  EXPECT_NE(Cell(0, 0).chip, "N0O");
}

TEST_F(ChipsTest, APlusMoveChipIsSeenAndGivesFiveMoves) {
  Play(ColumnUnder("B"));
  // The new chip takes the place of a red in the column and is given no colour, yet the three must
  // still match, so it has to keep the red.
  const Chip* chip = BoardManager::main->AddPowerup(0, 1, Powerup::Plus5Move);
  Settle();
  EXPECT_TRUE(chip->Owner()->GetInChildren<SpriteRenderer>()->IsEnabled());
  Swap({1, 0}, {0, 0});
  EXPECT_EQ(GameMain::main->MoveCount(), 20 - 1 + 5);
}

TEST_F(ChipsTest, AChameleonTakesAnotherColourAndItsOldChipIsPlainAgain) {
  Play(BackdropWith({{{0, 0}, "W"}}));
  auto* old = dynamic_cast<SimpleChip*>(BoardManager::main->AddPowerup(8, 8, Powerup::Chameleon, 0));
  old->DoDynamic();
  Wait(1);

  const auto* fresh = dynamic_cast<SimpleChip*>(BoardManager::main->GetChip(8, 8));
  EXPECT_NE(fresh->id, 0);
  EXPECT_EQ(fresh->subType, SimpleChipSubType::Chameleon);
  EXPECT_EQ(old->subType, SimpleChipSubType::None);
  // The old chip has left the board but can still be read, as it is pooled. A sprite left on it
  // would show up again on its next use.
  EXPECT_EQ(old->parentSlot, nullptr);
  EXPECT_EQ(old->Owner()->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive).size(), 1U);
}

TEST_F(ChipsTest, ANewSpecialIsInvulnerableOnlyWhileTheBoardIsBusyAndNotInItsNextLife) {
  Play(BackdropWith({{{0, 0}, "W"}}));
  Chip* chip = BoardManager::main->GetChip(8, 8);
  chip->SetMutekiTime(0.4);
  Game().Step();
  EXPECT_FALSE(chip->IsMuteki());

  // Raising animate by hand makes the board count as busy. It has to be lowered again, or the
  // board would stay busy for the rest of the test.
  ++GameMain::main->animate;
  chip->SetMutekiTime(0.4);
  Wait(0.3);
  EXPECT_TRUE(chip->IsMuteki());
  Wait(0.2);
  EXPECT_FALSE(chip->IsMuteki());
  --GameMain::main->animate;

  Chip* bomb = BoardManager::main->AddPowerup(8, 8, Powerup::SimpleBomb, 0);
  bomb->SetMutekiTime(0.4);
  bomb->HideChip(false);
  // The pool has to return the very same object, or the last check would say nothing about time
  // left over from its former life.
  ASSERT_EQ(BoardManager::main->AddPowerup(8, 8, Powerup::SimpleBomb, 0), bomb);
  EXPECT_FALSE(bomb->IsMuteki());
}

TEST_F(ChipsTest, ANumberedChipShowsItsColourAndNumber) {
  Play(ColumnUnder("B"));
  auto* chip = SpawnStringBlock::Spawn(SpawnStringBlockType::NumberChocolate)->Get<NumberChocolateChip>();
  chip->Initialize(2, 7);
  EXPECT_EQ(chip->spriteRenderer->sprite.Name(), "number_candy_yellow_7");
}

TEST_F(ChipsTest, OnlyLoopKindsKeepTheirParticles) {
  Play(ColumnUnder("B"));
  Object* portal = Object::Create("Portal");
  portal->Add<AnimationRailPortal>();
  const auto* glitter = portal->Add<ParticleSystem>(ParticleSettings{.rate = 5, .loop = true});
  Wait(2);
  EXPECT_FALSE(glitter->IsPlaying());
  // Cell (2, 3) holds the rainbow, whose particles go on, while the portal's stop although they
  // are set to loop.
  EXPECT_TRUE(BoardManager::main->GetChip(2, 3)->Owner()->GetInChildren<ParticleSystem>()->IsPlaying());
}

class CountingFigure : public AnimationGingermanUnderTile {
 public:
  void PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty* /*prop*/) override { ++plays; }

  int plays = 0;
};

TEST_F(ChipsTest, EachTurnOfTheGoalCycleWakesFiveDifferentPieces) {
  Play(ColumnUnder("B").Goal("RB", 8));
  std::vector<CountingFigure*> figures(8);
  for (auto& figure : figures) figure = BoardManager::main->slotGroup->AddChild("Figure")->Add<CountingFigure>();
  // Counts the figures woken exactly once, so five means five different ones; a figure woken twice
  // would drop out.
  const auto woken = [&] { return std::ranges::count(figures, 1, &CountingFigure::plays); };

  ASSERT_TRUE(Game().WaitUntil([&] { return woken() > 0; }, 12));
  EXPECT_EQ(woken(), 5);
  // This ends half a second short of the 10 s that the turn takes, so the next turn has not begun.
  Wait(9.5);  // Two plays of 2 s, and two pauses of 3 s.
  EXPECT_EQ(woken(), 5);
}

// Spawns every kind that has a template, and returns the names of the others.
template <class Kind>
std::vector<std::string> SpawnAll() {
  std::vector<std::string> missing;
  for (const Kind kind : EnumValues<Kind>()) {
    if (HasTemplate(Catalogue<Kind>::TemplateName(kind))) {
      Catalogue<Kind>::Play(kind, {}, 0.5);
    } else {
      missing.push_back(EnumName(kind));
    }
  }
  return missing;
}

TEST_F(ChipsTest, EveryPooledKindThatTheGameUsesHasASoundTemplate) {
  using testing::Each;
  using testing::MatchesRegex;
  Play(ColumnUnder("B"));
  // MatchesRegex has to match the whole name, and Each also holds for an empty list, so the
  // patterns name kinds that may lack a template, not kinds that must.
  EXPECT_THAT(SpawnAll<SpawnStringBlockType>(), Each(MatchesRegex("CandyBomb.*")));
  EXPECT_THAT(SpawnAll<SpawnStringGamePlayingType>(), Each(MatchesRegex("Boss.*")));
  EXPECT_THAT(SpawnAll<SpawnStringEffectType>(),
              Each(MatchesRegex("RemoveRibbon.*|RemoveKnot.*|TextEffectItemShuffle.*|SuccessBuyCandyCrane|"
                                "SuccessBuyLife|DecreaseOneLife|GetOCCToken")));
  Settle();

  EXPECT_EQ(SpawnStringBlock::GetSpawnBlockObjectHBombMake(3)->Name(), "EffHBombMakeG");
  EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::JamShootPurple), "Eff_jam_yellow_attack");
  EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::JamShootRed), "");
}

}  // namespace
}  // namespace trellway
