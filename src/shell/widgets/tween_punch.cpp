/*
 * Swings a value out from `from` and back with a fading sine wave. Restart records the resting
 * value and the target, and Sample then works out an offset for each axis and passes the sum to
 * SetValue.
 */
#include "shell/widgets/tween_punch.h"

#include <cmath>

namespace trellway {
namespace {

constexpr double kHalvingsPerTween = 10;

}  // namespace

void TweenPunch::Restart(double seconds, const Vec3& target) {
  duration = seconds;
  from = Value();
  to = target;
  // Sample skips an axis whose target is 0, so an offset from an earlier run would otherwise stay
  // there.
  vecAmplitude = {};
  ResetToBeginning();
  if (seconds <= 0) Sample(1);
  SetEnabled(seconds > 0);
}

void TweenPunch::Sample(double factor) {
  const Vec3 vecGap = to - from;
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    if (to[axis] > 0) vecAmplitude[axis] = Punch(vecGap[axis], factor);
    if (to[axis] < 0) vecAmplitude[axis] = -Punch(std::abs(vecGap[axis]), factor);
  }
  SetValue(from + vecAmplitude);
}

double TweenPunch::Punch(double amplitude, double factor) const {
  // Makes both ends exact; at 1 the formula would still leave nearly a thousandth of the
  // amplitude.
  if (factor == 0 || factor == 1) return 0;
  // At a factor of 0.1 the swing has halved once, and the default period gives about 0.43 of the
  // amplitude.
  return amplitude * std::exp2(-kHalvingsPerTween * factor) * std::sin(factor * 2 * kPi / m_fPeriod);
}

Vec3 TweenPunchPosition::Value() const { return worldSpace ? Owner()->Position() : Owner()->LocalPosition(); }

void TweenPunchPosition::SetValue(const Vec3& value) {
  if (worldSpace) {
    Owner()->SetPosition(value);
  } else {
    Owner()->SetLocalPosition(value);
  }
}

}  // namespace trellway
