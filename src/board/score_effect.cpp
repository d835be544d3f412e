/*
 * Takes a number from the pool, sets it up and lets it rise and fade. SetScoreEffect places it and
 * books its return, then StartScoreEffect writes the digits and starts the tweens, which are timed
 * to end as the pool takes it back.
 */
#include "board/score_effect.h"

#include "chips/chip.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/draw/camera.h"
#include "engine/motion/tween.h"
#include "engine/ui/text.h"
#include "session/game_main.h"

namespace trellway {
namespace {

constexpr double TweenTimeValue = 1.2;
constexpr double TweenPosYValue = 60;
constexpr int kBigScore = 2000;
constexpr double kBigScale = 1.4;
constexpr std::size_t kMaxDigits = 6;

constexpr double kFadeSeconds = 0.3;
constexpr double kFaceLightening = 0.45;
constexpr double kOutlineDarkening = 0.55;

}  // namespace

void ScoreEffect::SetScoreEffect(int score, const Vec3& position, int colorId) {
  Object* popup =
      SpawnStringEffect::SpawnUnder(SpawnStringEffectType::ScoreEffect, GameMain::main->GameEffectCamera->Owner());
  popup->SetPosition(position);
  popup->SetLocalScale(score >= kBigScore ? kBigScale : 1);
  ReturnToPool(popup, TweenTimeValue);
  popup->Get<ScoreEffect>()->StartScoreEffect(score, colorId);
}

void ScoreEffect::StartScoreEffect(int score, int colorId) {
  const std::string number = std::to_string(score);
  // Only the last six digits are shown: 1234567 becomes 234567.
  digits->SetText(number.substr(number.size() - std::min(number.size(), kMaxDigits)));

  const Color tint = Chip::colors[Chip::IsColorId(colorId) ? colorId : 0];
  // An earlier use of this pooled text faded it out, so its colour is set afresh.
  digits->color = kWhite;
  digits->gradient = {kWhite, Lerp(tint, kWhite, kFaceLightening)};
  digits->style.outlineColor = Lerp(tint, kBlack, kOutlineDarkening);

  Tween::LocalMoveY(Owner(), Owner()->LocalPosition().y + TweenPosYValue, TweenTimeValue).SetEase(Ease::OutBack);
  // The fade waits 0.9 seconds, so that it ends with the rise at 1.2.
  Tween::Fade(digits, 0, kFadeSeconds).SetDelay(TweenTimeValue - kFadeSeconds);
}

}  // namespace trellway
