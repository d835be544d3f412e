// The age gate and the promotion banner, which other areas place in their scenes.
#pragma once

#include "engine/math.h"

namespace trellway {

class Object;

// Over everything that the game shows, once the family-policy service has asked for it.
void AddAgeGate(Object* scene);

// A row of a list, hidden until there is a promotion to show. Returns the row.
Object* AddPromotionBanner(Object* list, const Vec2& size);

}  // namespace trellway
