/*
 * Drives frame-based helpers through a real scene. The fixture steps the world once, each test
 * sets up objects or routines, and the routines advance only as a test steps the world. Results
 * are then read from the objects.
 */
#include <gmock/gmock.h>

#include "engine/draw/graphic.h"
#include "engine/scene/world.h"
#include "engine/time.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kFrame = 0.25;

class UtilsInScene : public testing::Test {
 protected:
  UtilsInScene() { world.Step(kFrame); }

  World world;
  RoutineHost host;
};

TEST_F(UtilsInScene, WaitForStartsOverWhenTheConditionBreaksAndIgnoresTheTimeScale) {
  Time::SetScale(0);
  // The condition fails on its third call only, so the half second it must hold starts again
  // there; the cap of 20 keeps an endless wait from hanging the test.
  int calls = 0;
  const RoutineHandle wait = host.Start(Utils::WaitFor([&] { return ++calls != 3; }, 2 * kFrame));
  int frames = 0;
  for (; wait.IsRunning() && frames < 20; ++frames) world.Step(kFrame);
  EXPECT_EQ(frames, 6);
}

TEST_F(UtilsInScene, LookAtTargetFacesAlongThePathUntilItsTimeIsUp) {
  Object* flyer = Object::Create("Flyer");
  host.Start(Utils::LookAtTarget(flyer, 2 * kFrame));
  const auto rotationAfter = [&](const Vec2& position, double seconds) {
    flyer->SetPosition(position);
    world.Step(seconds);
    return std::remainder(flyer->Rotation(), 360);
  };
  EXPECT_NEAR(rotationAfter({10, 0}, kFrame), -90, 1e-6);
  // A step of no time neither turns the flyer nor counts as its last place: the next heading, 45,
  // runs from {10, 0} to {0, 10}.
  EXPECT_NEAR(rotationAfter({10, 5}, 0), -90, 1e-6);
  EXPECT_NEAR(rotationAfter({0, 10}, kFrame), 45, 1e-6);
  EXPECT_NEAR(rotationAfter({50, 0}, kFrame), 45, 1e-6);
}

TEST_F(UtilsInScene, OnlyEnablingSpritesReachesInactiveChildren) {
  Object* parent = Object::Create("Parent");
  const SpriteRenderer* shown = parent->Add<SpriteRenderer>();
  SpriteRenderer* hidden = parent->AddChild("Hidden")->Add<SpriteRenderer>();
  hidden->Owner()->SetActive(false);

  Utils::DisableAllSpriteRenderer(parent);
  EXPECT_TRUE(!shown->IsEnabled() && hidden->IsEnabled());
  // Disabled by hand, since the call above passes over inactive children.
  hidden->SetEnabled(false);
  Utils::EnableAllSpriteRenderer(parent);
  EXPECT_TRUE(shown->IsEnabled() && hidden->IsEnabled());
}

}  // namespace
}  // namespace trellway
