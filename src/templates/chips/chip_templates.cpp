// The chips, the mixes, and the scene that holds their pools.
#include "chips/candy_chip.h"
#include "chips/idle/animation_event.h"
#include "chips/line_bomb.h"
#include "chips/mixes/bomb_pair_mixes.h"
#include "chips/mixes/large_candy_mix_effect.h"
#include "chips/mixes/rainbow_color_mixes.h"
#include "chips/mixes/rainbow_rainbow_mix_effect.h"
#include "chips/mixes/small_candy_mixes.h"
#include "chips/number_chocolate_chip.h"
#include "chips/oreo_cracker.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/rainbow_bomb.h"
#include "chips/simple_bomb.h"
#include "chips/simple_chip.h"
#include "engine/motion/animator.h"
#include "templates/board/board_templates.h"
#include "templates/effects/effect_table.h"
#include "templates/templates.h"

namespace trellway {
namespace {

using Kind = SpawnStringBlockType;

// The loops over colour ids below run from 0 to kColors - 1, so a colour added to Chip::colors
// also needs a kind from OfColor and sprites for everything that is built by colour.
constexpr int kColors = Chip::colors.size();
// Handed to BuildChip; a chip without a power keeps the default of 0. The rainbow bomb and the
// small candy share kColorlessPower, so the power id alone cannot tell them apart.
constexpr int kLinePower = 1;
constexpr int kAreaPower = 2;
constexpr int kColorlessPower = 3;
// Where the sparks of BuildAreaBomb come out. It is tied to the candy_area pictures, so it has to
// follow if those are redrawn.
constexpr Vec2 kFuseTip{22, 24};

// The code scales the chip's own object, so these move the body inside it.
void AddChipAnimator(Object* root, Object* body) {
  using enum Animated;
  auto* animator = root->Add<Animator>();
  root->Add<ChipAnimationEvent>();
  // Idle has no tracks: it is the state that the others come back to.
  animator->AddState(Chip::idleAnimationName);
  // One axis grows while the other shrinks: at 0.07 the body is 1.12 wide and 0.84 high. Each
  // track ends on the value that it started from, so the return to idle makes no jump. Keep that
  // when changing the keys.
  animator->AddState("Bounce")
      .Track(body, ScaleX, {{0, 1}, {0.07, 1.12}, {0.17, 0.96}, {0.28, 1}})
      .Track(body, ScaleY, {{0, 1}, {0.07, 0.84}, {0.17, 1.05}, {0.28, 1}})
      .Track(body, Y, {{0, 0}, {0.07, -5}, {0.17, 3}, {0.28, 0}})
      .Then(Chip::idleAnimationName);
  animator->AddState("Click")
      .Track(body, ScaleX, {{0, 1}, {0.1, 1.16}, {0.24, 0.93}, {0.37, 1.04}, {0.5, 1}})
      .Track(body, ScaleY, {{0, 1}, {0.1, 0.88}, {0.24, 1.12}, {0.37, 0.98}, {0.5, 1}})
      .Then(Chip::idleAnimationName);
  // There is no Then here: the hint loops until its flag is cleared. First and last key are both
  // 1, so the seam of the loop does not show.
  animator->AddState("Hint").Track(body, Scale, {{0, 1}, {0.4, 1.16}, {0.8, 1}}).Loop();
  // A trigger starts a state that runs out by itself, while the flag also names the state to fall
  // back to. Whoever sets them must spell these names exactly.
  animator->AddTrigger("setBounce", "Bounce");
  animator->AddTrigger("setClick", "Click");
  animator->AddFlag("isHint", "Hint", Chip::idleAnimationName);
}

// Stacks up to three objects: the root with the chip and its animator, the body that the
// animator's tracks move, and a picture for an endless idle motion. The chip is returned so that
// the caller can set what is special to its type.
template <class T>
T* BuildChip(Object* root, std::string_view sprite, int id = Chip::kNoColor, int powerId = 0,
             Motion idle = Motion::Still) {
  auto* chip = root->Add<T>();
  chip->id = id;
  chip->powerId = powerId;
  Object* body = root->AddChild("Body");
  // Sparkle hangs its effect on this object, so it has to be set before the chip is passed there.
  chip->baseBlockAnimatedObject = body;
  // An idle motion gets a child of its own, so that it and the tracks of Bounce, Click and Hint
  // never write to the same object. A still chip needs no such child.
  Object* picture = idle == Motion::Still ? body : body->AddChild("Picture");
  picture->Add<SpriteRenderer>(Sprite(sprite), board_depth::kChip);
  AddMotion(picture, idle, kEndless);
  AddChipAnimator(root, body);
  return chip;
}

// The effect is a child of the body, so it bounces with the chip but does not take part in the
// picture's idle motion. It sorts at kChip + 1, over the candy and still under the blocks at 10.
Effect Sparkle(const Chip* chip, Color tint) {
  Effect sparkle(chip->baseBlockAnimatedObject, tint, kEndless);
  return sparkle.OnBoard(board_depth::kChip + 1);
}

// Row and column bombs differ in their chip type and sprite stem only.
template <class T>
void BuildLineBomb(Object* root, std::string_view stem, int id) {
  Sparkle(BuildChip<T>(root, ColoredSpriteName(stem, id), id, kLinePower, Motion::Pulse), kWhite).Twinkle(56, 2);
}

void BuildAreaBomb(Object* root, int id) {
  const auto* bomb = BuildChip<SimpleBomb>(root, ColoredSpriteName("candy_area", id), id, kAreaPower, Motion::Pulse);
  Sparkle(bomb, kSunlight)
      .At(kFuseTip)
      .Emit({.sprite = Sprite("fx_spark"),
             .rate = 12,
             .loop = true,
             .lifetime = {0.2, 0.4},
             .speed = {25, 60},
             .size = {8, 16},
             .endScale = 0.3});
}

// Has the same id and lack of power as the plain candy of its colour. The flag and the figure over
// it are the whole difference.
void BuildPlusMoveChip(Object* root, int id) {
  auto* chip = BuildChip<SimpleChip>(root, ColoredSpriteName("candy", id), id);
  chip->increaseMoveCount = true;
  Sparkle(chip, kWhite).Figure("candy_plus_moves");
}

// The chip has no colour id and begins with the blue 1 as its picture; the sprites for the other
// colours and numbers are listed on it.
void BuildNumberChocolate(Object* root) {
  auto* chip = BuildChip<NumberChocolateChip>(root, "number_candy_blue_1");
  // Finds the renderer that BuildChip has just put on the body, so it cannot come earlier.
  chip->spriteRenderer = root->GetInChildren<SpriteRenderer>();
  for (int id = 0; id < kColors; ++id) {
    for (int number = 1; number <= NumberChocolateChip::kNumbers; ++number) {
      // Colour by colour, and by number within a colour: a sprite's index is id * kNumbers +
      // number - 1. Colour 2 with number 3 is thus at 2 * kNumbers + 2. Swapping the loops would
      // break that order.
      chip->activeBlockSprites.emplace_back(ColoredSpriteName("number_candy", id) + "_" + std::to_string(number));
    }
  }
}

void Register(Kind kind, TemplateBuilder builder) {
  RegisterTemplate(SpawnStringBlock::TemplateName(kind), std::move(builder));
}

// Takes the red kind and lets OfColor find the others. The function pointer and id are captured by
// value, because the builder runs after this loop is over. Only plain functions and lambdas
// without captures fit the parameter.
void RegisterEachColor(Kind red, void (*build)(Object* root, int id)) {
  for (int id = 0; id < kColors; ++id) Register(OfColor(red, id), [build, id](Object* root) { build(root, id); });
}

void RegisterChips() {
  RegisterEachColor(Kind::SimpleBlockRed,
                    [](Object* root, int id) { BuildChip<SimpleChip>(root, ColoredSpriteName("candy", id), id); });
  RegisterEachColor(Kind::PlusMoveChipRed, BuildPlusMoveChip);
  RegisterEachColor(Kind::BombRed, BuildAreaBomb);
  RegisterEachColor(Kind::HBombRed, [](Object* root, int id) { BuildLineBomb<ColorHBomb>(root, "candy_row", id); });
  RegisterEachColor(Kind::VBombRed, [](Object* root, int id) { BuildLineBomb<ColorVBomb>(root, "candy_column", id); });
  Register(Kind::RainbowBomb, [](Object* root) {
    const auto* bomb = BuildChip<RainbowBomb>(root, "candy_rainbow", Chip::kNoColor, kColorlessPower, Motion::Spin);
    Sparkle(bomb, kWhite).Twinkle(70, 5);
  });
  Register(Kind::SmallCandy, [](Object* root) {
    BuildChip<CandyChip>(root, "candy_roller", Chip::kNoColor, kColorlessPower, Motion::Spin);
  });
  Register(Kind::BringDownObjectBag, [](Object* root) { BuildChip<BringDownChip>(root, "bring_down"); });
  Register(Kind::OreoCracker, [](Object* root) { BuildChip<OreoCracker>(root, "cracker"); });
  Register(Kind::NumberChocolate, BuildNumberChocolate);
}

// A mix has no looks of its own: it spawns effects.
template <class T, class... Args>
void RegisterMix(Kind kind, Args... args) {
  // The arguments are copied into the builder, so every instance is made with the same values.
  Register(kind, [args...](Object* root) { root->Add<T>(args...); });
}

// Endless, so it does not run out by itself while the rolling candy carries it.
void BuildRainbowCargo(Object* root) {
  Effect(root, kSunlight, kEndless)
      .OverOtherEffects()
      .Aura(150)
      .Rainbow()
      .Trail(80)
      .Figure("candy_rainbow", Motion::Spin, 0.75);
}

void RegisterMixes() {
  RegisterMix<SimpleSimpleMixEffect>(Kind::SimpleSimpleMixEffect);
  RegisterMix<HVBombMixEffect>(Kind::HVBombMixEffect);
  RegisterMix<SimpleHBombMixEffect>(Kind::SimpleHBombMixEffect);
  RegisterMix<SimpleVBombMixEffect>(Kind::SimpleVBombMixEffect);
  RegisterMix<RainbowChipMixEffect>(Kind::RainbowChipMixEffect);
  RegisterMix<RainbowRainbowMixEffect>(Kind::RainbowRainbowMixEffect);
  // One class serves three kinds, told apart by the powerup that it is given.
  RegisterMix<RainbowBombMixEffect>(Kind::RainbowSimpleMixEffect, Powerup::SimpleBomb);
  RegisterMix<RainbowBombMixEffect>(Kind::RainbowHBombMixEffect, Powerup::ColorHBomb);
  RegisterMix<RainbowBombMixEffect>(Kind::RainbowVBombMixEffect, Powerup::ColorVBomb);
  RegisterMix<LargeCandyMixEffect>(Kind::LargeCandyMixEffect);
  RegisterMix<SmallCandyMixEffect>(Kind::SmallCandyMixEffect);
  RegisterMix<SmallCandyHVBombMixEffect>(Kind::SmallCandyHVBombMixEffect);
  RegisterMix<SmallCandySimpleBombMixEffect>(Kind::SmallCandySimpleBombMixEffect);
  // Here SimpleBomb is added bare, without BuildChip: it has no body, sprite or animator, and its
  // ids are not set.
  RegisterMix<SimpleBomb>(Kind::CandyAfterMixEffectBomb);
  RegisterMix<HVBombMixEffect>(Kind::CandyAfterMixEffectHVBomb);
  // Written out because RegisterMix cannot set a field after adding the component. The cargo's
  // template is handed over directly and is not registered by name.
  Register(Kind::SmallCandyRainbowBombMixEffect, [](Object* root) {
    root->Add<SmallCandyRainbowBombMixEffect>()->PrefabRollingEffect = {"RainbowCargo", BuildRainbowCargo};
  });
}

void BuildGamePool(Object* scene) {
  // The object and its pool share one name, so renaming a pool here changes both.
  for (const char* name : {"Blocks", "GameEffect", "GamePlaying"}) scene->AddChild(name)->Add<SpawnPool>(name);
}

}  // namespace

void RegisterChipTemplates() {
  RegisterTemplate("GamePool", BuildGamePool);
  RegisterChips();
  RegisterMixes();
  RegisterCandyEffects();
  RegisterGoalEffects();
  RegisterObstacleEffects();
}

}  // namespace trellway
