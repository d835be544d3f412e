// The pooled objects that carry a goal item or a purchase to the HUD.
#pragma once

#include "chips/pools/spawn_string_effect.h"

namespace trellway {

// Null when the object cannot be made. What it stands for must still be counted, or the level would never end.
Object* SpawnFlightObject(SpawnStringEffectType kind, const Vec3& position);

// Swells a little over the first half of a flight and shrinks to `endScale` over the second.
void SwellAndShrink(Object* object, double seconds, double endScale, double delay = 0);

}  // namespace trellway
