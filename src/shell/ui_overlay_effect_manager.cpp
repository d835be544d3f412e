/*
 * Counts running effects to keep the overlay object active: each StartEffect needs one EndEffect,
 * and the last one switches the object off.
 */
#include "shell/ui_overlay_effect_manager.h"

namespace trellway {
namespace {

constexpr double kFireworksSeconds = 3.2;

}  // namespace

void UIOverlayEffectManager::StartEffect() {
  ++showObjCount;
  Owner()->SetActive(true);
}

void UIOverlayEffectManager::EndEffect() {
  if (--showObjCount == 0) Owner()->SetActive(false);
}

void UIOverlayEffectManager::Reset() {
  // Stopped before the count is cleared, since a surviving routine would later call EndEffect and
  // take it to -1.
  StopAllRoutines();
  showObjCount = 0;
  Owner()->SetActive(false);
}

void UIOverlayEffectManager::ShowEffectRibbonFireworks() {
  StartEffect();
  StartRoutine(PlayRibbonFireworks());
}

Routine UIOverlayEffectManager::PlayRibbonFireworks() {
  const Ref<Object> fireworks = Instantiate(PrefabEffectRibbonFireworks, posParent);
  co_await Seconds(kFireworksSeconds);
  Destroy(fireworks.Get());
  EndEffect();
}

}  // namespace trellway
