/*
 * Wears a block down hit by hit and, at level zero, releases what its blockType says is buried: a
 * goal item, a burst or extra moves. BlockCrush handles the level, sound and animation and then
 * starts Break, which finds the matching family through Hides. Break gives up the cell only at the
 * end, because the bursts and the moves effect still read slot.
 */
#include "obstacles/blocks/dig.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/blast.h"
#include "chips/pools/spawn_string_effect.h"
#include "chips/pools/spawn_string_game_playing.h"
#include "engine/motion/animator.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

using Effect = SpawnStringEffectType;
using Item = SpawnStringGamePlayingType;

constexpr int kLevels = 3;
constexpr int kBombColor = 0;  // A buried bomb is red.
constexpr int kAreaReach = 2;
constexpr int kBuriedMoves = 5;
constexpr double kUnearthSeconds = 0.5;
constexpr double kAreaEffectSeconds = 1;
constexpr double kColumnEffectSeconds = 1.2;
constexpr double kCrumbleSeconds = 2;

struct Find {
  IBlockType family;
  Item item;
  CollectBlockType goal;
};

constexpr std::array<Find, 4> kFinds{{
    {IBlockType::Digging_HP1_Collect, Item::EffectDiggingCollect, CollectBlockType::DiggingCandy},
    {IBlockType::Digging_HP1_Treasure_G1, Item::EffectDiggingCollectTreasureG1, CollectBlockType::DiggingTreasure_G1},
    {IBlockType::Digging_HP1_Treasure_G2, Item::EffectDiggingCollectTreasureG2, CollectBlockType::DiggingTreasure_G2},
    {IBlockType::Digging_HP1_Treasure_G3, Item::EffectDiggingCollectTreasureG3, CollectBlockType::DiggingTreasure_G3},
}};

// The animator's states that a hit leaves by "SetSkip".
constexpr std::array kSkippedStates{"Obstacle_D_normal_lv3_Candy", "Obstacle_D_normal_lv2_Candy",
                                    "Obstacle_D_normal_lv3", "Obstacle_D_normal_lv2"};

}  // namespace

void Dig::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!TakeHit()) return;
  // Lowered first, because the sound is chosen by the new level.
  --level;
  PlayCrushSound();
  ShowLevelDown();
  if (level > 0) return;
  destroying = true;
  StartRoutine(Break());
}

void Dig::PlayCrushSound() const {
  // True for the hit that brings such a block down to level 2, the first of its three.
  const bool revealsMoves = level == kLevels - 1 && blockType == IBlockType::Digging_HP3_Bomb2;
  SoundSFX::PlayCap(level == 0 ? SFXIndex::DigLastBlock : revealsMoves ? SFXIndex::Dig5Move : SFXIndex::DigBlock);
}

void Dig::ShowLevelDown() const {
  auto* changeAnimator = Owner()->Get<Animator>();
  const bool skips =
      std::ranges::any_of(kSkippedStates, [&](const char* state) { return changeAnimator->IsIn(state); });
  changeAnimator->SetTrigger(skips ? "SetSkip" : "SetLevelDown");
  changeAnimator->SetTrigger("SetLevelDownComplete");
}

// A family is its HP1 value and the two after it (kLevels - 1), so the enum has to keep those
// three in a row.
bool Dig::Hides(IBlockType family) const { return IsBetween(blockType, family, family + (kLevels - 1)); }

Routine Dig::Break() {
  for (const Find& find : kFinds) {
    // Awaited, so the block keeps its cell for the 0.5 s in which the item is shown.
    if (Hides(find.family)) co_await Unearth(find.item, find.goal);
  }
  if (Hides(IBlockType::Digging_HP1_Bomb1)) BurstArea();
  if (Hides(IBlockType::Digging_HP1_Bomb3)) BurstColumn();
  if (Hides(IBlockType::Digging_HP1_Bomb2)) {
    CPanelGameUI::Instance()->ThrowPurchasedItemEffectForDigging(Effect::SuccessBuyMove, kBuriedMoves,
                                                                 slot->Position());
    GameMain::main->IsGettingItem = true;
  }
  LeaveSlot();
  Destroy(Owner(), kCrumbleSeconds);
}

Routine Dig::Unearth(Item kind, CollectBlockType goal) {
  // Counted before the wait, in which a last move that dug up the last item could otherwise be called lost.
  GameMain::main->PrevThrowCollectItem(goal);
  const Ref<Object> item = SpawnStringGamePlaying::SpawnAt(kind, Position());
  co_await Seconds(kUnearthSeconds);

  // The item may have gone back to its pool during the wait. ThrowCollectItem is called even then,
  // with null, so the earlier PrevThrowCollectItem still gets its partner.
  Object* flying = item.SameLife() ? item.Get() : nullptr;
  if (flying) SpawnStringEffect::SpawnUnder(Effect::BringDownEffectTrail, flying);  // It goes back with the item.
  GameMain::main->ThrowCollectItem(flying, goal, 0, PoolManager::PoolGamePlaying());
}

void Dig::BurstArea() const {
  SpawnStringEffect::Play(Effect::BombCrushRed, Position(), kAreaEffectSeconds);
  SpawnStringEffect::Play(Effect::SmallCandyBombMixRemoveRed, Position(), kAreaEffectSeconds);
  // This blast's jelly setting is read for the whole area, so it does not depend on what the hits
  // on earlier cells change.
  const Blast blast(slot, kBombColor);
  for (int dx = -kAreaReach; dx <= kAreaReach; ++dx) {
    for (int dy = -kAreaReach; dy <= kAreaReach; ++dy) {
      // Cuts the 5 by 5 square down to a diamond of 13 cells: a dx of 2 leaves only dy 0, a dx of
      // 1 leaves -1 to 1, and a dx of 0 leaves all five.
      if (std::abs(dx) + std::abs(dy) > kAreaReach) continue;
      SlotClushDig(slot->x + dx, slot->y + dy, kBombColor, blast.paintsJelly);
    }
  }
  blast.HitCentre(ScoreType::CrushItem3x3);
}

void Dig::SlotClushDig(int x, int y, int fromCrushId, bool doPaintJelly) const {
  Blast blast(slot, fromCrushId);
  blast.paintsJelly = doPaintJelly;
  blast.Crush({x, y}, FindRollingDirection(x - slot->x, y - slot->y));
}

void Dig::BurstColumn() const {
  SpawnStringEffect::Play(Effect::VBombCrushRed, Position(), kColumnEffectSeconds);
  const Blast blast(slot, kBombColor);
  // The far end can be at most height - 1 steps away, which happens from the top or bottom row.
  // From other rows some of these steps lie beyond the board, and Crush is called for them as
  // well.
  for (int steps = 1; steps < BoardManager::height; ++steps) {
    for (const Side side : {Side::Top, Side::Bottom}) blast.Crush(blast.Towards(side, steps), side);
  }
  blast.HitCentre(ScoreType::CrushItem4x1);
}

}  // namespace trellway
