/*
 * Spawns the objects that fly to the HUD and animates their size.
 */
#include "session/flight_object.h"

#include "engine/diagnostics/failure.h"
#include "engine/motion/tween.h"

namespace trellway {

namespace {
constexpr double kSwell = 1.18;
}  // namespace

Object* SpawnFlightObject(SpawnStringEffectType kind, const Vec3& position) {
  Object* object = nullptr;
  Guarded("flight object", [&] { object = SpawnStringEffect::SpawnAt(kind, position); });
  return object;
}

// From scale 1 over 0.6 seconds, it reaches 1.18 after 0.3 and `endScale` after 0.6. The swell
// multiplies the current scale, but `endScale` is absolute.
void SwellAndShrink(Object* object, double seconds, double endScale, double delay) {
  Tween::Sequence(object)
      .Append(Tween::Scale(object, object->LocalScale() * kSwell, seconds / 2))
      .Append(Tween::Scale(object, endScale, seconds / 2))
      .SetDelay(delay);
}

}  // namespace trellway
