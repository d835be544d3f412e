// What obstacles show as they act, are hit and leave. An effect that stands in for a hidden block draws that block.
#include "board/board_geometry.h"
#include "chips/idle/animation_decorations.h"
#include "chips/pools/spawn_string_effect.h"
#include "chips/pools/spawn_string_game_playing.h"
#include "templates/effects/effect_table.h"

namespace trellway {
namespace {

constexpr Color kChocolate = Color::Hex(0x7a4424);
constexpr Color kSlime = Color::Hex(0x8fd91f);
constexpr Color kCrowFeather = Color::Hex(0x6b7099);
constexpr Color kMagic = Color::Hex(0xb866ff);
constexpr Color kBubble = Color::Hex(0xbfe6ff);
constexpr Color kWood = Color::Hex(0xc98d4b);
constexpr Color kTeal = Color::Hex(0x1fc2b0);

// Steps of one cell once they are multiplied by kCellSize; y grows upwards.
constexpr Vec2 kUp{0, 1}, kDown{0, -1}, kRight{1, 0}, kLeft{-1, 0};

// The offset of 10 stays in force for whatever a row adds to the returned effect: the splash of
// PastryBagDamaged sits there too, while PastryBagAction moves on to {0, 44} for its drops.
Effect& Bag(Effect& e, std::string_view sprite, Motion motion) { return e.At({0, 10}).Figure(sprite, motion); }

// Rises from the foot of the cell, where it is spawned.
void MakeJail(Effect& e) { e.At({0, kHalfCell}).After(0.3).For(0.6).Splash(100).Figure("jail", Motion::Appear); }

// The heave looks the same whichever way the slime is about to go, so four kinds share it. The
// direction first shows in SlimeCreeps.
void SlimeHeaves(Effect& e) { e.Figure("slime_cover", Motion::Squash); }

// The slide is added while the place is still the middle of the cell, and only then does At move
// on to the neighbour, for the drops. With a cell of 68, kRight puts them at {68, 0}. They start
// at 0.5, shortly before the slide ends at 0.667, and are over at 0.83, which fits the rows'
// lifetime of 0.833.
void SlimeCreeps(Effect& e, const Vec2& way) {
  e.For(0.667)
      .Slide("slime_cover", way * kCellSize)
      .At(way * kCellSize)
      .After(0.5)
      .For(0.33)
      .Shatter(Debris::Drops, 6, 0.7);
}

void ButtonBreaks(Effect& e, std::string_view sprite) {
  e.For(0.8).Flash(110).Figure(sprite, Motion::Tumble).Shatter(Debris::Shards, 7);
}

void PocketSwallows(Effect& e, const Vec2& from) {
  // Slide has to be the first part, because the next statement takes Child(0) to be the candy. For
  // kUp the candy starts a cell above, at {0, 68}, and moves by {0, -68} into the pocket. The pop
  // waits for the 0.25 seconds of the slide; its own 0.25 is cut to 0.2 by AddMotion, so the candy
  // is gone at 0.45.
  e.At(from * kCellSize).For(0.25).Slide("candy_roller", -from * kCellSize);
  // The candy is gone once it is in the pocket.
  AddMotion(e.Root()->Child(0), Motion::Pop, 0.25, 0.25);
  // Back in the pocket's own cell, and started at the moment the candy arrives. The ring and stars
  // end at 0.25 + 0.8 = 1.05 seconds, well inside the 1.667 of the rows.
  e.At({}).After(0.25).For(0.8).Ring(150).Shatter(Debris::Stars, 8);
}

// The feathers take the row's tint, so one function serves both the plain and the magical crow.
// They are added last and fly in front of the shuddering figure.
void CrowIsHit(Effect& e, std::string_view sprite) {
  e.Flash(120).Figure(sprite, Motion::Shudder).Shatter(Debris::Feathers, 9);
}

// Upright, on the left edge of its cell.
void GroupEdge(Effect& e) {
  // The component goes on the root and not on the figure, so it belongs to the spawned object
  // itself. The figure is still and adds no motion of its own.
  e.Root()->Add<AnimationBoardLine>();
  e.Figure("group_edge");
}

}  // namespace

// clang-format off
void RegisterObstacleEffects() {
  using enum SpawnStringEffectType;
  // Stuns come in threes: a Start and an End row whose motion plays once, and a Loop row that uses
  // Sway, which repeats until the object is taken away. The single motions last as long as the
  // row, so PastryBagStunEnd squashes in 0.15 seconds and GreenSlimeParentStunEnd in 0.333.
  // Changing a lifetime here changes the speed as well, unless the builder sets its own with For.
  RegisterEffects<SpawnStringEffectType>({
      {JamShootRed, kEachColor, kEndless,
       [](Effect& e) {
         // One drop rides at the head of the trail and is drawn over it, being added later. Its
         // lifetime of 1.1 is longer than the 1 second that kEndless stands for.
         e.OverHud().Trail(44).Emit({.sprite = Sprite("fx_drop"), .burst = 1, .lifetime = 1.1, .size = 30, .fadeOut = 0.08});
       }},
      {JamSpreadRed, kEachColor, 1, [](Effect& e) { e.Splash(120).Ring(130); }},

      {RescueFriendCrush, kBubble, 1, [](Effect& e) { e.Flash(140).Ring(150).Shatter(Debris::Bubbles, 12); }},
      {RescueFriendCollect, kSunlight, 1, [](Effect& e) { e.Fly("rescue_friend_free", Motion::Sink); }},

      {PastryBagAction, kChocolate, 1.667,
       [](Effect& e) { Bag(e, "pastry_bag_idle", Motion::Squash).At({0, 44}).After(0.567).Shatter(Debris::Drops, 6); }},
      {PastryBagDamaged, kChocolate, 0.833, [](Effect& e) { Bag(e, "pastry_bag_stunned", Motion::Shudder).Splash(110); }},
      {PastryBagCrushed, kChocolate, kEndless, [](Effect& e) { Bag(e, "pastry_bag_crushed", Motion::Still); }},
      {PastryBagStunStart, kSunlight, 0.583,
       [](Effect& e) { Bag(e, "pastry_bag_stunned", Motion::Shudder).Shatter(Debris::Stars, 5, 0.7); }},
      {PastryBagStunLoop, kSunlight, kEndless, [](Effect& e) { Bag(e, "pastry_bag_stunned", Motion::Sway); }},
      {PastryBagStunEnd, kSunlight, 0.15, [](Effect& e) { Bag(e, "pastry_bag_idle", Motion::Squash); }},
      {ThrowingChocolateDrop, kChocolate, kEndless,
       [](Effect& e) {
         // Built like the jam's shot, but without OverHud, so it stays with the other effects of
         // the game.
         e.Trail(30).Emit({.sprite = Sprite("fx_drop"), .burst = 1, .lifetime = 1.1, .size = 28, .fadeOut = 0.08});
       }},
      {ChocolateJailMake, kChocolate, 1.083, MakeJail},

      {RemoveClothButtonHP1, kWood, 1.5, [](Effect& e) { ButtonBreaks(e, "cloth_button_1"); }},
      {RemoveClothButtonHP2, kCandyPink, 1, [](Effect& e) { ButtonBreaks(e, "cloth_button_2"); }},
      {RemoveClothButtonHP3, kTeal, 1, [](Effect& e) { ButtonBreaks(e, "cloth_button_3"); }},
      {RemoveClothButtonHP2Finish, kCandyPink, 1.5, [](Effect& e) { ButtonBreaks(e.Ring(150), "cloth_button_2"); }},
      {RemoveClothButtonHP3Finish, kTeal, 1.433, [](Effect& e) { ButtonBreaks(e.Ring(150), "cloth_button_3"); }},
      {RemoveYarn, kCandyPink, 0.6, [](Effect& e) { e.Puff(50).Shatter(Debris::Confetti, 5, 0.6); }},

      {GreenSlimeParentBreed, kSlime, 1.217,
       [](Effect& e) { e.Figure("slime_idle", Motion::Squash).After(0.4).Shatter(Debris::Bubbles, 7); }},
      {GreenSlimePop, kSlime, 1, [](Effect& e) { e.Figure("slime_cover", Motion::Pop).Splash(110); }},
      {GreenSlimeBreedingStartT, kSlime, 0.667, SlimeHeaves},
      {GreenSlimeBreedingStartB, kSlime, 0.667, SlimeHeaves},
      {GreenSlimeBreedingStartR, kSlime, 0.667, SlimeHeaves},
      {GreenSlimeBreedingStartL, kSlime, 0.667, SlimeHeaves},
      {GreenSlimeBreedingEndT, kSlime, 0.833, [](Effect& e) { SlimeCreeps(e, kUp); }},
      {GreenSlimeBreedingEndB, kSlime, 0.833, [](Effect& e) { SlimeCreeps(e, kDown); }},
      {GreenSlimeBreedingEndR, kSlime, 0.833, [](Effect& e) { SlimeCreeps(e, kRight); }},
      {GreenSlimeBreedingEndL, kSlime, 0.833, [](Effect& e) { SlimeCreeps(e, kLeft); }},
      {GreenSlimeParentDeathStart, kSlime, 0.417, [](Effect& e) { e.Figure("slime_stunned", Motion::Shudder).Splash(120); }},
      {GreenSlimeParentDeathLoop, kSlime, kEndless, [](Effect& e) { e.Figure("slime_dead"); }},
      {GreenSlimeParentStunStart, kSlime, 0.167, [](Effect& e) { e.Figure("slime_stunned", Motion::Squash); }},
      {GreenSlimeParentStunLoop, kSlime, kEndless, [](Effect& e) { e.Figure("slime_stunned", Motion::Sway); }},
      {GreenSlimeParentStunEnd, kSlime, 0.333, [](Effect& e) { e.Figure("slime_idle", Motion::Squash); }},

      {PocketGoalInTop, kCandyPink, 1.667, [](Effect& e) { PocketSwallows(e, kUp); }},
      {PocketGoalInBottom, kCandyPink, 1.667, [](Effect& e) { PocketSwallows(e, kDown); }},
      {PocketGoalInRight, kCandyPink, 1.667, [](Effect& e) { PocketSwallows(e, kRight); }},
      {PocketGoalInLeft, kCandyPink, 1.667, [](Effect& e) { PocketSwallows(e, kLeft); }},
      {PocketCollectFinish, kCandyPink, 0.8, [](Effect& e) { e.OverHud().Burst(150).Shatter(Debris::Stars, 8); }},
  });

  using enum SpawnStringGamePlayingType;
  // CrowMove and MagicalCrowMove add the feathers or the trail first, which keeps the bird in
  // front. In MagicalCrowAttack, For(0.5) comes after the figure: the light gathers for half a
  // second while the crow's squash takes the whole 1.117.
  RegisterEffects<SpawnStringGamePlayingType>({
      {MovableBoardEffect, kWhite, kEndless, GroupEdge},
      {CrowMove, kCrowFeather, kEndless, [](Effect& e) { e.Shatter(Debris::Feathers, 2).Figure("crow_fly", Motion::Hover); }},
      {CrowBeAttacked, kCrowFeather, 0.583, [](Effect& e) { CrowIsHit(e, "crow_hit"); }},
      {CrowRemove, kCrowFeather, kEndless, [](Effect& e) { e.Fly("crow_fly", Motion::Hover); }},
      {MagicalCrowMove, kMagic, kEndless, [](Effect& e) { e.Trail(40).Figure("magic_crow_fly", Motion::Hover); }},
      {MagicalCrowBeAttacked, kMagic, 0.583, [](Effect& e) { CrowIsHit(e, "magic_crow_hit"); }},
      {MagicalCrowRemove, kMagic, kEndless, [](Effect& e) { e.Fly("magic_crow_fly", Motion::Hover); }},
      {MagicalCrowAttack, kMagic, 1.117,
       [](Effect& e) { e.Aura(150).Figure("magic_crow_fly", Motion::Squash, 1.25).For(0.5).Gather(170); }},
      {MagicalCrowAttackedBlock, kMagic, 0.667, [](Effect& e) { e.Puff(110).Burst(150).Sparks(10, 70); }},
  });
}
// clang-format on

}  // namespace trellway
