/*
 * Turns sound indexes into clip names and hands these to the engine's sound player. The
 * index-based calls look their clip up through ClipName, and an index without a row gives back an
 * empty SoundSource without reaching the player. The pitch form adjusts its options and joins the
 * plain Play, while the capped forms go to PlayCapped with an id from the caller. The table is
 * constant and the functions keep no state, so they can be called in any order.
 */
#include "shell/sound_sfx.h"

#include "engine/scene/component.h"
#include "shell/util/dict_enum_key_generic_val.h"

namespace trellway {
namespace {

using enum SFXIndex;

// Several indexes may share a clip: the GameStartGoalTarget rows all name the same one, so giving
// one mode its own sound means changing just its row. The values are views of string literals,
// which last for the whole run, so ClipName can return them without a copy. A new SFXIndex stays
// silent until it has a row here.
const DictEnumKeyGenericVal<std::string_view> dicString{
    {Combo_1, "QM_ingame_sfx_combo_01"},
    {Combo_2, "QM_ingame_sfx_combo_02"},
    {Combo_3, "QM_ingame_sfx_combo_03"},
    {Combo_4, "QM_ingame_sfx_combo_04"},
    {Combo_5, "QM_ingame_sfx_combo_05"},
    {Combo_6, "QM_ingame_sfx_combo_06"},
    {Combo_7, "QM_ingame_sfx_combo_07"},
    {Combo_8, "QM_ingame_sfx_combo_08"},
    {Combo_9, "QM_ingame_sfx_combo_09"},
    {Combo_10, "QM_ingame_sfx_combo_10"},
    {Shuffle, "QM_ingame_sfx_shuffle"},
    {SlidePopupShow, "QM_ingame_sfx_slide_in"},
    {SlidePopupHide, "QM_ingame_sfx_slide_out"},
    {ZoomPopupShow, "QM_ingame_sfx_zoom_in"},
    {ZoomPopupHide, "QM_ingame_sfx_zoom_out"},
    {GameClearPopupStar1, "QM_ingame_sfx_Star_1"},
    {GameClearPopupStar2, "QM_ingame_sfx_Star_2"},
    {GameClearPopupStar3, "QM_ingame_sfx_Star_3"},
    {GameClearPopupScoreCountEnd, "QM_ingame_sfx_count_end"},
    {GameClearPopupScoreCountLoop, "QM_ingame_sfx_count_loop"},
    {BlockRemove, "QM_ingame_sfx_block_clear"},
    {BlockDrop, "QM_ingame_sfx_block_move"},
    {BlockMismatch, "QM_ingame_sfx_block_missmatch"},
    {SweetFestivalFireworks, "QM_ingame_sfx_SF"},
    {GameFailPopup, "QM_ingame_bgm_gameover"},
    {GameItemButtonClickHammer, "QM_ingame_item_mh"},
    {GameItemButtonClickCandyBomb, "QM_ingame_item_cb"},
    {GameItemUseHammer, "QM_ingame_item_hammer"},
    {GameItemUseCandyBomb, "QM_ingame_item_cb_used"},
    {RescueBlockRemove, "QM_ingame_obj_ginger_S"},
    {GingerManRemove, "QM_ingame_obj_ginger_L"},
    {Fusion, "QM_ingame_sfx_fusion"},
    {HVBombRemoveRand1of2, "QM_ingame_sfx_14_1"},
    {HVBombRemoveRand2of2, "QM_ingame_sfx_14_2"},
    {RainbowBombDamagedBlock, "QM_ingame_sfx_15_boom"},
    {RainbowBombThrowEffect, "QM_ingame_sfx_15_firework"},
    {RainbowBombEnd, "QM_ingame_sfx_15_end"},
    {RainbowBombLoop, "QM_ingame_sfx_15_loop"},
    {RainbowBombStart, "QM_ingame_sfx_15_start"},
    {CandyBombStart, "QM_ingame_sfx_22_start"},
    {CandyBombRemove, "QM_ingame_sfx_22_end"},
    {CandyBombRollingLoop, "QM_ingame_sfx_22_loop"},
    {CandyBombCandyBombMixRollingEnd, "QM_ingame_sfx_2222_end"},
    {CandyBombCandyBombMixRollingLoop, "QM_ingame_sfx_2222_loop"},
    {SimpleBombRemove, "QM_ingame_sfx_33"},
    {SimpleSimpleBombMix, "QM_ingame_sfx_3333"},
    {HVBombSimpleBombMix, "QM_ingame_sfx_4133"},
    {HVBombMix, "QM_ingame_sfx_4141"},
    {RainbowRainbowBombMix, "QM_ingame_sfx_5151"},
    {ClickBlock, "QM_ingame_sfx_click"},
    {BlockSwap, "QM_ingame_sfx_move"},
    {MakeDailyRewardBuffItem, "QM_ingame_daily_block"},
    {Collect, "QM_ingame_sfx_collect"},
    {CollectFly, "QM_ingame_obj_mission_fly"},
    {CollectGet, "QM_ingame_obj_mission_get"},
    {ChocolateJailRemove, "QM_ingame_obj_chocolet"},
    {CrackerRemove, "QM_ingame_obj_cracker"},
    {JellyMake, "QM_ingame_obj_jelly"},
    {DigBlock, "QM_ingame_obj_diggingblock_s"},
    {DigLastBlock, "QM_ingame_obj_diggingblock"},
    {Dig5Move, "QM_ingame_sfx_5move"},
    {DigLine, "QM_ingame_sfx_exblock"},
    {SweetFestivalStart, "QM_ingame_bgm_SF"},
    {SweetFestivalLoop, "QM_ingame_bgm_SF_loop"},
    {SweetFestivalEnd, "QM_ingame_bgm_SF_end"},
    {GameStartGoalTargetNormal, "QM_ingame_bgm_mode_FE"},
    {GameStartGoalTargetTrellway, "QM_ingame_bgm_mode_FE"},
    {GameStartGoalTargetBringDown, "QM_ingame_bgm_mode_FE"},
    {GameStartGoalTargetGingerman, "QM_ingame_bgm_mode_FE"},
    {GameStartGoalTargetVS, "QM_ingame_bgm_mode_FE"},
    {GameStartGoalTargetBonus, "QM_ingame_bgm_mode_FE"},
    {GameStartGoalTargetJelly, "QM_ingame_bgm_mode_FE"},
    {GameStartGoalTargetDigging, "QM_ingame_bgm_mode_FE"},
    {ButtonClick, "QM_lobby_sfx_click"},
    {PopupHideAfterClick, "QM_lobby_sfx_popup_close"},
    {GetCoinStart, "QM_ingame_buy_coin_start"},
    {GetCoinEnd, "QM_ingame_buy_coin_end"},
    {BuyBooster, "QM_ingame_buy_item"},
    {IncreaseBooster, "QM_ingame_sfx_5move_Fin"},
    {PopupOpenEffectHigh, "QM_lobby_sfx_popup_high"},
    {PopupOpenEffectMid, "QM_lobby_sfx_popup_mid"},
    {PopupOpenEffectLow, "QM_lobby_sfx_popup_low"},
    {PopupOpenEffectSlide, "QM_lobby_sfx_popup_slide"},
    {DailyBonusGet, "QM_Lobby_sfx_dailybonus_get"},
    {SpecificLevelBonus, "QM_Lobby_sfx_goalbox"},
    {BoosterRocket, "QM_ingame_item_rocket_used"},
    {SlotGameStart, "Lu_lobby_slot_reel_start"},
    {SlotGameReelStop, "Lu_lobby_slot_reel_stop"},
    {SlotGameReward, "Lu_lobby_slot_reward"},
    {SlotGameLuckySlot, "Lu_lobby_slot_lucky"},
};

}  // namespace

// An empty view means that the index has no row, and the callers below test for that. ButtonClick,
// for example, gives "QM_lobby_sfx_click".
std::string_view SoundSFX::ClipName(SFXIndex index) {
  const auto found = dicString.find(index);
  return found == dicString.end() ? std::string_view() : found->second;
}

SoundSource SoundSFX::Play(SFXIndex index, SoundOptions options) {
  const std::string_view clip = ClipName(index);
  // The clip is a string_view, so this call picks the overload by name and does not recurse.
  return clip.empty() ? SoundSource() : Play(clip, std::move(options));
}

// The name goes on unchecked, so a clip that has no row in the table can be requested too.
SoundSource SoundSFX::Play(std::string_view clipName, SoundOptions options) {
  return Sound().Play(clipName, std::move(options));
}

SoundSource SoundSFX::PlayPitch(SFXIndex index, double pitch, SoundOptions options) {
  // The options came in by value, so the caller's own copy stays as it was. A pitch already set in
  // them is overwritten.
  options.pitch = static_cast<float>(pitch);
  return Play(index, std::move(options));
}

// Takes no SoundOptions, so a capped sound cannot be given a pitch this way.
SoundSource SoundSFX::PlayCap(SFXIndex index, std::string_view cappedId) {
  const std::string_view clip = ClipName(index);
  return clip.empty() ? SoundSource() : Sound().PlayCapped(clip, cappedId);
}

// The id is an owned string moved into the callback, because a view of the caller's text could
// dangle by the time the delay ends. The clip is looked up at that later moment as well. The host
// must not be null, since the call is scheduled on it.
void SoundSFX::PlayCapDelay(Component* host, double delay, SFXIndex index, std::string cappedId) {
  host->CallLater(delay, [index, id = std::move(cappedId)] { PlayCap(index, id); });
}

}  // namespace trellway
