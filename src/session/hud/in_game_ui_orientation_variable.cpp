/*
 * Fills the HUD with the level number, star gauges and goal counters, and moves its parts in and
 * out. Reset sets the range of each gauge and builds one counter per goal kind in dicCollectObjs;
 * UpdateStarPoint, UpdateCollect and GetCollectObjectPosition work on what it left there, so it
 * has to come first. ShowUITween and HideUITween both move parts through Slide, which ends
 * whatever tween the part was in.
 */
#include "session/hud/in_game_ui_orientation_variable.h"

#include <cmath>

#include "chips/idle/animation_controller.h"
#include "chips/pools/spawn_string_effect.h"
#include "data/localizing_string_manager.h"
#include "engine/draw/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/collect_icon.h"
#include "session/hud/in_game_ui_collect_block.h"
#include "session/hud/pulse.h"

namespace trellway {

namespace {

constexpr double kSlideInSeconds = 0.6;
constexpr double kSlideOutSeconds = 0.4;
constexpr double kOptionSlideDelay = 2.7;
constexpr double kOptionAwayX = 73;
constexpr double kBoosterBarAwayX = 320;
constexpr double kBoosterBarX = -320;

constexpr double kLoneGoalScale = 1.5;
constexpr double kIconShrinkSeconds = 0.4;
constexpr double kSparkleGapSeconds = 0.1;
constexpr double kSparkleSeconds = 0.9;
constexpr Vec3 kInFront{0, 0, -10};

}  // namespace

void InGameUIOrientationVariable::Start() { BuildBoosterBar(); }

void InGameUIOrientationVariable::Reset(std::span<const MapDataCollectBlock> collectBlocks,
                                        std::span<const int> starPoint, int gid) {
  TextLevel->SetText(LocalizingStringManager::Formatted("Lv. {}", gid));

  for (std::size_t star = 0; star < starGauges.size(); ++star) {
    // A gauge covers the stretch between two thresholds, so starPoint needs an entry for each
    // gauge. With 1000 and 3000 the first two run from 0 to 1000 and from 1000 to 3000.
    starGauges[star]->SetRange(star == 0 ? 0 : starPoint[star - 1], starPoint[star]);
    starGauges[star]->SetValue(0);
    // UpdateStarPoint takes an active effect to mean that the star is already earned, so it must
    // be off for a new level.
    FullStarEffects[star]->SetActive(false);
  }

  for (Object* counter : ObjCollectParent->Children()) Destroy(counter);
  // Keeps UpdateCollect from finding a counter of the previous level.
  dicCollectObjs.clear();
  for (const MapDataCollectBlock& goal : collectBlocks) AddGoalCounter(goal);
  // This counts kinds, not goals: two goals of one kind share a counter and pass for a lone one.
  if (dicCollectObjs.size() == 1 && orientationType == OrientationType::Landscape) {
    ObjCollectParent->SetLocalScale(kLoneGoalScale);
  }
  AnimationController::Instance()->RegistGoalAnimation();
}

void InGameUIOrientationVariable::AddGoalCounter(const MapDataCollectBlock& goal) {
  // Both checks come before dicCollectObjs[type], which inserts an entry by itself. A goal without
  // a count or an icon thus leaves no entry, and the size that Reset looks at stays right.
  if (goal.count <= 0) return;
  const Sprite icon = LoadCollectIcon(CPanelGameUI::GetCollectIconNormalBlockName(goal.blockType));
  if (!icon) return;

  // A later goal of the same kind replaces the earlier one, as it does in the session's counters.
  const CollectBlockType type = goal.GetCollectBlockType();
  Ref<InGameUICollectBlock>& counter = dicCollectObjs[type];
  if (!counter) counter = Instantiate<InGameUICollectBlock>(PrefabCollect, ObjCollectParent);
  counter->SetData(type, goal.count, icon);
}

void InGameUIOrientationVariable::UpdateStarPoint(int score) {
  for (std::size_t star = 0; star < starGauges.size(); ++star) {
    starGauges[star]->SetValue(score);
    // An earned star is kept even if the score falls again. The loop goes on after a hit: a jump
    // to 3200 over thresholds of 1000 and 3000 earns two stars at once, and StarPoint ends at 2.
    if (FullStarEffects[star]->IsActiveSelf() || score < starGauges[star]->MaxValue()) continue;
    GameMain::main->StarPoint = static_cast<int>(star) + 1;
    FullStarEffects[star]->SetActive(true);
  }
}

void InGameUIOrientationVariable::UpdateCollect(CollectBlockType type, int count) {
  if (!dicCollectObjs.contains(type)) return;
  InGameUICollectBlock& counter = *dicCollectObjs.at(type);
  counter.UpdateTargetCount(count);
  Object* icon = counter.ImageTarget->Owner();
  Pulse(icon, kIconShrinkSeconds);

  // Count and pulse are done by now for every change, even in a HUD that is not active. The
  // sparkle is limited to one per 0.1 s for all kinds together, so that a burst of collected
  // blocks does not pile up effects.
  if (!Owner()->IsActive() || !enableCreateCollectEffect) return;
  enableCreateCollectEffect = false;
  CallLater(kSparkleGapSeconds, [this] { enableCreateCollectEffect = true; });
  ReturnToPool(SpawnStringEffect::SpawnUnder(SpawnStringEffectType::BringDownUIEffectDecrease, icon, kInFront),
               kSparkleSeconds);
}

void InGameUIOrientationVariable::ResetCollect(CollectBlockType type) {
  if (dicCollectObjs.contains(type)) dicCollectObjs.at(type)->Reset();
}

Vec3 InGameUIOrientationVariable::GetCollectObjectPosition(CollectBlockType type) const {
  const auto counter = dicCollectObjs.find(type);
  // A kind without a counter gets the place of the counters' parent; an entry whose counter is
  // empty gives the zero vector.
  if (counter == dicCollectObjs.end()) return ObjCollectParent->Position();
  return counter->second ? counter->second->ImageTarget->Owner()->Position() : Vec3{};
}

Vec3 InGameUIOrientationVariable::ToBoardWorld(const Vec3& point) {
  return GameMain::main->UIGameCamera->CarryTo(Camera::Main(), point);
}

void InGameUIOrientationVariable::ShowUITween() {
  if (isShowUITween) return;
  isShowUITween = true;
  InitUITween();

  Tween& optionSlide = CPanelGameUI::Instance()->optionButtonTweener;
  // The tween is kept by the panel and not by this HUD, and one that is still running is left
  // alone. Starting over would make SlideIn take a halfway place for the place of rest.
  if (!optionSlide.IsPlaying()) {
    optionSlide = SlideIn(TweenValueOption, SlideAxis::X, kOptionAwayX, Ease::OutBack, kOptionSlideDelay);
  }
  // SlideIn returns a part to where it finds it, so the bar is first put at its place of rest, x =
  // -320. It then jumps to 320 and slides back.
  TweenValueBoosterButton->SetAnchoredPosition({kBoosterBarX, TweenValueBoosterButton->AnchoredPosition().y});
  SlideIn(TweenValueBoosterButton, SlideAxis::X, kBoosterBarAwayX, Ease::OutBack);
}

void InGameUIOrientationVariable::HideUITween() {
  Slide(TweenValueOption, SlideAxis::X, kOptionAwayX, kSlideOutSeconds);
  Slide(TweenValueBoosterButton, SlideAxis::X, kBoosterBarAwayX, kSlideOutSeconds);
}

Tween InGameUIOrientationVariable::SlideIn(Object* part, SlideAxis axis, double from, Ease ease, double delay) {
  const int along = static_cast<int>(axis);
  Vec2 position = part->AnchoredPosition();
  // Reads the place of rest and writes the start in one step. A part resting at x = -40 and sent
  // in from 73 is put at 73 at once, waits there through the delay and slides to -40.
  const double rest = std::exchange(position[along], from);
  part->SetAnchoredPosition(position);
  return Slide(part, axis, rest, kSlideInSeconds).SetEase(ease).SetDelay(delay);
}

// It moves by whole units, which keeps text from shimmering.
Tween InGameUIOrientationVariable::Slide(Object* part, SlideAxis axis, double to, double seconds) {
  const int along = static_cast<int>(axis);
  // Two tweens on one part would both write its position, so the older one ends first.
  Tween::KillAll(part);
  return Tween::Value(part, part->AnchoredPosition()[along], to, seconds, [part, along](double value) {
    // Read anew in each step, so that a change along the other axis survives.
    Vec2 position = part->AnchoredPosition();
    position[along] = std::round(value);
    part->SetAnchoredPosition(position);
  });
}

}  // namespace trellway
