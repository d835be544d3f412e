// The blocks, the rock candy, and the effects that belong to one of them alone.
#include "board/manager/board_manager.h"
#include "chips/idle/animation_controller.h"
#include "chips/number_chocolate_chip.h"
#include "engine/diagnostics/log.h"
#include "engine/motion/animator.h"
#include "obstacles/actors/candy_factory.h"
#include "obstacles/actors/crow.h"
#include "obstacles/actors/green_slime.h"
#include "obstacles/actors/pastry_bag.h"
#include "obstacles/blocks/chocolate_jail.h"
#include "obstacles/blocks/crunky.h"
#include "obstacles/blocks/dig.h"
#include "obstacles/blocks/milk_carton.h"
#include "obstacles/blocks/number_chocolate_block.h"
#include "obstacles/blocks/pocket.h"
#include "obstacles/blocks/rescue_friend.h"
#include "obstacles/blocks/rock_candy.h"
#include "obstacles/blocks/sprite_drink.h"
#include "obstacles/blocks/yarn.h"
#include "templates/board/board_templates.h"
#include "templates/effects/effect_table.h"
#include "templates/templates.h"

namespace trellway {
namespace {

using enum Animated;

// Crunkies, grounds and drinks come in this many levels. Their block types are found by counting
// on from a first one, so the levels of a kind must stay next to each other in IBlockType.
constexpr int kLevels = 3;
constexpr double kDebrisSeconds = 0.9;
constexpr const char* kStill = AnimationController::NoAnimationName;

constexpr Color kBiscuit = Color::Hex(0xe0a35c);
constexpr Color kEarth = Color::Hex(0x8a5a33);
constexpr Color kChocolate = Color::Hex(0x7a4424);
constexpr Color kMilk = Color::Hex(0xfffaf0);
constexpr Color kSugar = Color::Hex(0xcfeeff);

// A block under construction. The code shows, hides and mirrors its body; the animator moves the picture inside.
template <class T>
struct Parts {
  // Two layers keep two hands apart: mirroring or a fixed scale goes on the body, the animator's
  // keys on the picture, and neither overwrites the other.
  Parts(Object* root, IBlockType type, std::string_view sprite)
      : block(root->Add<T>()), body(root->AddChild("Body")), picture(body->AddChild("Picture")) {
    block->blockType = type;
    block->ObjHide = body;
    renderer = picture->Add<SpriteRenderer>(Sprite(sprite), board_depth::kBlock);
  }

