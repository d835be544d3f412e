/*
 * Plays the hints that point out a move, each as a routine that lasts until GameMain's eventCount
 * leaves the number it was given. The scaling and turning hints share PlayHint, which remembers
 * the chip's rest pose, waits, and then stops the motion and restores the pose.
 */
#include "chips/chip.h"
#include "chips/idle/animation_event.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "session/game_main.h"

namespace trellway {
namespace {

constexpr double kHintScale = 1.3;
constexpr double kGrowSeconds = 0.3;
constexpr double kTiltDegrees = 15;
constexpr double kTiltSeconds = 0.1;
constexpr int kWags = 8;
constexpr double kNudgeDistance = 14;
constexpr double kNudgeSeconds = 0.5;
// Even, so that the last pass brings the chip back to where it started; an odd number would leave
// it 14 units off.
constexpr int kNudgePasses = 6;

}  // namespace

void Chip::Flashing(int eventCount) {
  if (aniController) StartRoutine(RunFlashing(eventCount));
}

Routine Chip::RunFlashing(int eventCount) {
  aniController->SetBool("isHint", true);
  co_await WaitForNextEvent(eventCount);
  // The wobble eases back to rest instead of snapping there; the flag then finds the chip at rest already.
  if (auto* events = Owner()->Get<ChipAnimationEvent>()) events->PlayAnimation(idleAnimationName);
  aniController->SetBool("isHint", false);
}

void Chip::LookAtMe(int eventCount) {
  Object* chip = Owner();
  const Tween motion = Tween::Sequence(chip);
  motion.Append(Tween::Scale(chip, kHintScale, kGrowSeconds));
  motion.Append(Tween::Rotate(chip, -kTiltDegrees, kTiltSeconds));
  motion.Append(Tween::Rotate(chip, kTiltDegrees, kTiltSeconds * 2).SetLoops(kWags, LoopType::Yoyo));
  motion.Append(Tween::Rotate(chip, 0, kTiltSeconds));
  // LocalScale() is read while the sequence is built, so this is the chip's size before the hint.
  motion.Append(Tween::Scale(chip, chip->LocalScale(), kGrowSeconds));
  StartRoutine(PlayHint(motion, eventCount));
}

void Chip::CloseToYou(int eventCount, const Vec3& dir) { StartRoutine(RunCloseToYou(eventCount, dir)); }

Routine Chip::RunCloseToYou(int eventCount, Vec3 dir) {
  // Every chip stays in place meanwhile; the lock also ends with a chip that leaves in mid-hint.
  const BusyHold dropLock(&GameMain::lockedDrops, "hint nudge");
  Object* chip = Owner();
  const Vec3 nudged = chip->LocalPosition() + dir * kNudgeDistance;
  const Tween motion = Tween::Sequence(chip);
  motion.Append(Tween::Scale(chip, kHintScale, kGrowSeconds));
  motion.Append(Tween::LocalMove(chip, nudged, kNudgeSeconds).SetLoops(kNudgePasses, LoopType::Yoyo));
  motion.Append(Tween::Scale(chip, chip->LocalScale(), kGrowSeconds));
  co_await PlayHint(motion, eventCount);
}

Routine Chip::PlayHint(Tween motion, int eventCount) {
  const Vec2 scale = Owner()->LocalScale();
  const double rotation = Owner()->LocalRotation();
  // Waits for the event even when the motion has run out, so the drop lock of RunCloseToYou also
  // lasts until then.
  co_await WaitForNextEvent(eventCount);
  motion.Kill();
  // Only scale and rotation are restored. A chip caught in mid-nudge is still off its cell, and
  // RunDrop brings it back once chips may fall.
  Owner()->SetLocalScale(scale);
  Owner()->SetLocalRotation(rotation);
}

Routine Chip::WaitForNextEvent(int eventCount) {
  while (GameMain::main && GameMain::main->eventCount == eventCount) co_await NextFrame();
}

}  // namespace trellway
