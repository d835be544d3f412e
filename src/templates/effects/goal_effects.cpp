// Goal items on their way to the HUD, the HUD's own effects, board texts, and the milk and jelly of the goal modes.
#include "chips/pools/spawn_string_effect.h"
#include "chips/pools/spawn_string_game_playing.h"
#include "templates/board/board_templates.h"
#include "templates/effects/effect_table.h"
#include "templates/kit/kit.h"

namespace trellway {
namespace {

constexpr Color kMilk = Color::Hex(0xfffaf0);

// The icon goes in last, so the aura and the twinkling lie beneath it. Its rows use kEndless, as
// all three parts go on for as long as the object is shown.
void BoughtItem(Effect& e, std::string_view icon) { e.Aura(230).Twinkle(170, 12).Fly(icon, Motion::Still, 1.3); }

// The sparks' reach is tied to the size, so a small widget gets a small spray: 70 gives 31.5, and
// 220 gives 99.
void Arrival(Effect& e, double size) { e.Flash(size).Ring(size).Sparks(9, size * 0.45); }

void SweetParty(Effect& e) {
  // The banner starts at once. After(0.15) then holds for everything below it, so the flash and
  // the confetti come in just behind the words. Rainbow() is called after Flash, which leaves the
  // flash in the row's tint and colours only the confetti and sparks.
  e.Banner("Sweet Party!").After(0.15).Flash(700).Rainbow();
  for (const double x : {-220.0, 0.0, 220.0}) e.At({x, 30}).Shatter(Debris::Confetti, 30, 2.4).Sparks(8, 220);
}

// Milk that washes in from below; the board turns it to the side that it comes from.
void MilkWave(Effect& e, const Vec2& from) {
  // The slide's target is the negated offset: milk placed at {0, -26} moves by {0, 26} and so ends
  // in the middle of the cell. At({}) then brings the debris back to the middle, and For(0.8) lets
  // it outlast the 0.24 seconds of the slide. OnBoard is not undone, so bubbles and drops also
  // stay among the board's pictures, just over the floor.
  e.OnBoard(board_depth::kFloor + 1).For(0.24).At(from).Slide("milk", -from).For(0.8).At({});
  e.Shatter(Debris::Bubbles, 4).Shatter(Debris::Drops, 3, 0.6);
}

}  // namespace

// clang-format off
void RegisterGoalEffects() {
  using enum SpawnStringEffectType;
  // A row with kEachColor is registered once for each candy colour, and its builder runs with that
  // colour's id, which is how Colored("candy") finds the right sprite. The builders are plain
  // function pointers, so a lambda here can't capture anything. TextEffectAddStuffs puts its label
  // straight on the root: the settings for tint, place and order don't reach it.
  RegisterEffects<SpawnStringEffectType>({
      {CandyCollectTailBlockRed, kEachColor, kEndless, [](Effect& e) { e.Fly(e.Colored("candy"), Motion::Still, 0.75); }},
      {CandyCollectTailRed, kEachColor, kEndless, [](Effect& e) { e.Aura(110).Fly("fx_star", Motion::Roll, 1.3); }},
      {CollectMakeCandyBlock, kCandyPink, kEndless, [](Effect& e) { e.Fly("candy_roller", Motion::Roll); }},
      {CollectMakeRainbowBlock, kWhite, kEndless, [](Effect& e) { e.Rainbow().Fly("candy_rainbow", Motion::Roll); }},
      {CollectBonusReward, kSunlight, kEndless, [](Effect& e) { e.Fly("coin"); }},
      {BringDownEffectLight, kSunlight, 0.5, [](Effect& e) { e.Aura(150).Burst(190).Gather(150); }},
      {BringDownEffectSwallowBag, kSunlight, 0.5, [](Effect& e) { e.OverHud().Figure("bring_down", Motion::Sink); }},
      {BringDownEffectTrail, kSunlight, kEndless, [](Effect& e) { e.OverHud().Trail(64); }},

      {SuccessBuyMove, kSunlight, kEndless, [](Effect& e) { BoughtItem(e, "booster_five_moves"); }},
      {SuccessBuyMagicHammer, kSunlight, kEndless, [](Effect& e) { BoughtItem(e, "booster_hammer"); }},
      {SuccessBuyCandyPack, kSunlight, kEndless, [](Effect& e) { BoughtItem(e, "booster_candy_pack"); }},
      {SuccessBuyBoosterHBomb, kSunlight, kEndless, [](Effect& e) { BoughtItem(e, "booster_row_bomb"); }},
      {SuccessBuyBoosterVBomb, kSunlight, kEndless, [](Effect& e) { BoughtItem(e, "booster_column_bomb"); }},

      // These three are put under widgets of the HUD.
      {BringDownUIEffectDecrease, kSunlight, 0.9, [](Effect& e) { Arrival(e, 70); }},
      {UIEffectAddMove, kSunlight, 0.8, [](Effect& e) { Arrival(e, 220); }},
      {TextEffectAddStuffs, kWhite, kEndless, [](Effect& e) { kit::Label(e.Root(), "", {}, theme::kGoldNumber); }},

      {TextEffect5Move, kSunlight, 0.9, [](Effect& e) { e.Banner("5 moves left!"); }},
      {TextEffectShuffle, kSunlight, 0.9, [](Effect& e) { e.Banner("Shuffling..."); }},
      {TextEffectSweetParty, kSunlight, 2, SweetParty},

      {FillingSweetMilk, kMilk, 1, [](Effect& e) { MilkWave(e, {0, -26}); }},
      {FillingSweetMilkDiagonal, kMilk, 1, [](Effect& e) { MilkWave(e, {24, -24}); }},
      {JellyLayerMake, kCandyPink, 0.5,
       [](Effect& e) { e.Splash(90).OnBoard(board_depth::kFloor + 1).Figure("jelly", Motion::Spread); }},
  });

  using enum SpawnStringGamePlayingType;
  // Both enums are opened in this one function, so a name that occurs in both would not compile.
  // The digging rows last 0.5 seconds, and that is also the time in which Sink dips and jumps; a
  // longer row slows the jump down.
  RegisterEffects<SpawnStringGamePlayingType>({
      {EffectDiggingCollect, kSunlight, 0.5, [](Effect& e) { e.Flash(150).Fly("dig_candy", Motion::Sink, 1.2); }},
      {EffectDiggingCollectTreasureG1, kSunlight, 0.5,
       [](Effect& e) { e.Burst(190).Fly("dig_treasure_1", Motion::Sink, 1.2); }},
      {EffectDiggingCollectTreasureG2, kWhite, 0.5,
       [](Effect& e) { e.Burst(170).Fly("dig_treasure_2", Motion::Sink, 1.2); }},
      {EffectDiggingCollectTreasureG3, Color::Hex(0xe59a5c), 0.5,
       [](Effect& e) { e.Burst(150).Fly("dig_treasure_3", Motion::Sink, 1.2); }},
      {PocketCollect, kCandyPink, kEndless, [](Effect& e) { e.Fly("candy_roller", Motion::Roll, 0.8); }},
  });
}
// clang-format on

}  // namespace trellway