  // Members are initialised in this order, and picture is made from body, so body must stay ahead
  // of it. The objects belong to root's tree and outlive this struct.
  T* block;
  Object* body;
  Object* picture;
  SpriteRenderer* renderer;
};

// ---- Motions

AnimatorState& Flinch(AnimatorState& state, Object* picture) {
  // Width and height move against each other, 1.16 against 0.82 at the first peak, so the block
  // squashes rather than swells. Both end at 1, which leaves the picture in shape for the state
  // that follows.
  return state.Track(picture, ScaleX, {{0, 1}, {0.07, 1.16}, {0.18, 0.93}, {0.3, 1}})
      .Track(picture, ScaleY, {{0, 1}, {0.07, 0.82}, {0.18, 1.08}, {0.3, 1}});
}

AnimatorState& Wiggle(AnimatorState& state, Object* picture) {
  return state.Track(picture, Rotation, {{0, 0}, {0.15, 8}, {0.35, -7}, {0.55, 5}, {0.75, 0}});
}

AnimatorState& Hop(AnimatorState& state, Object* picture) {
  return Wiggle(state, picture).Track(picture, Y, {{0, 0}, {0.18, 9}, {0.36, 0}, {0.54, 6}, {0.72, 0}});
}

// The first and last keys are equal, so the loop has no jump. A looping motion has no end to leave
// from, so it suits a state of rest.
AnimatorState& Breathe(AnimatorState& state, Object* picture) {
  return state.Track(picture, ScaleX, {{0, 1}, {0.8, 1.05}, {1.6, 1}})
      .Track(picture, ScaleY, {{0, 1}, {0.8, 0.94}, {1.6, 1}})
      .Loop();
}

// The block keeps still but for one motion, played on that trigger.
void MoveOn(const char* trigger, AnimatorState& (*motion)(AnimatorState&, Object*), Object* root, Object* picture) {
  // The motion returns the state it was given, so that Then can send the animator back to rest.
  // The trigger names no state to come from, unlike those of the crumbling blocks.
  auto* animator = root->Add<Animator>();
  animator->AddState(kStill);
  motion(animator->AddState("Move"), picture).Then(kStill);
  animator->AddTrigger(trigger, "Move");
}

// ---- Blocks that crumble level by level

struct Crumbling {
  // Sprites are named by stem, underscore and level, as "dig_2"; states by stem, level and suffix,
  // as "Obstacle_D_normal_lv2_Candy".
  std::string_view spriteStem;
  std::string_view stateStem;
  std::string_view stateSuffix;
  Color tint;
};

void ThrowCrumbs(Object* block, Color tint, bool isLastLevel) {
  const auto build = [=](Object* root) {
    Effect crumbs(root, tint, kDebrisSeconds);
    if (isLastLevel) crumbs.Puff(90);
    crumbs.Shatter(Debris::Crumbs, isLastLevel ? 14 : 7);
  };
  Destroy(Instantiate({"Crumbs", build}, block), kDebrisSeconds);
}

// A state of rest for each level, and between two of them a flinch, which a further hit may cut short.
template <class T>
void AddCrumbling(Object* root, const Parts<T>& parts, const Crumbling& looks, int level) {
  // A block of level 3 gets the resting states 3, 2 and 1 and the passing states DownTo2, DownTo1
  // and DownTo0. A hit leads from rest 3 through DownTo2 to rest 2.
  parts.block->level = level;
  const auto rest = [&](int n) { return fmt::format("{}{}{}", looks.stateStem, n, looks.stateSuffix); };
  const auto downTo = [](int n) { return fmt::format("DownTo{}", n); };
  const auto frame = [&](int n) { return SpriteFrame{0, Sprite(fmt::format("{}_{}", looks.spriteStem, n))}; };

  auto* animator = root->Add<Animator>();
  for (int n = level; n >= 1; --n) {
    animator->AddState(rest(n)).Frames(parts.renderer, {frame(n)});
    animator->AddTrigger("SetSkip", downTo(n - 1), rest(n));
    animator->AddTrigger("SetLevelDown", downTo(n - 1), rest(n));
    // A second hit during a flinch goes on at once: from DownTo2 straight to DownTo1, without
    // waiting for rest 2. SetSkip has no such shortcut.
    animator->AddTrigger("SetLevelDown", downTo(n - 1), downTo(n));

    AnimatorState& down = animator->AddState(downTo(n - 1));
    // Runs after this function has returned, so it holds copies; looks and the naming lambdas
    // refer to things that are gone by then.
    down.At(0, [root, tint = looks.tint, n] { ThrowCrumbs(root, tint, n == 1); });
    // The last hit asks for no picture of level 0: it keeps picture 1 and shrinks it away. With no
    // Then, the animator stays there, at a scale of 0.
    down.Frames(parts.renderer, {frame(std::max(1, n - 1))});
    if (n > 1) {
      Flinch(down, parts.picture).Then(rest(n - 1));
    } else {
      down.Track(parts.picture, Scale, {{0, 1}, {0.06, 1.15}, {0.2, 0, Ease::InCubic}});
    }
  }
}

void BuildCrunky(Object* root, int level) {
  // Level 3 gives Crunky_HP1 + 2. The picture starts as crunchy_1 whatever the level; the frame of
  // the resting state puts the right one in.
  const Parts<Crunky> parts(root, IBlockType::Crunky_HP1 + (level - 1), "crunchy_1");
  AddCrumbling(root, parts, {"crunchy", "Obstacle_Crunky_lv", "", kBiscuit}, level);
}

struct Ground {
  std::string_view name;
  IBlockType weakest;
  std::string_view buried;
};

constexpr std::array<Ground, 8> kGrounds{{
    {"Obstacle_D_normal", IBlockType::Digging_HP1, ""},
    {"Obstacle_D_normal_Candy", IBlockType::Digging_HP1_Collect, "dig_candy"},
    {"Obstacle_D_Question_b1", IBlockType::Digging_HP1_Bomb1, "dig_bomb"},
    {"Obstacle_D_Question_b2", IBlockType::Digging_HP1_Bomb2, "dig_moves"},
    {"Obstacle_D_Question_b3", IBlockType::Digging_HP1_Bomb3, "dig_column"},
    {"Obstacle_D_normal_Treasure_G1", IBlockType::Digging_HP1_Treasure_G1, "dig_treasure_1"},
    {"Obstacle_D_normal_Treasure_G2", IBlockType::Digging_HP1_Treasure_G2, "dig_treasure_2"},
    {"Obstacle_D_normal_Treasure_G3", IBlockType::Digging_HP1_Treasure_G3, "dig_treasure_3"},
}};

void BuildGround(Object* root, const Ground& ground, int level) {
  const Parts<Dig> parts(root, ground.weakest + (level - 1), "dig_1");
  if (!ground.buried.empty()) {
    // A child of the picture, so it flinches and shrinks along with the ground.
    parts.picture->AddChild("Buried")->Add<SpriteRenderer>(Sprite(ground.buried), board_depth::kBlock + 1);
  }
  // The candy ground alone has a suffix in its state names, after the level; bombs and treasures
  // share the names of the plain ground.
  const bool hidesCandy = ground.weakest == IBlockType::Digging_HP1_Collect;
  AddCrumbling(root, parts, {"dig", "Obstacle_D_normal_lv", hidesCandy ? "_Candy" : "", kEarth}, level);
}

// ---- Blocks in six colours

std::string DrinkEffectName(int colorId) { return ColoredSpriteName("DrinkCrush", colorId); }

void BuildDrink(Object* root, int colorId) {
  const auto sprite = [&](int level) { return fmt::format("{}_{}", ColoredSpriteName("drink", colorId), level); };
  // Each colour takes three types in a row, so colour 2 starts at SpriteDrink_1_HP3 + 6. A drink
  // starts with the picture of its full three levels.
  const Parts<SpriteDrink> parts(root, IBlockType::SpriteDrink_1_HP3 + kLevels * colorId, sprite(kLevels));
  parts.block->DrinkID = colorId;
  parts.block->spriteRenderer = parts.renderer;
  // Level 1 sits at index 0. Unlike those of the crumbling blocks, these pictures are not frames
  // of the animator, which here plays the flinch alone.
  for (int level = 1; level <= kLevels; ++level) parts.block->levelSprites.at(level - 1) = Sprite(sprite(level));
  parts.block->PrefabCrushPoolObject = DrinkEffectName(colorId);
  MoveOn("SetHit", Flinch, root, parts.picture);
}

void BuildFactory(Object* root, int colorId) {
  const auto sprite = [&](int fill) { return fmt::format("{}_{}", ColoredSpriteName("jam_jar", colorId), fill); };
  const auto state = [](int fill) { return fmt::format("Fill{}", fill); };
  const Parts<CandyFactory> parts(root, IBlockType::CandyFactory_1 + colorId, sprite(0));
  parts.block->SpewCandyID = colorId;

  auto* animator = root->Add<Animator>();
  const int full = parts.block->CreateCount;
  // Makes one state more than CreateCount, as the empty jar counts too, and needs a picture for
  // each. InputJam climbs one step at a time, from Fill1 to Fill2 and so on; a partly filled jar
  // flinches once, and the full one breathes until another trigger comes.
  for (int fill = 0; fill <= full; ++fill) {
    AnimatorState& filled = animator->AddState(state(fill)).Frames(parts.renderer, {{0, Sprite(sprite(fill))}});
    if (fill == 0) continue;
    fill < full ? Flinch(filled, parts.picture) : Breathe(filled, parts.picture);
    animator->AddTrigger("InputJam", state(fill), state(fill - 1));
  }
  animator->AddTrigger("ExplodeJam", state(full));
  animator->AddTrigger("EndWating", state(0));
}

// ---- The others

void BuildJail(Object* root) {
  const Parts<ChocolateJail> parts(root, IBlockType::ChocolateJail, "jail");
  // Must match a name in RegisterCrushEffects, as must those of the milk carton, the number
  // chocolate and the rock candy.
  parts.block->PrefabCrushPoolObject = "ChocolateJailCrush";
  MoveOn(AnimationController::IdleAnimationName, Wiggle, root, parts.picture);
}

void BuildMilkCarton(Object* root) {
  const Parts<MilkCarton> parts(root, IBlockType::MilkCarton, "milk_carton");
  parts.block->PrefabCrushPoolObject = "MilkCartonCrush";
  MoveOn("SetHit", Flinch, root, parts.picture);
}

void BuildNumberChocolate(Object* root) {
  const Parts<NumberChocolateBlock> parts(root, IBlockType::NumberChocolate, "number_block_1");
  parts.block->spriteRenderer = parts.renderer;
  parts.block->PrefabCrushPoolObject = "NumberChocolateUnwrap";
  // This block gets no animator: its looks are these sprites, with number n at index n - 1.
  for (int number = 1; number <= NumberChocolateChip::kNumbers; ++number) {
    parts.block->deactiveBlockSprites.emplace_back(fmt::format("number_block_{}", number));
  }
}

void BuildPocket(Object* root) {
  MoveOn("SetHit", Flinch, root, Parts<Pocket>(root, IBlockType::Pocket, "pocket").picture);
}

// Those that stir when the idle schedule comes round to them.
template <class T>
void RegisterCreature(const char* name, IBlockType type, const char* sprite, double scale = 1) {
  // The builder runs later, on its own copies. name and sprite are copied as pointers, so they
  // must point to text that lives on, such as a literal.
  RegisterTemplate(name, [=](Object* root) {
    const Parts<T> parts(root, type, sprite);
    parts.body->SetLocalScale(scale);
    MoveOn(AnimationController::IdleAnimationName, Hop, root, parts.picture);
  });
}

template <class T>
void RegisterSlime(const char* name, IBlockType type, const char* sprite) {
  RegisterTemplate(name, [=](Object* root) {
    Object* picture = Parts<T>(root, type, sprite).picture;
    Breathe(root->Add<Animator>()->AddState(name), picture);
  });
}

void RegisterYarn() {
  // The block itself has no picture: the yarn and its buttons are templates of their own, the
  // buttons one step nearer.
  RegisterTemplate("Yarn", [](Object* root) { root->Add<Yarn>()->blockType = IBlockType::Yarn; });
  RegisterTemplate("YarnImg", [](Object* root) { root->Add<SpriteRenderer>(Sprite("yarn"), board_depth::kBlock); });
  for (int level = 1; level <= Yarn::kButtonLevels; ++level) {
    RegisterTemplate(fmt::format("ribbon_0{}_before", level), [level](Object* root) {
      root->Add<SpriteRenderer>(Sprite(fmt::format("cloth_button_{}", level)), board_depth::kBlock + 1);
    });
  }
}

void BuildRockCandy(Object* root) {
  auto* layer = root->Add<RockCandy>();
  layer->sprites = {Sprite("rock_candy_1"), Sprite("rock_candy_2")};
  layer->spriteRenderer = root->Add<SpriteRenderer>(Sprite(), board_depth::kRockCandy);
  layer->effSr = root->AddChild("Change")->Add<SpriteRenderer>(Sprite(), board_depth::kRockCandy + 1);
  layer->crushEffectName = "RockCandyCrush";
}

// build is a plain function pointer, so the lambdas passed for it can't capture anything; what
// varies, such as a drink's colour, comes in through tint.
void RegisterCrushEffect(std::string name, Color tint, void (*build)(Effect&)) {
  RegisterTemplate(std::move(name), [=](Object* root) {
    Effect effect(root, tint, kDebrisSeconds);
    build(effect);
  });
}

void RegisterCrushEffects() {
  RegisterCrushEffect("RockCandyCrush", kSugar, [](Effect& e) { e.Shatter(Debris::Shards, 6, 0.8); });
  RegisterCrushEffect("MilkCartonCrush", kMilk, [](Effect& e) { e.Splash(130).Shatter(Debris::Drops, 8, 1.3); });
  RegisterCrushEffect("NumberChocolateUnwrap", kSunlight, [](Effect& e) { e.Flash(110).Sparks(7, 55); });
  RegisterCrushEffect("ChocolateJailCrush", kChocolate,
                      [](Effect& e) { e.Figure("jail", Motion::Pop).Shatter(Debris::Crumbs, 12); });
  for (int id = 0; id < std::ssize(Chip::colors); ++id) {
    // Tint falls between the two calls: the splash keeps the drink's colour and the bubbles turn
    // white.
    RegisterCrushEffect(DrinkEffectName(id), Chip::colors.at(id),
                        [](Effect& e) { e.Splash(100).Tint(kWhite).Shatter(Debris::Bubbles, 10); });
  }
}

}  // namespace

void RegisterObstacleTemplates() {
  for (int level = 1; level <= kLevels; ++level) {
    RegisterTemplate(fmt::format("Obstacle_Crunky_lv{}", level), [level](Object* root) { BuildCrunky(root, level); });
    for (const Ground& ground : kGrounds) {
      RegisterTemplate(fmt::format("{}_lv{}", ground.name, level),
                       [ground, level](Object* root) { BuildGround(root, ground, level); });
    }
  }
  // id is the index of the letter here and of the colour in Chip::colors, from which
  // RegisterCrushEffects makes the drinks' effects, so the two lists have to agree in order and
  // length.
  for (int id = 0; id < std::ssize(BoardManager::chipTypesSimple); ++id) {
    const std::string_view letter = BoardManager::chipTypesSimple.at(id);
    RegisterTemplate(fmt::format("Obstacle_Sprite_Drink_{}", letter), [id](Object* root) { BuildDrink(root, id); });
    RegisterTemplate(fmt::format("Eff_jam_{}", letter), [id](Object* root) { BuildFactory(root, id); });
  }
  // Blank ground has no levels to lose here, so it gets neither an animator nor crumbs.
  RegisterTemplate("Obstacle_D_Blank",
                   [](Object* root) { Parts<DigBlank>(root, IBlockType::DiggingBlank, "dig_blank"); });
  RegisterTemplate("ChocolateJail", BuildJail);
  RegisterTemplate("Obstacle_MilkCarton", BuildMilkCarton);
  RegisterTemplate("Obstacle_Number_Chocolate", BuildNumberChocolate);
  RegisterTemplate("Obstacle_Pocket", BuildPocket);
  RegisterTemplate("RockCandy", BuildRockCandy);
  RegisterCreature<RescueFriend>("Obstacle_gingerman_idle", IBlockType::RescueFriend, "rescue_friend");
  RegisterCreature<PastryBag>("Obstacle_pastrybag_idle", IBlockType::PastryBag, "pastry_bag_idle");
  RegisterCreature<Crow>("Eff_Crow_idle", IBlockType::Crow, "crow_idle", 0.9);
  RegisterCreature<MagicalCrow>("Eff_MC_idle", IBlockType::MagicalCrow, "magic_crow_idle", 0.8);
  RegisterSlime<GreenSlimeParent>(GreenSlimeParent::IdleAnimationName, IBlockType::GreenSlime, "slime_idle");
  RegisterSlime<GreenSlimeChild>("Obstacle_Slime_idle", IBlockType::GreenSlimeChild, "slime_cover");
  RegisterYarn();
  RegisterCrushEffects();
}

}  // namespace trellway
