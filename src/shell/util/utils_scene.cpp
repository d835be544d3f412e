// The helpers that need a running scene.
#include "engine/draw/graphic.h"
#include "engine/scene/object.h"
#include "engine/time.h"
#include "shell/util/transform_extension.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

void SwitchSpriteRenderers(Object* object, Search search, bool enabled) {
  if (!object) return;
  for (SpriteRenderer* renderer : object->GetAllInChildren<SpriteRenderer>(search)) renderer->SetEnabled(enabled);
}

}  // namespace

Routine Utils::WaitFor(std::function<bool()> condition, double delay) {
  double held = 0;
  // One false answer sets the sum back to zero. With a delay of 0.5 and frames of 0.2 seconds it
  // goes 0.2, 0.4, 0.6, and the wait ends a frame after the third true answer.
  while (held <= delay) {
    held = condition() ? held + Time::UnscaledDeltaTime() : 0;
    co_await NextFrame();
  }
}

Routine Utils::LookAtTarget(Ref<Object> object, double flyingTime) {
  Vec3 previous = object->Position();
  for (double elapsed = 0; elapsed < flyingTime; elapsed += Time::DeltaTime()) {
    co_await NextFrame();
    // Asked after each wait, before the object is touched again, because the flight may outlast
    // it.
    if (!object.SameLife()) co_return;
    // While time stands still there is no speed to work out, and the division below would be by
    // zero.
    if (Time::DeltaTime() <= 0) continue;

    const Vec3 position = object->Position();
    if (SamePlace(position, previous)) continue;
    // The point one second ahead at the present speed, seen from the object. Passing x before y
    // measures the angle clockwise from its top, hence the subtraction: a point straight to its
    // right turns it by -90 degrees.
    const Vec3 ahead = object->ToLocal(position + (position - previous) / Time::DeltaTime());
    object->SetLocalRotation(object->LocalRotation() - Degrees(std::atan2(ahead.x, ahead.y)));
    previous = position;
  }
}

void Utils::EnableAllSpriteRenderer(Object* object) { SwitchSpriteRenderers(object, Search::IncludeInactive, true); }

void Utils::DisableAllSpriteRenderer(Object* object) { SwitchSpriteRenderers(object, Search::ActiveOnly, false); }

void TransformExtension::SetPositionX(Object* object, double x) { object->SetPosition(Vec2{x, object->Position().y}); }

void TransformExtension::SetLocalPositionX(Object* object, double x) {
  object->SetLocalPosition(Vec2{x, object->LocalPosition().y});
}

}  // namespace trellway
