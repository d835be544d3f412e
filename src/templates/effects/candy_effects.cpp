// What candies, specials and mixes show as they are made and as they go off.
#include "board/board_geometry.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "templates/board/board_templates.h"
#include "templates/effects/effect_table.h"

namespace trellway {
namespace {

// Bursting and charging candies start from the same scale as a chip on the board, so the picture
// does not jump in size when the effect takes over.
constexpr double kChipScale = Chip::baseScale.x;
// Directions are in degrees, as Beam takes them: 0 runs along a row and 90 along a column.
constexpr double kRow = 0;
constexpr double kColumn = 90;
// The beams keep pace with the sweeps that they show.
constexpr double kSweepSpeed = kCellSize / 0.04;
// One cell each 0.05 seconds against 0.04 for the single line, so five cells take 0.25 seconds
// here and 0.2 there.
constexpr double kWideSweepSpeed = kCellSize / 0.05;

// The flash, burst and ring take the low sorting numbers. The jump comes after them, so the new
// candy and its sparks are drawn over neighbouring effects while the glow stays below.
void Make(Effect& e, std::string_view sprite) {
  e.Flash(190).Burst(150).Ring(190).OverOtherEffects().Figure(sprite, Motion::Appear).Sparks(10, 70);
}

// The figure winds up for `seconds`; what follows starts as it goes off.
Effect& WindUp(Effect& e, std::string_view sprite, double seconds, double scale) {
  // Works on a copy, so the shortened length stays off `e`. The copy still adds its parts to the
  // same root.
  Effect(e).For(seconds).Gather(150 * scale).Figure(sprite, Motion::Charge, scale);
  // The end of the effect does not move: one of 1.2 seconds with a wind-up of 0.2 has 1.0 left for
  // the blast. `e` itself is changed, so all that the caller adds later is delayed too.
  return e.After(seconds);
}

// The smoke is added before the jump in sorting order, so it stays under neighbouring effects
// while the rest goes over them. For size 350 the shards fly with a force of about 2.3.
void Explode(Effect& e, double size) {
  e.Puff(size * 0.75)
      .OverOtherEffects()
      .Flash(size * 1.2)
      .Burst(size)
      .Ring(size * 1.15)
      .Shatter(Debris::Shards, 22, size / 150);
  // The sparks still take the effect's colour and only the inner ring is white. `e` is left white,
  // so a caller that adds more parts must set its tint again, as DoubleBombBlast does.
  e.Sparks(20, size * 0.55).Tint(kWhite).Ring(size * 0.85);
}

void LineBlast(Effect& e, double degrees, std::string_view stem) {
  const std::string bomb = e.Colored(stem);
  // The same sprite charges in the cell and then rides both ends of the beam, so the bomb seems to
  // split and fly apart.
  WindUp(e.OverOtherEffects(), bomb, 0.2, kChipScale).Beam(degrees, 84, kSweepSpeed, bomb).Flash(190).Burst(150);
}

void CrossBlast(Effect& e) {
  // The copy is taken before `e` moves up in sorting order, so the charging spark lies below the
  // beams. Its length must match the After(0.15) that follows, or there is a gap or an overlap.
  Effect(e).For(0.15).Figure("fx_spark", Motion::Charge, 2.6).Gather(220);
  e.OverOtherEffects()
      .After(0.15)
      .Beam(kRow, 104, kSweepSpeed)
      .Beam(kColumn, 104, kSweepSpeed)
      .Flash(300)
      .Burst(260)
      .Ring(320);
}

// The mix paints the swapped pair's colours over the stand-ins that these draw.
// Two line bombs side by side, in any direction and colour that the mix paints them in, go off as one cross.
void LinePairBlast(Effect& e) {
  // Each bomb is drawn by its own copy and charges for 0.15 seconds, the same as the wind-up in
  // CrossBlast. Change the two together.
  for (const double x : {-24.0, 24.0})
    Effect(e).OverOtherEffects().At({x, 0}).For(0.15).Figure("candy_row_red", Motion::Charge, 1.1);
  CrossBlast(e.At({}));
}

void WideBlast(Effect& e, double degrees, std::string_view bomb) {
  // The two charging pictures have to last equally long, 0.3 seconds, since the beams start as
  // both go off.
  Effect(e).OverOtherEffects().At({-30, 0}).For(0.3).Figure("candy_area_red", Motion::Charge, 1.2);
  WindUp(e.OverOtherEffects().At({22, 0}), bomb, 0.3, 1.5);
  // The middle lane comes last on purpose: At replaces the place, so the loop leaves `e` at the
  // centre for the flash, burst and ring that follow.
  for (const double lane : {-kCellSize, kCellSize, 0.0}) {
    // Lanes are shifted at right angles to the beam. For a row that is 90 degrees, giving the rows
    // above and below; for a column it is 180, giving the columns on either side.
    e.At(Heading(degrees + 90) * lane).Beam(degrees, 110, kWideSweepSpeed, bomb);
  }
  e.Flash(380).Burst(320).Ring(380).Sparks(18, 190);
}

void DoubleBombBlast(Effect& e) {
  Effect(e).At({-26, 0}).For(0.45).Figure("candy_area_red", Motion::Charge, 1.2);
  // The second bomb charges at x 26, then the place goes back to the centre so that the blast sits
  // between the two.
  Explode(WindUp(e.At({26, 0}), "candy_area_yellow", 0.45, 1.2).At({}), 520);
  // Rainbow replaces the white that Explode leaves behind. The last ring starts 0.12 seconds after
  // the blast; with 1.2 in all it has 0.63 left, enough for its full life of about 0.45.
  e.Rainbow().Shatter(Debris::Stars, 22, 2.4).After(0.57).Tint(kSunlight).Ring(700);
}

void GatherRainbows(Effect& e) {
  constexpr double kBuildUp = 2.55;
  // The row gives this effect 3.45 seconds but the parts are fitted into 2.55, so the gathering is
  // over 0.9 seconds before the end.
  e.For(kBuildUp).At({1, -21});  // It is spawned above its cell.
  e.Emit({.sprite = Sprite("fx_burst"),
          .burst = 2,
          .lifetime = kBuildUp,
          .size = 140,
          .endScale = 4.5,
          .rotation = {0, 360},
          .spin = {-140, 140},
          .fadeIn = 0.3,
          .fadeOut = 0.04,
          .blend = Blend::Additive});
  // The colours change only here, so the large rays above keep the single tint of the row. The two
  // gathers pull in from different distances, which fills the space between.
  e.Rainbow().Gather(520).Gather(300).Figure("candy_rainbow", Motion::Charge, 1.6);
}

void RainbowShockWave(Effect& e) {
  e.Flash(1000).Burst(800);
  // One ring of each colour, travelling with the rings of cells that are crushed.
  for (int ring = 0; ring < std::ssize(Chip::colors); ++ring) {
    // Each ring grows from 60 to 60 * 26 = 1560. Ring 11 would start at 0.77 and end at 1.87,
    // still within the 1.9 seconds of the effect; a later one would be cut short.
    e.Emit({.sprite = Sprite("fx_ring"),
            .burst = 1,
            .delay = ring * 0.07,
            .lifetime = 1.1,
            .size = 60,
            .endScale = 26,
            .colors = {Chip::colors.at(ring).WithAlpha(0.6)},
            .givesWay = false});
  }
  e.Rainbow().Shatter(Debris::Confetti, 70, 3).Shatter(Debris::Stars, 30, 3).Sparks(40, 480);
}

// The first sprite is what a roll turns to face its way; the wake hangs below it.
void RollingCandy(Effect& e, std::string_view sprite, double size) {
  // The glow must be the first sprite added, because the next line looks up the first
  // SpriteRenderer under the root.
  e.Trail(size).OverOtherEffects().Figure("fx_glow", Motion::Still, size / 90);
  Object* heading = e.Root()->GetInChildren<SpriteRenderer>()->Owner();
  // As a child of the glow's body the wake turns and scales with it. For size 204 the scale is
  // about 2.27, so the wake hangs about 159 below and not 70.
  Object* wake = heading->AddChild("Wake", {0, -70});
  wake->SetLocalRotation(90);
  wake->SetLocalScale({1.1, 2.4});
  wake->Add<SpriteRenderer>(Sprite("fx_trail"))->SetSorting(SortingLayer::GameEffect, 0);
  e.Figure(sprite, Motion::Roll, size > kCellSize * 2 ? 1.05 : 1.3);
}

void FuseWithCandy(Effect& e, std::string_view stem) {
  // The roller is added first, so the small bomb charges on top of it.
  e.Aura(170).Gather(240).Figure("candy_roller", Motion::Roll, 1.6).Figure(e.Colored(stem), Motion::Charge, 0.55);
}

// What a rolling candy carries. It is drawn over the candy.
void Cargo(Effect& e, std::string_view stem) {
  // Trail, aura and ring come before the jump in order and so stay low, while the twinkle and the
  // bomb are lifted above the rolling candy.
  e.Trail(90).Aura(150).Ring(160).OverOtherEffects().Twinkle(90, 10).Figure(e.Colored(stem), Motion::Pulse, 0.7);
}

}  // namespace

// clang-format off
void RegisterCandyEffects() {
  using Block = SpawnStringBlockType;
  // A row gives the type, the tint, the seconds and the builder. Builders that call Colored need a
  // kEachColor row, since they ask for a sprite by colour. Looping parts such as trails and auras
  // go with kEndless.
  RegisterEffects<Block>({
      {Block::BombMakeRed, kEachColor, 0.5, [](Effect& e) { Make(e, e.Colored("candy_area")); }},
      {Block::HBombMakeRed, kEachColor, 0.45, [](Effect& e) { Make(e, e.Colored("candy_row")); }},
      {Block::VBombMakeRed, kEachColor, 0.45, [](Effect& e) { Make(e, e.Colored("candy_column")); }},
      {Block::SmallCandyMake, kCandyPink, 0.58, [](Effect& e) { Make(e, "candy_roller"); }},
      {Block::RainbowBombMake, kSunlight, 0.7,
       [](Effect& e) { Make(e.Burst(240).Rainbow().Shatter(Debris::Stars, 12), "candy_rainbow"); }},
      {Block::RainbowBombUse, kSunlight, kEndless,
       [](Effect& e) {
         // The aura is added before Rainbow and keeps the row's tint; only the twinkle is
         // many-coloured. The burst still ends by itself after about 0.34 seconds, although the
         // effect is endless.
         e.OverOtherEffects().Burst(240).Aura(210).Figure("fx_burst", Motion::Spin, 1.7).Figure("candy_rainbow", Motion::Roll, 1.35);
         e.Rainbow().Twinkle(150, 22);
       }},
      {Block::RainbowRainbowMixMake, kSunlight, 3.45, GatherRainbows},
      {Block::LargeCandyMake, kCandyPink, 0.5,
       [](Effect& e) { e.Flash(380).Ring(380).Figure("candy_roller_large", Motion::Appear).Sparks(18, 170); }},
      {Block::SmallCandyRolling, kCandyPink, kEndless, [](Effect& e) { RollingCandy(e, "candy_roller", 76); }},
      {Block::LargeCandyRolling, kCandyPink, kEndless, [](Effect& e) { RollingCandy(e, "candy_roller_large", 204); }},
  });

  using enum SpawnStringEffectType;
  RegisterEffects<SpawnStringEffectType>({
      {SimpleChipCrushRed, kEachColor, 0.7,
       [](Effect& e) {
         // Flash and ring come first so that they lie under the popping candy, with the shards
         // over it.
         e.Flash(100).Ring(104).Figure(e.Colored("candy"), Motion::Pop, kChipScale).Shatter(Debris::Shards, 7);
         e.Sparks(3, 46);
       }},
      {BombCrushRed, kEachColor, 1,
       [](Effect& e) { Explode(e.Figure(e.Colored("candy_area"), Motion::Pop, 1.5), 350); }},
      {HBombCrushRed, kEachColor, 1.2, [](Effect& e) { LineBlast(e, kRow, "candy_row"); }},
      {VBombCrushRed, kEachColor, 1.2, [](Effect& e) { LineBlast(e, kColumn, "candy_column"); }},
      {RainbowThrow, kSunlight, kEndless,
       [](Effect& e) { e.Rainbow().Trail(72).Aura(70).Figure("fx_star", Motion::Roll, 1.2); }},
      {BombBombMixCrush, Color::Hex(0xff8a2b), 1.2, DoubleBombBlast},
      {HBombBombMixCrush, Color::Hex(0xff8a2b), 1.6, [](Effect& e) { WideBlast(e, kRow, "candy_row_orange"); }},
      {VBombBombMixCrush, Color::Hex(0xff8a2b), 1.6, [](Effect& e) { WideBlast(e, kColumn, "candy_column_orange"); }},
      {HVBombMixCrush, Color::Hex(0x4fd2ff), 1.5, LinePairBlast},
      {RainbowRainbowMixRemove, kSunlight, 1.9, RainbowShockWave},
      {CandyCrush, kCandyPink, 0.6, [](Effect& e) { Explode(e.Figure("candy_roller", Motion::Pop, kChipScale), 170); }},
      {LargeCandyCrush, kCandyPink, 0.6, [](Effect& e) { Explode(e.Figure("candy_roller_large", Motion::Pop), 400); }},
      {SmallCandyHVMixMakeRed, kEachColor, 0.5, [](Effect& e) { FuseWithCandy(e, "candy_row"); }},
      {SmallCandyHVMixLineRed, kEachColor, kEndless, [](Effect& e) { Cargo(e, "candy_row"); }},
      {SmallCandyHVMixRemoveRed, kEachColor, 1.5, CrossBlast},
      {SmallCandyBombMixMakeRed, kEachColor, 1, [](Effect& e) { FuseWithCandy(e, "candy_area"); }},
      {SmallCandyBombMixLineRed, kEachColor, kEndless, [](Effect& e) { Cargo(e, "candy_area"); }},
      {SmallCandyBombMixRemoveRed, kEachColor, 1, [](Effect& e) { e.Ring(480).Shatter(Debris::Stars, 16, 2); }},
      {ChameleonChipIdle, kWhite, kEndless, [](Effect& e) { e.OnBoard(board_depth::kChip + 1).Figure("candy_chameleon", Motion::Spin, 0.95); }},
      {ChameleonChipAction, kWhite, 1,
       [](Effect& e) {
         // After(0.55) leaves just 0.05 of the 0.6 seconds, so For(0.4) gives the flash a length
         // of its own. It ends at 0.95, within the row's 1 second.
         e.At({0, 22}).Rainbow().For(0.6).Gather(120).After(0.55).For(0.4).Sparks(10, 60).Tint(kWhite).Flash(130);
       }},
      {RainbowIdleAnimation, kWhite, kEndless, [](Effect& e) { e.Rainbow().Twinkle(76, 5); }},
  });
}
// clang-format on

}  // namespace trellway
