/*
 * Plays one catch as a routine: effect and sound at the pocket, then a collect object thrown to
 * the goal's place on the panel, and a finishing effect there. The flight time is worked out once
 * and sets the moment of both the arrival sound and the last effect. Each catch runs its own
 * routine, so catches may overlap.
 */
#include "obstacles/blocks/pocket.h"

#include "chips/pools/spawn_string_effect.h"
#include "chips/pools/spawn_string_game_playing.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

using Effect = SpawnStringEffectType;

constexpr double kEntrySeconds = 1.667;
constexpr double kArrivalSoundLead = 0.15;
constexpr double kSwellDelay = 0.1;
constexpr double kFinishSeconds = 0.8;

// A candy that rolls up comes in at the bottom.
Effect EntryEffect(Side direction) {
  // The side is where the candy was heading, so it enters at the opposite edge: one rolling right
  // comes in at the left.
  switch (direction) {
    case Side::Top:
      return Effect::PocketGoalInBottom;
    case Side::Bottom:
      return Effect::PocketGoalInTop;
    case Side::Right:
      return Effect::PocketGoalInLeft;
    default:
      return Effect::PocketGoalInRight;
  }
}

}  // namespace

Routine Pocket::Catch(Side direction) {
  constexpr CollectBlockType kGoal = CollectBlockType::PocketCandy;
  GameMain::main->PrevThrowCollectItem(kGoal);
  SpawnStringEffect::Play(EntryEffect(direction), Position(), kEntrySeconds);
  SoundSFX::PlayCap(SFXIndex::PocketballGoalIn);
  SetTrigger("SetHit");

  const Vec3 target = CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(kGoal);
  const double flight = GameMain::CalculateThrowingTime(Position(), target);
  // The sound leads the landing by 0.15 s: a flight of 0.9 s starts it after 0.75 s.
  SoundSFX::PlayCapDelay(this, flight - kArrivalSoundLead, SFXIndex::PocketballReachedTarget);
  Object* candy = SpawnStringGamePlaying::SpawnAt(SpawnStringGamePlayingType::PocketCollect, Position());
  GameMain::main->ThrowCollectItem(candy, kGoal, kSwellDelay, PoolManager::PoolGamePlaying());

  co_await Seconds(flight);
  SpawnStringEffect::Play(Effect::PocketCollectFinish, target, kFinishSeconds);
}

}  // namespace trellway
