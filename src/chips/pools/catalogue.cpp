/*
 * Maps each kind to a template name and spawns that template from the pool of its enumeration. The
 * type of the kind picks the overloads of MakeRows and PoolFor, so one template class serves three
 * catalogues. Rows are needed only where a template's name differs from its enumerator;
 * TemplateName fills in the others. The spawning methods all go through TemplateName, and both
 * tables are built once, on first use, and kept.
 */
#include "chips/pools/catalogue.h"

#include <array>
#include <vector>

#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "chips/pools/spawn_string_game_playing.h"
#include "shell/util/dict_enum_key_generic_val.h"
#include "shell/util/enum_name.h"

namespace trellway {
namespace {

using Rows = DictEnumKeyGenericVal<std::string>;

// The letters stand in the order of the colour ids and so of the enumerators in a family. Changing
// the order here alone would give kinds the template of another colour.
constexpr std::array kColorLetters{"R", "O", "Y", "G", "B", "P"};
constexpr std::array kColorWords{"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};

// Writes the six rows of a family whose first member is `red`. The assignment replaces a row that
// is already there, so a family added later wins over a single row in the list.
template <class Kind>
void AddFamily(Rows& rows, Kind red, const std::string& stem, const std::array<const char*, 6>& ends = kColorLetters) {
  // For BombRed and the stem "EffBomb", id 3 is BombGreen and its row becomes "EffBombG".
  for (int id = 0; id < std::ssize(ends); ++id) rows[OfColor(red, id)] = stem + ends.at(id);
}

// The parameter of these overloads only picks the catalogue.
Rows MakeRows(SpawnStringBlockType /*catalogue*/) {
  using enum SpawnStringBlockType;
  // Kinds left out, such as SmallCandy or OreoCracker, are no error: their templates bear the
  // enumerator's name.
  Rows rows{{RainbowBomb, "EffRainbow"},
            {RainbowBombUse, "EffRainbowUse"},
            {BringDownObjectBag, "BringDownObjectBag"},
            {SimpleSimpleMixEffect, "SimpleSimpleMixEffect"},
            {HVBombMixEffect, "HVBombMixEffect"},
            {SimpleHBombMixEffect, "SimpleHBombMixEffect"},
            {SimpleVBombMixEffect, "SimpleVBombMixEffect"},
            {RainbowChipMixEffect, "RainbowChipMixEffect"},
            {RainbowRainbowMixEffect, "RainbowRainbowMixEffect"},
            {RainbowSimpleMixEffect, "RainbowSimpleMixEffect"},
            {RainbowHBombMixEffect, "RainbowHBombMixEffect"},
            {RainbowVBombMixEffect, "RainbowVBombMixEffect"},
            {RainbowBombMake, "EffRainbowMake"},
            {RainbowRainbowMixMake, "EffRainbowRainbowMixMake"}};
  AddFamily(rows, SimpleBlockRed, "EffSimple");
  AddFamily(rows, BombRed, "EffBomb");
  AddFamily(rows, HBombRed, "EffHBomb");
  AddFamily(rows, VBombRed, "EffVBomb");
  AddFamily(rows, BombMakeRed, "EffBombMake");
  AddFamily(rows, HBombMakeRed, "EffHBombMake");
  AddFamily(rows, VBombMakeRed, "EffVBombMake");
  return rows;
}

Rows MakeRows(SpawnStringEffectType /*catalogue*/) {
  using enum SpawnStringEffectType;
  Rows rows{{RainbowThrow, "EffRainbowThrow"},
            {BombBombMixCrush, "EffBombBombMix"},
            {HBombBombMixCrush, "EffHBombBombMix"},
            {VBombBombMixCrush, "EffVBombBombMix"},
            {HVBombMixCrush, "EffHVBombMix"},
            {RainbowRainbowMixRemove, "EffRainbowRainbowMixRemove"},
            {JamShootPurple, "Eff_jam_yellow_attack"},
            {JamSpreadPurple, "Eff_jam_yellow_damage"},
            {ScoreEffect, "ScoreEffect"},
            {BringDownEffectLight, "Eff_bd_light"},
            {BringDownEffectSwallowBag, "Obstacle_bd_bag"},
            {BringDownEffectTrail, "Eff_bd_taillight"},
            {BringDownUIEffectDecrease, "Eff_Collect_Obastacle"},
            {CollectMakeRainbowBlock, "CollectMakeSpecialRainbowBlock"},
            {TextEffect5Move, "Eff_txt_5move"},
            {TextEffectShuffle, "Eff_txt_shuffle"},
            {TextEffectSweetParty, "Eff_txt_sweet_party"},
            {JellyLayerMake, "Eff_Jam_make"},
            {ChocolateJailMake, "Obstacle_chocolatejail_make"},
            {CollectBonusReward, "Eff_gauge_item"},
            {SuccessBuyMove, "Eff_Success_Buy_Move"},
            {SuccessBuyMagicHammer, "Eff_Success_Buy_magic_hammer"},
            {SuccessBuyCandyPack, "Eff_Success_Buy_candy_pack"},
            {SuccessBuyBoosterHBomb, "Eff_Success_Buy_H_Bomb"},
            {SuccessBuyBoosterVBomb, "Eff_Success_Buy_V_Bomb"},
            {TextEffectAddStuffs, "Eff_text_add_stuffs"},
            {UIEffectAddMove, "Eff_move_booster"},
            {RainbowIdleAnimation, "Eff_Rainbow_idle"}};
  AddFamily(rows, SimpleChipCrushRed, "EffSimpleRemove");
  AddFamily(rows, BombCrushRed, "EffBombRemove");
  AddFamily(rows, HBombCrushRed, "EffHBombRemove");
  AddFamily(rows, VBombCrushRed, "EffVBombRemove");
  // These two families end in whole words: id 4 of the first gives "Eff_Collect_Blue", and of the
  // second "Eff_Collect_block_Blue".
  AddFamily(rows, CandyCollectTailRed, "Eff_Collect_", kColorWords);
  AddFamily(rows, CandyCollectTailBlockRed, "Eff_Collect_block_", kColorWords);
  return rows;
}

Rows MakeRows(SpawnStringGamePlayingType /*catalogue*/) {
  using enum SpawnStringGamePlayingType;
  return {{MovableBoardEffect, "Eff_board_light_04"},
          {BossCursorAppear, "Eff_Boss_stick_appear"},
          {BossCursor, "Eff_Boss_stick"},
          {BossAttack, "Eff_witch_hit"},
          {CrowMove, "Eff_Crow_move"},
          {CrowBeAttacked, "Eff_Crow_attack"},
          {CrowRemove, "Eff_Crow_remove"},
          {MagicalCrowMove, "Eff_MC_move"},
          {MagicalCrowBeAttacked, "Eff_MC_attack"},
          {MagicalCrowRemove, "Eff_MC_remove"},
          {MagicalCrowAttack, "Eff_MC_hit"},
          {MagicalCrowAttackedBlock, "Eff_MC_magic"},
          {EffectDiggingCollect, "Effect_Digging_Collect"},
          {EffectDiggingCollectTreasureG1, "Effect_Digging_Collect_Treasure_G1"},
          {EffectDiggingCollectTreasureG2, "Effect_Digging_Collect_Treasure_G2"},
          {EffectDiggingCollectTreasureG3, "Effect_Digging_Collect_Treasure_G3"},
          {PocketCollect, "Obstacle_Pocket_collect_02"}};
}

// As in MakeRows, the value is ignored and only its type matters, so all kinds of an enumeration
// share one pool.
SpawnPool* PoolFor(SpawnStringBlockType /*catalogue*/) { return PoolManager::PoolGameBlocks(); }
SpawnPool* PoolFor(SpawnStringEffectType /*catalogue*/) { return PoolManager::PoolGameEffect(); }
SpawnPool* PoolFor(SpawnStringGamePlayingType /*catalogue*/) { return PoolManager::PoolGamePlaying(); }

}  // namespace

// Looks a kind up without adding a row for it, so an empty answer leaves the table as it was. The
// reference stays valid until the program's statics are destroyed.
template <class Kind>
const std::string& Catalogue<Kind>::Get(Kind kind) {
  // Each enumeration has its own copy of this static. The kind of the first call only selects the
  // overload; the table holds the rows of the whole catalogue.
  static const Rows dicSpawnStringType = MakeRows(kind);
  // A static, because the method returns a reference and a local string would be gone by then.
  static const std::string noRow;
  const auto row = dicSpawnStringType.find(kind);
  return row == dicSpawnStringType.end() ? noRow : row->second;
}

// Answers from a list made on the first call, so later spawns need neither the map nor the
// enumerator's name as text.
template <class Kind>
const std::string& Catalogue<Kind>::TemplateName(Kind kind) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    // SimpleBlockRed has a row and gives "EffSimpleR"; SmallCandy has none and gives "SmallCandy".
    for (const Kind each : EnumValues<Kind>()) all.push_back(Get(each).empty() ? EnumName(each) : Get(each));
    return all;
  }();
  // The enumerator's value is the index, which holds while the enumerations count up from 0
  // without gaps and EnumValues lists them in that order. A value past the last kind, as a bad
  // colour id can make, throws std::out_of_range.
  return names.at(static_cast<std::size_t>(kind));
}

