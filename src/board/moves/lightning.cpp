/*
 * Redraws a jagged line between two objects every frame until one is gone or inactive.
 * CreateLightning sets the ends and the number of bends, Update rebuilds the points, and Remove
 * plays the fade before the object is destroyed.
 */
#include "board/moves/lightning.h"

#include "board/content_assistant.h"
#include "board/manager/board_manager.h"
#include "engine/draw/line_renderer.h"
#include "engine/engine.h"
#include "engine/motion/animator.h"

namespace trellway {
namespace {

constexpr double kFlickersPerSecond = 20;
constexpr double kStray = 0.1;  // How far a bend strays, as a fraction of the length.

}  // namespace

Lightning* Lightning::CreateLightning(const Color& color, int bend, Object* start, Object* end) {
  auto* lightning = ContentAssistant::main->GetItem<Lightning>("Lightning", BoardManager::main->slotGroup.Get());
  lightning->Owner()->SetLocalPosition(Vec3{0, 0, -1});
  lightning->bendPoint.resize(static_cast<std::size_t>(bend));
  lightning->start = start;
  lightning->end = end;
  lightning->line->startColor = lightning->line->endColor = color;
  return lightning;
}

void Lightning::Update() {
  if (!start || !end || !start->IsActive() || !end->IsActive()) return Remove();
  const Vec3 a = start->Position();
  const Vec3 b = end->Position();
  // New offsets come at most 20 times a second, but the line follows its ends in every frame. For
  // ends 5 apart a bend strays up to 0.5 on each axis.
  if (Time::Now() - lastTime > 1 / kFlickersPerSecond) {
    lastTime = Time::Now();
    const double reach = glm::distance(a, b) * kStray;
    RandomSource& chance = Random::Looks();
    for (Vec3& offset : bendPoint) offset = {chance.Between(-reach, reach), chance.Between(-reach, reach), 0};
  }
  const int bend = static_cast<int>(bendPoint.size());
  line->points = {a};
  // Five bends sit at 1/6 to 5/6 of the way, which makes seven points with the ends.
  for (int i = 0; i < bend; ++i) line->points.push_back(Lerp(a, b, (i + 1.0) / (bend + 1)) + bendPoint[i]);
  line->points.push_back(b);
}

void Lightning::Remove() {
  // Update can come here again in each frame of the fade; only the first call starts it.
  if (std::exchange(destroing, true)) return;
  auto* animator = Owner()->Get<Animator>();
  animator->Play(kFadeOutState);
  Destroy(Owner(), animator->Length(kFadeOutState));
}

}  // namespace trellway