template <class Kind>
Object* Catalogue<Kind>::Spawn(Kind kind) {
  return PoolFor(kind)->Spawn(TemplateName(kind));
}

// The object is placed after it has been spawned, so code that runs during the spawn does not yet
// see this position.
template <class Kind>
Object* Catalogue<Kind>::SpawnAt(Kind kind, const Vec3& position) {
  Object* object = Spawn(kind);
  object->SetPosition(position);
  return object;
}

template <class Kind>
Object* Catalogue<Kind>::SpawnUnder(Kind kind, Object* parent, const Vec3& localPosition) {
  // The parent goes to the pool with the spawn; the position set next is relative to that parent.
  Object* object = PoolFor(kind)->Spawn(TemplateName(kind), parent);
  object->SetLocalPosition(localPosition);
  return object;
}

template <class Kind>
Object* Catalogue<Kind>::Play(Kind kind, const Vec3& position, double seconds) {
  Object* object = SpawnAt(kind, position);
  // The return is booked at once and the object handed out all the same, so the caller may still
  // paint or move it, but must not count on it after `seconds`.
  PoolFor(kind)->Despawn(object, seconds);
  return object;
}

// The members are defined in this source file, so other files can link only to the instantiations
// listed here. A further enumeration needs its own line, and its own MakeRows and PoolFor
// overloads.
template class Catalogue<SpawnStringBlockType>;
template class Catalogue<SpawnStringEffectType>;
template class Catalogue<SpawnStringGamePlayingType>;

}  // namespace trellway
